/*
 * Finds the visible object, or the point on one, that is nearest to a given position. Each search
 * walks RgnList and keeps the best place so far, starting from the limit kFarAway, so whatever
 * lies at that distance or beyond is not found. At equal distances the earlier object stays,
 * because a later one has to be strictly nearer. A point-mode entry can then move the point found
 * along its object.
 */
#include <algorithm>
#include <limits>
#include <optional>

#include "quenda2/core/combo_entry.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/document/object_store.h"
#include "quenda2/objects/line/line.h"

namespace {

/// The nearest place found so far among the objects offered.
struct Pick {
    CStroke* stroke = nullptr;
    CDPoint point;
    double distance = kFarAway;
    /// The straight piece that holds the point, if one does.
    std::optional<CVect> segment;

    void Offer(CStroke& candidate, const CDPoint& p)
    {
        int hit = 0;
        int onSegment = 0;
        int index = 0;
        // Starting from the largest value keeps an object that reports no distance from winning.
        double away = std::numeric_limits<double>::max();
        CVect piece;
        const CDPoint near = candidate.GetOnlineNear(&p, hit, away, onSegment, &piece, index);
        // The whole pick is replaced at once, so a segment from an earlier candidate cannot stay
        // behind with a later one's point.
        if (hit == 1 && away < distance)
            *this = {&candidate, near, away, onSegment ? std::optional(piece) : std::nullopt};
    }
};

bool PassesFilter(const CStroke& stroke, const int* kinds, const CLayerActivation* layers)
{
    // A given `kinds` takes the place of SnapFilter and is indexed by stroke type, so it needs an
    // entry for each type that can be in the list.
    const bool isWanted = (kinds ? kinds[stroke.GetStrokeType()] : stroke.SnapFilter()) != 0;
    return isWanted && (!layers || layers->IsEnable(stroke.GetProperty(kPropLayer)));
}

/// Texts and hatches are picked anywhere within their outline.
bool Covers(CStroke& stroke, const CDPoint& p)
{
    if (stroke.GetStrokeType() != kKindText && stroke.GetStrokeType() != kKindHatch)
        return false;
    // The outline is owned here and freed on return; an object that gives none does not cover the
    // point.
    const std::unique_ptr<CLine> outline(stroke.GetEdgeLine());
    return outline && outline->Encloses(p);
}

/// The point `distance` from the end of the segment that is nearer to `p`.
CDPoint PointFromNearerEnd(const CVect& segment, double distance, const CDPoint& p)
{
    // On a segment of length 10 with `distance` 3, the result lies 3 from the start if `p` is
    // nearer to that end, else 10 - 3 = 7 from it.
    const bool fromStart = NearDist(&p, &segment.StartPoint, &segment.EndPoint) == kFirstNearer;
    CDPoint point;
    OnLineP(&segment, fromStart ? distance : segment.GetLength() - distance, point);
    return point;
}

CDPoint PointByMode(const Pick& pick, const CCombo1Info& mode, const CDPoint& p)
{
    if (mode.Kind == kPickDivision && mode.Value >= 1) {
        // The straight piece is divided if the point lies on one, otherwise the whole object is.
        const CStroke* target = pick.segment ? &*pick.segment : pick.stroke;
        return target->BunkatuP(mode.Value, &pick.point);
    }
    // The value is divided by the object's scale, so 100 at scale 50 becomes 2. A scale below 1
    // counts as 1, which also rules out dividing by zero.
    if (mode.Kind == kPickDistance && pick.segment)
        return PointFromNearerEnd(*pick.segment, mode.Value / std::max(pick.stroke->GetScale(), 1),
                                  p);
    return pick.point;
}

}  // namespace

CStroke* CObjManage::GetSnapedStroke(const CDPoint* p, CDPoint& nearest, double& distance,
                                     int includeSelected, int filter, const int* kinds) const
{
    // Set before the view is looked up, so the caller gets a defined distance even without a view.
    distance = kFarAway;
    CWnd* view = _GetCurrentView();
    if (!view)
        return nullptr;

    const CLayerActivation* layers = LayersOf(view);
    Pick pick;
    for (CStroke* stroke : RgnList) {
        if ((stroke->GetSnap() != 0 && !includeSelected) ||
            (filter == 1 && !PassesFilter(*stroke, kinds, layers)))
            continue;
        // The first text or hatch in list order that covers the point ends the search, however
        // near an earlier object was.
        if (Covers(*stroke, *p)) {
            distance = 0;
            return stroke;
        }
        pick.Offer(*stroke, *p);
    }
    if (pick.stroke)
        nearest = pick.point;
    distance = pick.distance;
    return pick.stroke;
}

int CObjManage::GetOnlinePoint(CDPoint* p, const CCombo1Info* mode) const
{
    Pick pick;
    // No filter applies here: selected objects and those on locked layers are offered too. `*p` is
    // overwritten after the loop, since each object is measured from the original position.
    for (CStroke* stroke : RgnList)
        pick.Offer(*stroke, *p);
    *p = pick.stroke && mode ? PointByMode(pick, *mode, *p) : pick.point;
    return pick.stroke != nullptr;
}

int CObjManage::GetOldPoint(CDPoint* p) const
{
    CDPoint nearest;
    double least = kFarAway;
    for (CStroke* stroke : RgnList) {
        int index = -1;
        double distance = kFarAway;
        const CDPoint point = stroke->GetOldPoint(p, index, distance);
        // The index starts at -1 and stays negative for an object that offers no point, which is
        // then passed over.
        if (index >= 0 && distance < least) {
            least = distance;
            nearest = point;
        }
    }
    *p = nearest;
    return least < kFarAway;
}
