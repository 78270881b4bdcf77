#pragma once

#include <optional>

#include "quenda2/core/geometry/point.h"

class CLine;

struct LineEnds {
    CDPoint start;
    CDPoint end;
};

/// `line` is not empty.
LineEnds EndsOf(const CLine& line);

/// How to turn two lines so that the first ends where the second starts.
struct Joint {
    bool reverseFirst;
    bool reverseSecond;
};

/// The joint of two open lines whose ends meet: within `tolerance`, or as equal points when that
/// is 0.
std::optional<Joint> FindJoint(const LineEnds& first, const LineEnds& second, double tolerance);
