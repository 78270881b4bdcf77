#pragma once

#include <algorithm>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_math.h"

/// Cutting line work where it meets itself, and tracing what it encloses. What lies within
/// `kPointTolerance` of a point or a segment is on it.
namespace planar {

/// A straight piece with some length.
struct Segment {
    CDPoint from;
    CDPoint to;

    CDPoint At(double fraction) const { return from + (to - from) * fraction; }
    /// How far along the segment's line the foot of `p` lies: 0 at `from`, 1 at `to`.
    double FractionOf(const CDPoint& p) const
    {
        return Dot(p - from, to - from) / Dot(to - from, to - from);
    }
    /// Positive to the left of the line and negative to its right.
    double SideOf(const CDPoint& p) const { return Cross(to - from, p - from); }
    bool IsWithin(double distance, const CDPoint& p) const
    {
        const CDPoint gap = p - At(std::clamp(FractionOf(p), 0.0, 1.0));
        return Dot(gap, gap) < distance * distance;
    }
    bool Holds(const CDPoint& p) const { return IsWithin(kPointTolerance, p); }
    /// Whether the segment crosses the ray from `p` to the right. An end on the ray counts as below
    /// it, so that two segments there count once when they pass and twice or never when they turn
    /// back.
    bool CrossesRayFrom(const CDPoint& p) const
    {
        const bool rises = to.y > p.y;
        return rises != (from.y > p.y) && rises == (SideOf(p) > 0);
    }

    /// The box of all the points that the segment holds.
    Extent Reach() const
    {
        Extent box;
        box.Add(from);
        box.Add(to);
        return box.Grown(kPointTolerance);
    }
};

/// Calls `visit(point)` where two segments meet: at each end of one that the other holds, and so
/// at both ends of a stretch that they share; or else where they cross. A segment holds what is
/// nearer to it than `tolerance`.
template <class Visit>
void ForEachContact(const Segment& a, const Segment& b, double tolerance, Visit visit)
{
    bool touching = false;
    const auto tryEnd = [&](const CDPoint& end, const Segment& other) {
        if (other.IsWithin(tolerance, end)) {
            touching = true;
            visit(end);
        }
    };
    tryEnd(a.from, b);
    tryEnd(a.to, b);
    tryEnd(b.from, a);
    tryEnd(b.to, a);
    if (touching)
        return;

    const double fromSide = b.SideOf(a.from);
    const double toSide = b.SideOf(a.to);
    if (fromSide * toSide >= 0)
        return;
    // For segments on one line the sides are rounding noise, so the point itself is tested.
    const CDPoint crossing = a.At(fromSide / (fromSide - toSide));
    if (b.IsWithin(tolerance, crossing))
        visit(crossing);
}

}  // namespace planar
