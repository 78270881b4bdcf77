/*
 * Evaluates Bezier pieces at parameters that the constructor works out once, and appends the
 * points to the caller's locus.
 */
#include "quenda2/objects/curve/bezier_sampler.h"

#include "platform/base/numbers.h"

BezierSampler::BezierSampler(int steps)
{
    double t = 0;
    // Four steps give 0, 0.25, 0.5 and 0.75. The end is left to the next piece, or to the caller,
    // so joints are not doubled.
    while (t < 1) {
        parameters_.push_back(t);
        t += 1.0 / steps;
    }
}

int BezierSampler::LocusSize(int pieces) const
{
    // Two pieces of four samples make 2 * 4 + 1 = 9 points.
    return SaturateToInt(pieces * std::ssize(parameters_) + 1);
}

void BezierSampler::AddQuadratic(std::vector<CDPoint>& locus, const CDPoint& a, const CDPoint& b,
                                 const CDPoint& c) const
{
    for (const double t : parameters_) {
        const double u = 1 - t;
        // The weights add up to 1; halfway they are 0.25, 0.5 and 0.25.
        locus.push_back(a * (u * u) + b * (2 * u * t) + c * (t * t));
    }
}

void BezierSampler::AddCubic(std::vector<CDPoint>& locus, const CDPoint& a, const CDPoint& b,
                             const CDPoint& c, const CDPoint& d) const
{
    for (const double t : parameters_) {
        const double u = 1 - t;
        locus.push_back(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) +
                        d * (t * t * t));
    }
}
