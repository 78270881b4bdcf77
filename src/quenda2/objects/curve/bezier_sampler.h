#pragma once

#include <vector>

#include "quenda2/core/geometry/point.h"

/// Samples Bezier pieces, each from its start to just short of its end.
class BezierSampler {
public:
    /// The steps of 1 / `steps` are added up, so that rounding may leave room for one more sample.
    explicit BezierSampler(int steps);

    /// The length of a locus of so many pieces and its last point.
    int LocusSize(int pieces) const;

    void AddQuadratic(std::vector<CDPoint>& locus, const CDPoint& a, const CDPoint& b,
                      const CDPoint& c) const;
    void AddCubic(std::vector<CDPoint>& locus, const CDPoint& a, const CDPoint& b, const CDPoint& c,
                  const CDPoint& d) const;

private:
    std::vector<double> parameters_;
};
