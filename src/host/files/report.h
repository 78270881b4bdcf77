#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host {

/// How many there were of each kind. The names are UTF-8.
using Tally = std::map<std::string, std::size_t>;

/// What became of the contents of a file.
struct Report {
    Tally taken;
    Tally skipped;
    /// The scale that the drawing was given so that it fits its sheet, when none was asked for.
    std::optional<int> fittedScale;
    /// Whether it does fit at that scale. At the largest scale tried it may not.
    bool fitsSheet = true;
};

/// Is told now and then how much of a long work is done, from 0 to 1.
using Progress = std::function<void(double)>;

inline void IgnoreProgress(double /*done*/) {}

/// With '?' for each control character: a name in `text` can neither break the line nor steer a
/// terminal.
std::string AsPlainLine(std::string text);

/// As in "2 ARC, 15 LINE", or "nothing", in one plain line.
std::string Describe(const Tally& tally);

}  // namespace host
