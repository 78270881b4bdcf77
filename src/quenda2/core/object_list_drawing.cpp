/*
 * Draws a list on a device context, in full or as a preview box, and works out the area to
 * repaint. `Draw` prepares the context, fills, then draws outlines; both passes use a `ListWalk`,
 * since the list may change meanwhile, and both empty the list at a corrupt entry. `drawing_`
 * keeps `Draw` from being entered twice for one list. `canClose_` is 0 during a pass and stays 0
 * if the pass is stopped. The displaced, turned and mirrored drawings go over the list directly
 * and dispatch no messages themselves.
 */
#include <array>

#include "platform/base/scoped_value.h"
#include "platform/graphics/device_context.h"
#include "platform/windows/window.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/list_walk.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"

namespace {

constexpr int kFinished = 0;
constexpr int kStopped = 1;

WatchedWindows ViewAndFrame(const CWnd* view)
{
    // Without a view all the handles are null, so no message counts as meant for a watched window.
    if (!view)
        return {};
    const CWnd* frame = view->GetParent();
    return {view->GetSafeHwnd(), frame ? frame->GetSafeHwnd() : nullptr};
}

template <class Mapping>
void DrawMappedBox(CDC* dc, const CViewInfo* view, const CVect& box, Mapping mapped)
{
    const CDPoint& min = box.StartPoint;
    const CDPoint& max = box.EndPoint;
    // The corners are mapped one by one and joined by lines because a turned box is no longer
    // parallel to the axes. The first corner is repeated, so five points give the four closed
    // sides.
    const std::array corners{mapped(min), mapped({max.x, min.y}), mapped(max),
                             mapped({min.x, max.y}), mapped(min)};
    for (std::size_t i = 1; i < corners.size(); ++i)
        MyLine(dc, view, &corners[i - 1], &corners[i]);
}

/// At least one unit wide and high, so that a line along an axis counts.
CRect DeviceAreaOf(CStroke& stroke, const CViewInfo& view)
{
    const CVect box = stroke.GetMinMax();
    CRect area = view.PapToView(&box);
    // Only the right and bottom edges move: an upright line with the area (30, 10, 30, 50) becomes
    // (30, 10, 31, 50).
    area.InflateRect(0, 0, area.Width() == 0 ? 1 : 0, area.Height() == 0 ? 1 : 0);
    return area;
}

}  // namespace

int CMyObList::Draw(CDC* dc, CWnd* view, const CDPoint* offset, int mode, int boxIfBig)
{
    // A message dispatched between objects can lead to another `Draw` of this same list. That
    // inner call is refused and reports that it was stopped.
    if (!dc || !dc->GetSafeHdc() || drawing_)
        return kStopped;
    const ScopedValue drawing(drawing_, true);
    const CDPoint by = offset ? *offset : kOrigin;
    dc->SelectStockObject(BLACK_PEN);
    dc->SelectStockObject(HOLLOW_BRUSH);

    // With the initial limit of 200, a list of 201 objects is drawn as a box and one of 200 in
    // full. The box is `Box` as it stands, so the caller must have brought it up to date.
    if (boxIfBig == 1 && GetCount() > ViewRectCount) {
        const CVect moved(Box.StartPoint + by, Box.EndPoint + by);
        dc->SelectObject(PenOf(view, kDrawPreview, 0));
        MyRect(dc, ViewInfoOf(view), &moved.StartPoint, &moved.EndPoint);
        return kFinished;
    }
    if (mode != kDrawPreview && !FillObjects(dc, view))
        return kStopped;

    canClose_ = 0;
    // After an exception control still reaches the lines below, so the drawing counts as finished
    // and `canClose_` returns to 1.
    try {
        if (!DrawObjects(dc, view, &by, mode))
            return kStopped;
    } catch (...) {
        // A paint that fails leaves part of the picture out; it must not take the host down.
    }
    canClose_ = 1;
    return kFinished;
}

