/*
 * Selects objects by line, area or name, and lists, copies or clears the selection. The selection
 * lives in the objects themselves: each carries the level at which it was selected, and 0 means
 * that it is not. Selecting leaves SnapLev alone, so the caller has to set it for ResetSnapOnece
 * to find the latest level. The resets work out the area to repaint first, then clear the marks,
 * then repaint.
 */
#include <algorithm>
#include <map>

#include "platform/graphics/device_context.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/list_walk.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/document/object_store.h"
#include "quenda2/document/repaint.h"

namespace {

bool IsOpenToEditing(const CStroke& stroke, const CLayerActivation* layers)
{
    const int layer = stroke.GetProperty(kPropLayer);
    return !layers || (layers->IsVisible(layer) && layers->IsEnable(layer));
}

/// Selects and highlights the objects for which `test` answers 1, and returns their number.
template <class Test>
int SelectWhere(const CMyObList& list, CDC* dc, int level, int filter, Test test)
{
    // Without a view nothing is selected, even when there is no device context to draw on.
    CWnd* view = _GetCurrentView();
    if (!view)
        return 0;
    const CLayerActivation* layers = LayersOf(view);
    if (dc) {
        PSETmode(dc);
        dc->SetBkMode(TRANSPARENT);
    }

    int selected = 0;
    for (CStroke* stroke : list) {
        const bool qualifies =
            IsOpenToEditing(*stroke, layers) && (filter != 1 || stroke->SnapFilter() != 0);
        // An object that is already selected keeps its level. If one from level 1 is caught again
        // at level 2, taking back level 2 leaves it selected. The geometric test comes last, so it
        // is spared for objects that are ruled out anyway.
        if (!qualifies || stroke->GetSnap() != 0 || test(*stroke) != 1)
            continue;
        if (dc)
            stroke->Hilight(dc, view, level);
        else
            stroke->SetSnap(level);
        ++selected;
    }
    return selected;
}

}  // namespace

int CObjManage::SetSnapArrow(CDC* dc, int level, const CVect* segment, int filter)
{
    return SelectWhere(StrokeList, dc, level, filter, [&](const CStroke& stroke) {
        return stroke.IsStrokeCross(segment, kPointTolerance);
    });
}

int CObjManage::SetSnapRect(CDC* dc, int level, CVect* box, int whole, int filter)
{
    return SelectWhere(StrokeList, dc, level, filter,
                       [&](CStroke& stroke) { return stroke.IsStrokeRgnRect(box, whole); });
}

int CObjManage::SetSnapPolygon(CDC* dc, int level, CLine* polygon, int whole, int filter)
{
    return SelectWhere(StrokeList, dc, level, filter,
                       [&](CStroke& stroke) { return stroke.IsStrokeRgnPoly(polygon, whole); });
}

int CObjManage::SetSnapFromName(const CStringArray* names)
{
    // The reset comes before the null test, so a call without names still resets the old
    // selection.
    ResetSnapAll(1);
    if (!names)
        return 0;

    std::map<CString, CStroke*> firstOfName;
    for (CStroke* stroke : StrokeList) {
        if (const CString name = stroke->GetEntName(); !name.IsEmpty())
            firstOfName.try_emplace(name, stroke);
    }
    int matched = 0;
    for (const CString& name : *names) {
        if (const auto found = firstOfName.find(name); found != firstOfName.end()) {
            found->second->SetSnap(1);
            // Names are counted, not objects: asking for A, A and C when just A exists gives 2.
            ++matched;
        }
    }
    return matched;
}

int CObjManage::IsSnaped() const
{
    return std::any_of(StrokeList.begin(), StrokeList.end(),
                       [](const CStroke* stroke) { return stroke->GetSnap() != 0; });
}

int CObjManage::GetSnapedList(CMyObList* out) const
{
    out->RemoveAll();
    for (CStroke* stroke : StrokeList) {
        if (stroke->GetSnap() != 0)
            out->AddTail(stroke);
    }
    out->SetMinMax();
    return out->GetCount();
}

CMyObList* CObjManage::MakeGroupFromSnap(const CDPoint* displacement, int copy) const
{
    // Without `copy` the displacement is not used, and the objects still belong to StrokeList, so
    // the caller may delete the list but not what is in it.
    if (!copy) {
        auto selection = std::make_unique<CMyObList>();
        GetSnapedList(selection.get());
        return selection.release();
    }

    // The owning list frees the copies made so far if a later one throws; release then hands list
    // and copies to the caller together.
    OwnedList copies;
    for (const CStroke* stroke : StrokeList) {
        if (stroke->GetSnap() != 0)
            copies.Add(std::unique_ptr<CStroke>(stroke->Copy(displacement)));
    }
    copies->SetMinMax();
    return copies.release();
}

void CObjManage::ResetSnapAll(int redraw)
{
    // The area is taken while the objects are still marked, because the marks tell which of them
    // lose a highlight.
    const CRect area = AreaToRedraw(redraw, StrokeList, 0);
    for (CStroke* stroke : StrokeList) {
        if (!HasValidLayer(*stroke))
            return;
        stroke->SetSnap(0);
    }
    Repaint(area);
    SnapLev = 0;
}

void CObjManage::ResetSnapOnece(int redraw)
{
    // Level 0 is the mark of unselected objects, so there is no step to take back.
    if (SnapLev == 0)
        return;
    const CRect area = AreaToRedraw(redraw, StrokeList, SnapLev);
    for (CStroke* stroke : StrokeList) {
        // With levels 1, 2, 2 and SnapLev 2, this leaves 1, 0, 0, and SnapLev drops to 1.
        if (stroke->GetSnap() == SnapLev)
            stroke->SetSnap(0);
    }
    Repaint(area);
    SnapLev = SaturatingSubtract(SnapLev, 1);
}

void CObjManage::ResetSnapByType(UINT kind, int invert, int redraw)
{
    // Objects of every level are unselected, so all levels lose their highlight.
    const CRect area = AreaToRedraw(redraw, StrokeList, 0);
    for (CStroke* stroke : StrokeList) {
        // Comparing the two answers flips the choice: with `invert` 0 the objects of `kind` are
        // unselected, otherwise the rest. SnapLev is kept, since objects may still be selected at
        // its level.
        if ((stroke->GetStrokeType() == kind) != (invert != 0))
            stroke->SetSnap(0);
    }
    Repaint(area);
}
