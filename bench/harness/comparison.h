#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "harness/cost.h"

/// The result of a work as numbers, in a form that every way of doing it can give.
using Answer = std::vector<double>;

struct Outcome {
    Cost cost;
    Answer answer;
};

/// Makes the input of that size, which is the same every time, and measures the work on it alone.
/// It raises when the work fails. Each call has a process of its own.
using Work = std::function<Outcome(int size)>;

/// How far two answers may differ.
struct Agreement {
    /// Numbers this close are the same.
    double tolerance = 1e-6;
    /// The share of the numbers that may be further apart, not counting those that are 0 in both.
    double strays = 0;
};

/// One row of the table: our way of doing a work against a peer's.
struct Comparison {
    /// What the filter matches.
    std::string name;
    int size = 0;
    Work ours;
    std::string peerName;
    Work peer;
    /// None when the peer has another input.
    std::optional<Agreement> agreement = Agreement();

    // The targets: the most that ours may take.
    double timeRatio = 1;
    std::optional<double> memoryRatio = {};
    std::optional<double> mebibytes = {};
};

/// The target that ten times the input takes at most fifteen times as long.
Comparison Scaling(const std::string& name, int size, const Work& work);

/// Raises unless `holds`.
void Require(bool holds, const std::string& what);

/// Enters the comparisons with Google Benchmark. `tiny` shrinks their inputs and runs each once.
void Register(const std::vector<Comparison>& comparisons, bool tiny);

// The counters that each comparison reports.
inline constexpr const char* kOurSeconds = "our_seconds";
inline constexpr const char* kPeerSeconds = "peer_seconds";
inline constexpr const char* kOurMebibytes = "our_mebibytes";
inline constexpr const char* kPeerMebibytes = "peer_mebibytes";
