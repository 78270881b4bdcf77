/*
 * Registers comparisons as benchmarks. In its loop a benchmark runs our work and then the peer's,
 * each as a Trial, holds the two answers against each other where an agreement is given, and keeps
 * the least cost of either side. The figures leave as counters, under the names that the table
 * reads back. An exception raised in the loop becomes the benchmark's error, and then no counters
 * are set.
 */
#include "harness/comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <benchmark/benchmark.h>

#include "harness/trial.h"

namespace {

constexpr int kRuns = 5;
constexpr int kTinyDivisor = 100;

void RequireAgreement(std::span<const double> ours, std::span<const double> theirs,
                      const Agreement& agreement)
{
    Require(ours.size() == theirs.size(), "our answer has " + std::to_string(ours.size()) +
                                              " numbers, the peer's " +
                                              std::to_string(theirs.size()));
    int counted = 0;
    int strays = 0;
    double widest = 0;
    for (std::size_t i = 0; i < ours.size(); ++i) {
        const double gap = std::abs(ours[i] - theirs[i]);
        // Numbers that are 0 in both answers do not count, so a mostly empty answer cannot thin
        // out the share of strays.
        counted += ours[i] != 0 || theirs[i] != 0;
        // Written as a negation so that a NaN gap, for which any comparison is false, counts as a
        // stray too.
        strays += !(gap <= agreement.tolerance);
        widest = std::max(widest, gap);
    }
    Require(counted > 0, "both answers are blank");
    // With a share of 0.25 and 8 counted numbers, 2 may stray and a third fails. The default share
    // of 0 allows none.
    Require(strays <= agreement.strays * counted,
            std::to_string(strays) + " of " + std::to_string(counted) +
                " numbers differ from the peer's, by up to " + std::to_string(widest));
}

/// Whatever else the machine does can only add to a cost, so the least is the truest.
void KeepLeast(Cost& least, const Cost& cost)
{
    least.seconds = std::min(least.seconds, cost.seconds);
    least.mebibytes = std::min(least.mebibytes, cost.mebibytes);
}

void Run(benchmark::State& state, const Comparison& comparison, int size)
{
    // Infinity loses to the first cost that KeepLeast sees.
    constexpr double kUnknown = std::numeric_limits<double>::infinity();
    Cost ourLeast{kUnknown, kUnknown};
    Cost peerLeast = ourLeast;
    try {
        while (state.KeepRunning()) {
            const Trial ours(comparison.ours, size);
            const Trial peer(comparison.peer, size);
            if (comparison.agreement)
                RequireAgreement(ours.GetAnswer(), peer.GetAnswer(), *comparison.agreement);
            // The benchmark uses manual time, so it is told what the trial measured. The time of
            // this loop would include the forks and the peer.
            state.SetIterationTime(ours.GetCost().seconds);
            KeepLeast(ourLeast, ours.GetCost());
            KeepLeast(peerLeast, peer.GetCost());
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    state.counters = {{kOurSeconds, ourLeast.seconds},
                      {kPeerSeconds, peerLeast.seconds},
                      {kOurMebibytes, ourLeast.mebibytes},
                      {kPeerMebibytes, peerLeast.mebibytes}};
}

}  // namespace

Comparison Scaling(const std::string& name, int size, const Work& work)
{
    // The peer is the same work on a tenth of the size, say 500 against 5000, so there are no like
    // answers to compare.
    return {.name = name + "/scaling",
            .size = size,
            .ours = work,
            .peerName = "a tenth of it",
            .peer = [work](int whole) { return work(whole / 10); },
            .agreement = std::nullopt,
            .timeRatio = 15};
}

void Require(bool holds, const std::string& what)
{
    if (!holds)
        throw std::runtime_error(what);
}

void Register(const std::vector<Comparison>& comparisons, bool tiny)
{
    for (const Comparison& comparison : comparisons) {
        const int size = tiny ? comparison.size / kTinyDivisor : comparison.size;
        // The number of iterations is fixed, or the library would choose one itself from how long
        // the work takes.
        benchmark::RegisterBenchmark(comparison.name.c_str(), Run, comparison, size)
            ->Iterations(tiny ? 1 : kRuns)
            ->UseManualTime();
    }
}
