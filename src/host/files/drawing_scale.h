#pragma once

#include <optional>

#include "quenda2/core/geometry/extent.h"

namespace host {

/// The denominators of the standard drawing scales: 1, 2 and 5 times the powers of ten, from 1:1
/// to this.
constexpr int kLargestStandardScale = 1'000'000'000;

/// The next standard scale after `scale`, which shows more on the same paper; none after the
/// largest.
std::optional<int> NextStandardScale(int scale);

/// The smallest standard scale at which a drawing that spans `extent` of paper at 1:`scale` fits
/// within `width` and `height` of paper, both in millimetres. The largest one when none does.
int FittingStandardScale(const Extent& extent, int scale, double width, double height);

/// Whether `extent` lies within `width` and `height`, once moved to it.
bool Fits(const Extent& extent, double width, double height);

}  // namespace host
