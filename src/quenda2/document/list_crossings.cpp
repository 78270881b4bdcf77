#include <vector>

#include "quenda2/core/geometry/box_index.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/arc/arc.h"

namespace {

/// Adds the crossings of `stroke` with `other`, each flagged with the address of `stroke`.
void AddCrossings(OwnedPoints& crossings, CStroke* stroke, CStroke* other)
{
    CDPArray* found = stroke->MakeCrossPointArray(other);
    if (!found)
        return;
    for (const CDPoint* p : OwnedPoints(found))
        crossings.Add({p->x, p->y, reinterpret_cast<INT_PTR>(stroke)});
}

/// A box that holds every crossing that the object can have.
Extent ReachOf(CStroke& stroke)
{
    Extent box = Extent::Of(stroke.GetMinMax());
    if (stroke.GetStrokeType() == kKindArc) {
        // Two arcs cross wherever their whole circles do.
        const auto& arc = static_cast<const CArc&>(stroke);
        box.Add(arc.Ori - CDPoint(arc.Rad, arc.Rad));
        box.Add(arc.Ori + CDPoint(arc.Rad, arc.Rad));
    }
    if (box.IsEmpty())
        return box;
    // An ellipse is measured at other points than those of the edge line by which it is crossed.
    constexpr double kSamplingMargin = 0.01;
    const double size = std::max(box.maxX - box.minX, box.maxY - box.minY);
    return box.Grown(kPointTolerance + size * kSamplingMargin);
}

}  // namespace

CDPArray* CMyObList::MakeCrossPointArray(CStroke* stroke) const
{
    OwnedPoints crossings;
    for (CStroke* other : *this) {
        if (stroke && other != stroke)
            AddCrossings(crossings, other, stroke);
    }
    return crossings.release();
}

CDPArray* CMyObList::MakeCrossPointArray() const
{
    const std::vector<CStroke*> strokes(begin(), end());
    std::vector<Extent> reaches;
    for (CStroke* stroke : strokes)
        reaches.push_back(ReachOf(*stroke));
    BoxIndex index(reaches);

    OwnedPoints crossings;
    for (int earlier = 0; earlier < GetCount(); ++earlier) {
        for (const int later : index.Meeting(reaches[earlier])) {
            if (later > earlier)
                AddCrossings(crossings, strokes[earlier], strokes[later]);
        }
    }
    return crossings.release();
}
