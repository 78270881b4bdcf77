#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "quenda2/core/geometry/point_math.h"
#include "quenda2/objects/line/run_geometry.h"

/// The points of a curve, with what they were computed from: so a curve can tell that computing
/// them again would change nothing.
class CurveLocus {
public:
    CurveLocus() = default;
    CurveLocus(std::vector<CDPoint> points, std::vector<CDPoint> knots, int resolution)
        : points_(std::move(points)),
          extent_(ExtentOf(points_)),
          knots_(std::move(knots)),
          resolution_(resolution)
    {}

    std::vector<CDPoint>& Points() { return points_; }
    const Extent& Bounds() const { return extent_; }

    bool IsOf(const std::vector<CDPoint>& knots, int resolution) const
    {
        return resolution == resolution_ && std::ranges::equal(knots, knots_, ExactlyEqual);
    }

    /// Moves the points, and the knots with them.
    template <class Transform>
    void Apply(Transform transform)
    {
        std::ranges::transform(points_, points_.begin(), transform);
        std::ranges::transform(knots_, knots_.begin(), transform);
        extent_ = ExtentOf(points_);
    }

    /// Keeps the points, as no more than a likeness of the curve.
    void ForgetKnots() { knots_.clear(); }

private:
    std::vector<CDPoint> points_;
    Extent extent_;
    std::vector<CDPoint> knots_;
    int resolution_ = 0;
};
