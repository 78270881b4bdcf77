#include <algorithm>
#include <vector>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/point_run.h"

namespace {

/// How to turn two lines so that the first ends where the second starts.
struct Joint {
    bool reverseFirst;
    bool reverseSecond;
};

std::optional<Joint> JointAtEqualEnds(PointRun first, PointRun second)
{
    if (first.front() == second.back())
        return Joint{true, true};
    if (first.back() == second.back())
        return Joint{false, true};
    if (first.front() == second.front())
        return Joint{true, false};
    if (first.back() == second.front())
        return Joint{false, false};
    return {};
}

std::optional<Joint> JointWithin(double tolerance, PointRun first, PointRun second)
{
    const double startToStart = Hypot(first.front(), second.front());
    const double startToEnd = Hypot(first.front(), second.back());
    const double endToStart = Hypot(first.back(), second.front());
    const double endToEnd = Hypot(first.back(), second.back());
    if (startToEnd <= tolerance && startToStart > startToEnd)
        return Joint{endToEnd > startToEnd, true};
    if (endToEnd <= tolerance && endToStart > endToEnd)
        return Joint{false, true};
    if (startToStart <= tolerance && endToStart > startToStart)
        return Joint{true, false};
    if (endToStart <= tolerance)
        return Joint{false, false};
    return {};
}

bool HasTwoEnds(PointRun run)
{
    return run.size() > 0 && run.front() != run.back();
}

}  // namespace

void CLine::Offset(const CDPoint* displacement, int whole)
{
    // The displacement may be one of the vertices.
    const CDPoint by = *displacement;
    for (CDPoint* vertex : Points) {
        if (whole || vertex->flag != 0)
            *vertex -= by;
    }
}

void CLine::Rot(const CDPoint* centre, double angle)
{
    if (GetSize() < 2)
        return;
    for (CDPoint* vertex : Points)
        Rotate(*vertex, angle, centre);
}

void CLine::Mirror(const CVect* axis)
{
    if (GetSize() < 2)
        return;
    for (CDPoint* vertex : Points)
        MirrorPoint(axis, *vertex);
}

void CLine::Stretch(double xFactor, double yFactor, int /*flag*/)
{
    for (CDPoint* vertex : Points)
        *vertex = *vertex * CDPoint(xFactor, yFactor);
}

void CLine::ReversePoints()
{
    for (int low = 0, high = GetSize() - 1; low < high; ++low, --high)
        Swap(GetPt(low), GetPt(high));
}

int CLine::SetPointCapture(const CDPoint* p)
{
    int nearest = -1;
    double distance = kFarAway;
    GetOldPoint(p, nearest, distance);
    if (nearest >= 0)
        GetPt(nearest)->flag = 1;
    return 1;
}

void CLine::ResetPointCapture()
{
    Points.SetFlag(0);
}

void CLine::SetPolyPointFlag()
{
    if (IsPolygon() && !Points.IsEmpty() && (GetFirstPoint()->flag || GetLastPoint()->flag))
        GetFirstPoint()->flag = GetLastPoint()->flag = 1;
}

int CLine::Correct()
{
    int kept = 0;
    for (CDPoint* vertex : Points) {
        std::unique_ptr<CDPoint> owned(vertex);
        if (kept == 0 || *vertex != *GetPt(kept - 1))
            Points.SetPt(kept++, owned.release());
    }
    Points.SetSize(kept);
    return kept < 2 ? 0 : CStroke::Correct();
}

int CLine::Connect(const CLine* other, double tolerance)
{
    if (!other || !HasTwoEnds(Points) || !HasTwoEnds(other->Points))
        return 0;
    const std::optional<Joint> joint = tolerance == 0
                                           ? JointAtEqualEnds(Points, other->Points)
                                           : JointWithin(tolerance, Points, other->Points);
    if (!joint)
        return 0;

    std::vector<CDPoint> tail;
    for (const CDPoint* vertex : other->Points)
        tail.emplace_back(vertex->x, vertex->y, other->GetLineType());
    if (joint->reverseSecond)
        std::reverse(tail.begin(), tail.end());
    if (joint->reverseFirst)
        ReversePoints();
    for (const CDPoint& vertex : std::span(tail).subspan(1))
        AddPt(vertex);
    return 1;
}
