/*
 * Measures, picks, moves and copies a list by asking each object in turn and combining the
 * answers. The two point queries share one search for the least distance. `Box` is a stored value:
 * `SetMinMax`, `Stretch` and `Copy` measure it afresh and `Offset` adjusts it, but `Rot`, `Mirror`
 * and `CorrectStroke` leave it, so call `SetMinMax` after those before relying on it. New lists
 * are built in an `OwnedList`, which deletes the unfinished copies if an exception cuts the work
 * short.
 */
#include <limits>
#include <optional>

#include "platform/base/numbers.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/object_list.h"

namespace {

Extent WithObjectsOf(const CMyObList& list, Extent extent)
{
    for (CStroke* stroke : list)
        extent.Add(stroke->GetMinMax());
    return extent;
}

bool SticksOutOf(const CVect& box, const CVect& inner)
{
    // Touching an edge still counts as inside: in a box from 0 to 10, an end at 10 passes and one
    // at 10.5 sticks out. `StartPoint` must be the lower corner of both boxes.
    return inner.StartPoint.x < box.StartPoint.x || inner.StartPoint.y < box.StartPoint.y ||
           inner.EndPoint.x > box.EndPoint.x || inner.EndPoint.y > box.EndPoint.y;
}

/// The point that `ask(stroke, distance)` finds at the least distance, or (0, 0).
template <class Question>
CDPoint NearestAnswer(const CMyObList& list, double& least, Question ask)
{
    CDPoint nearest;
    least = kFarAway;
    for (CStroke* stroke : list) {
        // Starts at the largest value, so that an object which gives a point but sets no distance
        // cannot win.
        double distance = std::numeric_limits<double>::max();
        const std::optional<CDPoint> point = ask(*stroke, distance);
        // The strict comparison lets the earlier object win a tie: distances 5, 3, 3 choose the
        // second. A point at `kFarAway` or beyond is never chosen.
        if (point && distance < least) {
            least = distance;
            nearest = *point;
        }
    }
    return nearest;
}

}  // namespace

void CMyObList::SetMinMax()
{
    Box = WithObjectsOf(*this, Extent()).Box();
}

void CMyObList::GetMinMax(CDPoint* min, CDPoint* max) const
{
    constexpr double kBeyondAll = 9e32;
    // The start is inside out, so that the first object's box replaces it. An empty list therefore
    // reports a minimum of 9e32 and a maximum of -9e32.
    const Extent extent = WithObjectsOf(*this, {kBeyondAll, kBeyondAll, -kBeyondAll, -kBeyondAll});
    min->SetXY(extent.minX, extent.minY);
    max->SetXY(extent.maxX, extent.maxY);
}

CDPoint CMyObList::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                 CVect* /*segment*/, int& /*index*/) const
{
    CVect segment;
    int index = 0;
    return NearestAnswer(*this, distance, [&](CStroke& stroke, double& toStroke) {
        const CDPoint point = stroke.GetOnlineNear(p, hit, toStroke, onSegment, &segment, index);
        // An object without a hit takes no part, however small the distance it reports.
        return hit == 1 ? std::optional(point) : std::nullopt;
    });
}

CDPoint CMyObList::GetOldPoint(const CDPoint* p, int& index, double& distance) const
{
    return NearestAnswer(*this, distance, [&](CStroke& stroke, double& toStroke) {
        return stroke.GetOldPoint(p, index, toStroke);
    });
}

int CMyObList::CorrectStroke(const CVect* box)
{
    return DeleteIf([&](CStroke* stroke) {
        // `Correct` runs first and may change the object, so the box test measures the corrected
        // shape. An object given up is not measured at all.
        return stroke->Correct() == 0 || (box && SticksOutOf(*box, stroke->GetMinMax()));
    });
}

void CMyObList::Offset(const CDPoint* displacement, int whole)
{
    // The displacement may be a point of one of the objects, or a corner of the box.
    const CDPoint by = *displacement;
    for (CStroke* stroke : *this)
        stroke->Offset(&by, whole);
    Box -= by;
}

void CMyObList::Rot(const CDPoint* centre, double angle)
{
    for (CStroke* stroke : *this)
        stroke->Rot(centre, angle);
}

void CMyObList::Mirror(const CVect* axis)
{
    for (CStroke* stroke : *this)
        stroke->Mirror(axis);
}

void CMyObList::Stretch(double xFactor, double yFactor, int flag)
{
    // Factors of 1 spare the objects the call, but `Box` is measured either way.
    if (xFactor != 1 || yFactor != 1) {
        for (CStroke* stroke : *this)
            stroke->Stretch(xFactor, yFactor, flag);
    }
    SetMinMax();
}

CMyObList* CMyObList::Copy(const CDPoint* displacement)
{
    OwnedList copies;
    for (const CStroke* stroke : *this)
        copies.Add(std::unique_ptr<CStroke>(stroke->Copy(displacement)));
    copies->SpareFactors = SpareFactors;
    SetMinMax();
    return copies.release();
}

CMyObList* CMyObList::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    OwnedList copies;
    for (const CStroke* stroke : *this)
        copies.Add(
            std::unique_ptr<CStroke>(stroke->CopyMagnify(factor, base ? base : &kOrigin, adapt)));
    // For a copy whose scale reads 100, a factor of 2 sets 50 and a factor of 3 sets 33, the
    // fraction being cut off. A factor of 0 or less sets 1 and avoids the division.
    for (CStroke* copy : copies)
        copy->SetProperty(kPropScale,
                          factor.x > 0 ? TruncateToInt(copy->GetScale() / factor.x) : 1);
    return copies.release();
}

CMyObList* CMyObList::TransformIntoLines() const
{
    OwnedList pieces;
    // An object that returns null adds nothing, because `OwnedList` turns null into an empty list.
    for (CStroke* stroke : *this)
        pieces.Append(OwnedList(stroke->TransformIntoLines()));
    return pieces.release();
}
