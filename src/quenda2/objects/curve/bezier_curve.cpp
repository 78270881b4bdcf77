/*
 * Traces a chain of Bezier pieces through one flat run of knots. GetLucusMax and Trace derive the
 * pieces and the steps in the same way, so the announced size is the traced length.
 */
#include "quenda2/objects/curve/bezier_curve.h"

#include "quenda2/objects/curve/bezier_sampler.h"

namespace {

/// The cubic pieces of so many knots, and the quadratic one if there is one.
int PieceCountOf(int knots)
{
    // Four or five knots give 1; six give 2, a cubic and a quadratic.
    return knots / 3;
}

}  // namespace

IMPLEMENT_SERIAL(CBezeirCurve, CSpline, 1)

int CBezeirCurve::GetSplineType() const
{
    return kOpenBezier;
}

int CBezeirCurve::GetLucusMax(int count) const
{
    const int pieces = PieceCountOf(count);
    return pieces > 0 ? BezierSampler(PointsPerPiece(pieces)).LocusSize(pieces) : count;
}

std::vector<CDPoint> CBezeirCurve::Trace(std::span<const CDPoint> knots) const
{
    const int pieces = PieceCountOf(static_cast<int>(knots.size()));
    // One or two knots make no piece and are their own locus.
    if (pieces == 0)
        return {knots.begin(), knots.end()};
    const BezierSampler sampler(PointsPerPiece(pieces));
    std::vector<CDPoint> locus;
    locus.reserve(sampler.LocusSize(pieces));
    // Each step is 3, not 4, because the end of one piece starts the next.
    for (; knots.size() >= 4; knots = knots.subspan(3))
        sampler.AddCubic(locus, knots[0], knots[1], knots[2], knots[3]);
    if (knots.size() == 3)
        sampler.AddQuadratic(locus, knots[0], knots[1], knots[2]);
    locus.push_back(knots.back());
    return locus;
}

CMyObList* CBezeirCurve::Cut(CDPArray* points)
{
    return CutLocus(points);
}
