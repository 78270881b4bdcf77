/*
 * Finds the point that the pointer snaps to. SnapPoint first gathers the objects within reach into
 * a temporary store, and then the point mode decides how that store is asked: for end points and
 * crossings, where the nearest one wins, or for a point on a line. The temporary store lasts for
 * one call, so nothing carries over between pointer moves.
 */
#include "host/window/snap.h"

#include "quenda2/core/combo_entry.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/document/object_store.h"

namespace host {
namespace {

/// More than this within reach are a blur, and crossing all their pairs would stall the pointer.
constexpr int kMostObjectsCrossed = 12;

bool IsWithin(double reach, const CDPoint& p, CStroke& object)
{
    // A cheap test by bounding box spares most far objects the exact one. It lets corners through:
    // with a reach of 3 and a box from 0 to 10, the point (12.5, 12.5) passes, though it is 3.54
    // from the corner.
    if (!Extent::Of(object.GetMinMax()).Grown(reach).Meets({p.x, p.y, p.x, p.y}))
        return false;
    const NearestPoint nearest = NearestPointOn(object, p);
    return nearest.hit == 1 && nearest.distance <= reach;
}

std::optional<CDPoint> NearestEndOrCrossing(const CObjManage& nearby, const CDPoint& p,
                                            double reach, int mode)
{
    std::optional<CDPoint> nearest;
    // Each accepted candidate shrinks the reach to its own distance. With a reach of 5, an end at
    // 3 is taken, a crossing at 4 is then refused and one at 2 replaces the end. At equal distance
    // the later candidate wins, so a crossing beats an end.
    const auto offer = [&](const CDPoint& candidate) {
        if (const double distance = Hypot(p, candidate); distance <= reach) {
            reach = distance;
            nearest = CDPoint(candidate.x, candidate.y);
        }
    };
    if (CDPoint end = p; mode != kPickIntersection && nearby.GetOldPoint(&end))
        offer(end);
    // Twelve objects make at most 66 pairs. Beyond that crossings are skipped, while an end point
    // found above still counts.
    if (mode != kPickEndPoint && nearby.RgnList.GetCount() <= kMostObjectsCrossed) {
        for (const CDPoint* crossing : OwnedPoints(nearby.RgnList.MakeCrossPointArray()))
            offer(*crossing);
    }
    return nearest;
}

}  // namespace

std::optional<CDPoint> SnapPoint(const CMyObList& objects, const CDPoint& p, double reach,
                                 const CCombo1Info& mode)
{
    // A store searches its visible list, which owns nothing.
    CObjManage nearby;
    for (CStroke* object : objects) {
        // Objects whose SnapFilter declines are left out before any geometry is computed.
        if (object->SnapFilter() && IsWithin(reach, p, *object))
            nearby.RgnList.AddTail(object);
    }
    if (mode.Kind == kPickEndPoint || mode.Kind == kPickIntersection ||
        mode.Kind == kPickEndPointOrIntersection)
        return NearestEndOrCrossing(nearby, p, reach, mode.Kind);

    // Starts as the pointer's position and is replaced through the address. Here the reach has
    // acted only through the choice of objects above.
    CDPoint onLine = p;
    return nearby.GetOnlinePoint(&onLine, &mode) ? std::optional(onLine) : std::nullopt;
}

}  // namespace host
