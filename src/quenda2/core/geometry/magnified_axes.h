#pragma once

#include <cmath>

#include "quenda2/core/geometry/point_math.h"

/// What magnifying by a factor in x and one in y does to a shape that is built on two axes at right
/// angles, and that has to keep them so.
struct MagnifiedAxes {
    /// The new direction of the first axis, from -pi to pi.
    double angle;
    /// The factors on lengths along and across it.
    double along;
    double across;

    static MagnifiedAxes Of(double axisAngle, const CDPoint& factor)
    {
        const CDPoint unit = UnitVector(axisAngle);
        const CDPoint axis = unit * factor;
        return {std::atan2(axis.y, axis.x), std::hypot(axis.x, axis.y),
                std::hypot(unit.y * factor.x, unit.x * factor.y)};
    }
};
