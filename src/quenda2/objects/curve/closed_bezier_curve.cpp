/*
 * Rounds a control polygon into a closed chain of cubic pieces, one for each corner. KnotCountOf
 * makes sure that the knots include the closing one, and both the size and the tracing count their
 * corners from that.
 */
#include "quenda2/objects/curve/closed_bezier_curve.h"

#include "quenda2/core/geometry/point_math.h"
#include "quenda2/objects/curve/bezier_sampler.h"

IMPLEMENT_SERIAL(CClosedBezeirCurve, CClosedSpline, 1)

int CClosedBezeirCurve::GetSplineType() const
{
    return kClosedBezier;
}

int CClosedBezeirCurve::IsPolygon() const
{
    return 0;
}

// Four distinct points give 5 knots, and the inherited Knot reads the added one from point 0. Five
// points whose last equals the first stay 5. A count beyond the stored points is not checked
// against them.
int CClosedBezeirCurve::KnotCountOf(int stored) const
{
    const int count = CountWithoutRepeatedEnd(stored);
    const bool leftOpen = count > 2 && count <= GetSize() && *GetPt(0) != *GetPt(count - 1);
    return leftOpen ? count + 1 : count;
}

int CClosedBezeirCurve::KnotCount() const
{
    return KnotCountOf(GetSize());
}

int CClosedBezeirCurve::GetLucusMax(int count) const
{
    const int knots = KnotCountOf(count);
    return knots > 2 ? BezierSampler(PointsPerPiece(knots - 1)).LocusSize(knots - 1) : knots;
}

void CClosedBezeirCurve::SetLocusArray(const CDPoint* offset, int whole)
{
    // Not as a closed spline does: the last control point may be a corner of its own.
    CSpline::SetLocusArray(offset, whole);  // NOLINT(bugprone-parent-virtual-call)
}

std::vector<CDPoint> CClosedBezeirCurve::Trace(std::span<const CDPoint> knots) const
{
    const int corners = static_cast<int>(knots.size()) - 1;
    // With fewer than two corners the curve shrinks to a point, given twice so that it still has a
    // segment.
    if (corners < 2)
        return {knots[0], knots[0]};
    const BezierSampler sampler(PointsPerPiece(corners));
    std::vector<CDPoint> locus;
    locus.reserve(sampler.LocusSize(corners));
    for (int i = 0; i < corners; ++i) {
        const CDPoint& corner = knots[i + 1];
        const CDPoint from = Midpoint(knots[i], corner);
        // The remainder wraps past the closing knot: with 4 corners, the last one is knot 4, and
        // its next neighbour is knot 5 % 4 = 1.
        const CDPoint to = Midpoint(corner, knots[(i + 2) % corners]);
        // The inner control points lie a quarter of an edge from the joints, on both sides alike,
        // so direction and speed carry over from piece to piece.
        sampler.AddCubic(locus, from, Midpoint(from, corner), Midpoint(corner, to), to);
    }
    locus.push_back(locus.front());
    return locus;
}

CStroke* CClosedBezeirCurve::Copy(const CDPoint* displacement) const
{
    std::unique_ptr<CSpline> copy(static_cast<CSpline*>(CSpline::Copy(displacement)));
    // The copy computes its own locus here; until the release it is freed if that throws.
    copy->SetLocusArray(&kOrigin, 1);
    return copy.release();
}

CMyObList* CClosedBezeirCurve::Cut(CDPArray* points)
{
    return CutLocus(points);
}