/// False when the walk was stopped.
bool CMyObList::DrawObjects(CDC* dc, CWnd* view, const CDPoint* offset, int mode)
{
    const WatchedWindows windows = ViewAndFrame(view);
    for (ListWalk walk(*this); walk.Advance();) {
        CStroke* stroke = walk.Current();
        if (!stroke) {
            // Drops the pointers without deleting the objects, because an entry may no longer
            // point to a live one.
            RemoveAll();
            return false;
        }
        // Selected objects are highlighted in `kDrawNormal` alone; in other modes the caller's
        // mode holds for every object.
        const bool isHighlighted = mode == kDrawNormal && stroke->GetSnap() != 0;
        stroke->Draw(dc, view, isHighlighted ? kDrawHighlighted : mode, offset, 1);

        if (mode != kDrawNormal || canStop_ != 1)
            continue;
        const Interruption interruption = PumpMessagesDuringWalk(windows);
        // A command stops the drawing but leaves the list filled. A newer paint empties it as
        // well.
        if (interruption == Interruption::kNewPaint)
            RemoveAll();
        if (interruption != Interruption::kNone)
            return false;
    }
    return true;
}

void CMyObList::Fill(CDC* dc, CWnd* view)
{
    // The result is dropped here; after a corrupt entry the caller finds the list empty and
    // `CanClose` at 0.
    FillObjects(dc, view);
}

/// False when the list was corrupt.
bool CMyObList::FillObjects(CDC* dc, CWnd* view)
{
    canClose_ = 0;
    try {
        for (ListWalk walk(*this); walk.Advance();) {
            CStroke* stroke = walk.Current();
            if (!stroke) {
                RemoveAll();
                return false;
            }
            stroke->Fill(dc, view);
        }
    } catch (...) {
        // The outlines are worth drawing without their fills.
    }
    canClose_ = 1;
    return true;
}

void CMyObList::DrawOffset(CDC* dc, CWnd* view, const CDPoint* offset, int mode) const
{
    for (CStroke* stroke : *this) {
        // Highlights in every mode but the preview, unlike `DrawObjects`, which does so in one
        // mode only.
        const bool isHighlighted = mode != kDrawPreview && stroke->GetSnap() != 0;
        stroke->Draw(dc, view, isHighlighted ? kDrawHighlighted : mode, offset, 0);
    }
}

void CMyObList::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle) const
{
    // The pen has to be selected first, because the lines of the box are drawn with whatever pen
    // the context holds. It stays selected afterwards.
    SelectPen(dc, view, kDrawPreview, 0);
    if (GetCount() > ViewRectCount) {
        DrawMappedBox(dc, ViewInfoOf(view), Box,
                      [&](const CDPoint& corner) { return Rotated(corner, angle, *centre); });
        return;
    }
    for (CStroke* stroke : *this)
        stroke->DrawRot(dc, view, centre, angle, 0);
}

void CMyObList::DrawMirror(CDC* dc, CWnd* view, const CVect* axis) const
{
    SelectPen(dc, view, kDrawPreview, 0);
    if (GetCount() > ViewRectCount) {
        DrawMappedBox(dc, ViewInfoOf(view), Box,
                      [&](const CDPoint& corner) { return Mirrored(corner, *axis); });
        return;
    }
    for (CStroke* stroke : *this)
        stroke->DrawMirror(dc, view, axis, 0);
}

CPen* CMyObList::SelectPen(CDC* dc, CWnd* view, int mode, int lineType)
{
    const CPen* pen = PenOf(view, mode, lineType);
    // Without a context or a pen nothing is selected and the text colour stays as it was.
    if (!dc || !pen)
        return nullptr;
    dc->SetTextColor(pen->Color());
    return dc->SelectObject(pen);
}

CRect CMyObList::GetInvalidateArea(int set, int value) const
{
    const CViewInfo* view = ViewInfoOf(_GetCurrentView());
    if (!view)
        return {};

    CRect area;
    for (CStroke* stroke : *this) {
        if (!HasValidLayer(*stroke))
            return area;
        // Areas (10, 10, 20, 20) and (30, 5, 40, 15) unite to (10, 5, 40, 20), which the widening
        // below turns into (8, 3, 43, 23).
        if (stroke->IsAreaKangaeruka(set, value) == 1)
            area = area | DeviceAreaOf(*stroke, *view);
    }
    // Wide pens and vertex marks reach past the boxes.
    if (!area.IsRectEmpty())
        area.InflateRect(2, 2, 3, 3);
    return area;
}
