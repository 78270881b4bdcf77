/*
 * Turns mouse input into selecting, dragging, panning and zooming. A press of the left button
 * picks an object or starts a rectangle, moves stretch that gesture, and the release carries it
 * out; without the button, a move looks for a point to snap to. Until the release a drag is only a
 * preview, and the drawing stays as it was. Selecting sets marks in the store, so `EndSelecting`
 * must follow to bring the list, the paint and the bars up to date.
 */
#include <array>
#include <cmath>

#include "host/window/edited_drawing.h"
#include "host/window/editing_view.h"
#include "host/window/frame_bars.h"
#include "host/window/grid.h"
#include "host/window/snap.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_math.h"

namespace host {
namespace {

constexpr int kSelectionLevel = 1;
/// A hand that shakes less than this during a click moves nothing.
constexpr double kShortestDragPixels = 4;
// In pixels per paper millimetre.
constexpr double kFarthestZoom = 1e-7;
constexpr double kNearestZoom = 1e5;

}  // namespace

// Pixels divided by pixels per millimetre: a reach of 10 pixels at a zoom rate of 4 is 2.5 mm, so
// it looks the same at every zoom.
double EditingView::Reach()
{
    return settings_.Reach() / ViewInfo().ZoomRate;
}

CStroke* EditingView::Pick(const CDPoint& p)
{
    // Without a box the store lists more than is in view, but cannot be interrupted.
    if (!isListWhole_)
        drawing_.Store.SetWndRgnList(nullptr, &drawing_.Layers, this);
    // Indexed by kind, from 0 to `kKindImage`, hence one more element than that number.
    std::array<int, kKindImage + 1> everyKind{};
    everyKind.fill(1);
    CDPoint nearest;
    double distance = 0;
    CStroke* found = drawing_.Store.GetSnapedStroke(&p, nearest, distance, 1, 1, everyKind.data());
    return distance <= Reach() ? found : nullptr;
}

// A plain press on a selected object keeps the whole selection, so that it can be dragged
// together; anywhere else it starts a new one. With Shift or Ctrl, a press on a selected object
// takes it out, and a press on another adds it.
void EditingView::OnLButtonDown(UINT flags, CPoint point)
{
    SetGesture({});
    const CDPoint p = PaperAt(point);
    const bool extends = (flags & (MK_SHIFT | MK_CONTROL)) != 0;
    CStroke* picked = Pick(p);
    const bool wasSelected = picked && picked->GetSnap() != 0;
    if (!extends && !wasSelected)
        drawing_.ClearSelection();

    if (extends && wasSelected) {
        // Done while the object is still in the selection, since `EndSelecting` covers only what
        // remains there.
        InvalidateRect(drawing_.Selection().GetInvalidateArea(kSetAll, 0));
        picked->SetSnap(0);
    } else if (picked) {
        picked->SetSnap(kSelectionLevel);
        SetGesture({Gesture::kPress, p, p});
    } else {
        SetGesture({Gesture::kRectangle, p, p});
    }
    EndSelecting();
}

void EditingView::OnLButtonUp(UINT /*flags*/, CPoint point)
{
    // The button may come up at a point for which no move was reported.
    Stretch(PaperAt(point));
    const Gesture ended = gesture_;
    // Takes the preview off the screen before the drawing changes beneath it, hence the copy
    // above.
    SetGesture({});
    // A drag that ends exactly where it began makes no operation to undo.
    if (ended.kind == Gesture::kDrag && !ExactlyEqual(ended.from, ended.to)) {
        drawing_.MoveSelection(ended.to - ended.from);
    } else if (ended.kind == Gesture::kRectangle) {
        // Puts the corners in order, whichever way the rectangle was drawn: from (30, 5) to (10,
        // 20) gives the box from (10, 5) to (30, 20).
        Extent corners;
        corners.Add(ended.from);
        corners.Add(ended.to);
        CVect box = corners.Box();
        drawing_.Store.SetSnapRect(nullptr, kSelectionLevel, &box, 1, 0);
        EndSelecting();
    }
}

/// A paint highlights the selection, since drawing over an object would leave its soft edges.
void EditingView::EndSelecting()
{
    drawing_.NoteSelection();
    InvalidateRect(drawing_.Selection().GetInvalidateArea(kSetAll, 0));
    bars_.ShowSelectionOf(drawing_);
}

void EditingView::Cancel()
{
    // A press that has not become a drag does not count, and the selection is cleared as if there
    // were no gesture.
    const Gesture::Kind cancelled = gesture_.kind;
    SetGesture({});
    if (cancelled == Gesture::kDrag || cancelled == Gesture::kRectangle)
        return;
    drawing_.ClearSelection();
    EndSelecting();
}

void EditingView::OnMouseMove(UINT flags, CPoint point)
{
    // The buttons are read here, because a dialog that opens in between takes their release.
    if ((flags & (MK_MBUTTON | MK_RBUTTON)) == 0)
        grabbed_.reset();
    if (grabbed_) {
        // If the grabbed point has x = 50 and the pointer is now over 47, the origin moves by 3,
        // which brings 50 back under the pointer.
        ViewInfo().Origin += *grabbed_ - PaperAt(point);
        isFitted_ = false;
        ViewMoved();
    } else {
        ShowPointer(flags, point);
    }
}

void EditingView::ShowPointer(UINT flags, CPoint point)
{
    if ((flags & MK_LBUTTON) != 0) {
        Stretch(PaperAt(point));
        bars_.ShowPosition(ViewInfo().ViewToReal(&point));
    } else {
        Hover(PaperAt(point));
    }
}

// At a zoom rate of 2, a press becomes a drag once the pointer is 2 mm away. It then stays one,
// even if the pointer comes back, and `from` remains the point of the press, so no distance is
// lost.
void EditingView::Stretch(const CDPoint& to)
{
    Gesture next = {gesture_.kind, gesture_.from, to};
    if (next.kind == Gesture::kPress &&
        Hypot(next.from, to) * ViewInfo().ZoomRate >= kShortestDragPixels)
        next.kind = Gesture::kDrag;
    if (next.kind == Gesture::kDrag || next.kind == Gesture::kRectangle)
        SetGesture(next);
}

void EditingView::Hover(const CDPoint& p)
{
    std::optional<CDPoint> snapped;
    if (const CCombo1Info* mode = bars_.PointMode(); mode && isListWhole_)
        snapped = SnapPoint(drawing_.Store.RgnList, p, Reach(), *mode);
    // The grid comes second, so a point of an object wins over a nearer grid point.
    if (!snapped && settings_.grid.snaps)
        snapped = NearestGridPoint(p, ViewInfo(), settings_.grid);
    const CDPoint shown = snapped.value_or(p);
    SetGesture({snapped ? Gesture::kSnap : Gesture::kNone, shown, shown});
    bars_.ShowPosition(ViewInfo().PapToReal(shown.x, shown.y));
}

void EditingView::OnMouseWheel(UINT /*flags*/, int delta, CPoint point)
{
    // A delta of 240 is two notches, which at a factor of 1.5 zoom by 2.25; a negative delta
    // divides instead.
    const double notches = static_cast<double>(delta) / WHEEL_DELTA;
    // Each limit bars only its own direction, so the wheel can always turn back from it.
    if (notches > 0 ? ViewInfo().ZoomRate > kNearestZoom : ViewInfo().ZoomRate < kFarthestZoom)
        return;
    ViewInfo().Zoom(std::pow(settings_.ZoomFactor(), notches), point);
    // Otherwise the next change of size would fit the drawing again and undo the zoom.
    isFitted_ = false;
    ViewMoved();
}

}  // namespace host
