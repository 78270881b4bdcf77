/*
 * Changes the vertices of a line in place. A partial drag goes by their flags: `SetPointCapture`
 * sets one, `Offset` moves the flagged vertices, and `ResetPointCapture` clears them all.
 * Rotating, mirroring and stretching ignore the flags. `Correct` and `Connect` change the number
 * of vertices.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/joint.h"
#include "quenda2/objects/line/line.h"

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
    // Stays -1 when the line has fewer than two vertices, and then nothing is captured.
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
        // Compacts the array in place: A, A, B becomes A, B. A vertex that repeats the last one
        // kept is deleted here, at the end of its turn. The places from `kept` on then hold stale
        // or moved pointers, which `SetSize` drops without deleting.
        std::unique_ptr<CDPoint> owned(vertex);
        if (kept == 0 || *vertex != *GetPt(kept - 1))
            Points.SetPt(kept++, owned.release());
    }
    Points.SetSize(kept);
    return kept < 2 ? 0 : CStroke::Correct();
}

int CLine::Connect(const CLine* other, double tolerance)
{
    if (!other || Points.IsEmpty() || other->Points.IsEmpty())
        return 0;
    const auto joint = FindJoint(EndsOf(*this), EndsOf(*other), tolerance);
    if (!joint)
        return 0;

    // Works on a copy, so that `other` keeps its own order and flags.
    std::vector<CDPoint> tail;
    for (const CDPoint* vertex : other->Points)
        tail.emplace_back(vertex->x, vertex->y, other->GetLineType());
    if (joint->reverseSecond)
        std::reverse(tail.begin(), tail.end());
    if (joint->reverseFirst)
        ReversePoints();
    // This line now ends at the joint and the tail starts there. The tail's first point is left
    // out, or the joint would appear twice: A, B and C, B give A, B, C.
    AddPoints(std::span(tail).subspan(1));
    return 1;
}
