/*
 * Answers questions about place, length, extent and crossings on a spline by measuring the
 * polyline of its locus. Lengths and indices therefore count along locus segments, not control
 * points. Crossings with other strokes are left to a plain CLine made from the same points.
 */
#include <algorithm>

#include "quenda2/objects/curve/curve_locus.h"
#include "quenda2/objects/curve/spline.h"

CVect CSpline::GetMinMax()
{
    // Drawing sets the locus for its own offset, so it is set again here for no displacement. If
    // that leaves no locus, the box of the control points serves.
    SetLocusArray(&kOrigin, 1);
    return LocusArray ? locus_->Bounds().Box() : CLine::GetMinMax();
}

CDPoint CSpline::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                               CVect* segment, int& index)
{
    const auto locus = GetSize() >= 2 ? Locus() : std::span<const CDPoint>();
    return AnswerOnlineNear(locus, *p, hit, distance, onSegment, segment, index);
}

double CSpline::GetLengthAtPoint(const CDPoint* p)
{
    return LengthUpTo(Locus(), *p);
}

int CSpline::GetOnlineAtDistance(double distance, CDPoint* out) const
{
    const PointRun run(Locus());
    if (const int segment = PlaceAtLength(run, distance, *out); segment >= 0)
        return segment;
    // `GetLengthAtPoint` gives the whole length at the far end, which has to lead back there.
    const int last = run.Segments() - 1;
    // A run without segments has no far end to return. The negated comparison also turns away a
    // distance that is not a number.
    if (last < 0 || !(distance < LengthOf(run, run.Segments()) + kPointTolerance))
        return -1;
    out->SetXY(run.back().x, run.back().y);
    return last;
}

int CSpline::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    return Crosses(Locus(), *segment, 0);
}

CDPArray* CSpline::MakeCrossPointArray(CStroke* other)
{
    return std::unique_ptr<CLine>(GetEdgeLine())->MakeCrossPointArray(other);
}

void CSpline::SortPoints(CDPArray* points)
{
    const auto locus = Locus();
    if (!points || locus.empty())
        return;
    // SortAlong leaves an index into the locus in each flag. The loop exchanges it for the flag of
    // that locus point, which tells the interval between control points.
    SortAlong(locus, *points);
    for (CDPoint* point : *points)
        point->flag = locus[point->flag].flag;
}

CVect* CSpline::GetVect(int index, int count) const
{
    const auto locus = Locus();
    if (index < 0 || index >= std::ssize(locus))
        return nullptr;
    // The sum is taken in 64 bits so that a large count cannot overflow. With 5 locus points,
    // index 3 and count 4 give 7, which is clamped to 4; a negative count runs back, at most to 0.
    const auto end = std::clamp<LONGLONG>(LONGLONG{index} + count, 0, std::ssize(locus) - 1);
    return std::make_unique<CVect>(locus[index], locus[end]).release();
}

CLine* CSpline::GetEdgeLine()
{
    auto edge = std::make_unique<CLine>();
    edge->AddPoints(Locus());
    return edge.release();
}
