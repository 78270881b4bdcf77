#include "host/window/editing_view.h"

#include "host/window/edited_drawing.h"
#include "host/window/frame_bars.h"
#include "host/window/grid.h"
#include "host/window/wording.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window_dc.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/arc/arc_primitives.h"
#include "quenda2/ui/dimensions/value_dialog.h"

namespace host {
namespace {

/// How far wide pens and marks may reach past an object's box.
constexpr int kOverhangPixels = 8;
constexpr int kSnapMarkPixels = 5;

bool IsMouseMessage(UINT message)
{
    return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL;
}

}  // namespace

EditingView::EditingView(EditedDrawing& drawing, FrameBars& bars, const Settings& settings)
    : DrawingView(drawing), drawing_(drawing), bars_(bars), settings_(settings)
{}

EditingView::~EditingView()
{
    if (pointer_ && pointer_->view == this)
        pointer_.reset();
}

void EditingView::Fit()
{
    isFitted_ = true;
    ZoomToFit(ViewInfo().ClientSize);
    ViewMoved();
}

void EditingView::FitSheet()
{
    isFitted_ = false;
    ViewInfo().InitZoom(ViewInfo().ClientSize);
    ViewMoved();
}

void EditingView::OnSize(CSize client)
{
    ViewInfo().ClientSize = client;
    if (isFitted_)
        ZoomToFit(client);
    ViewMoved();
}

void EditingView::OnUpdate()
{
    gesture_ = {};
    Repaint();
    bars_.ShowSelectionOf(drawing_);
    if (CWnd* frame = GetParent())
        frame->SetWindowText(drawing_.Name() + (drawing_.HasUnsavedChanges() ? " *" : ""));
}

/// For a change of the drawing or of the mapping, after which a gesture could not be erased.
void EditingView::Repaint()
{
    isGestureShown_ = false;
    isListWhole_ = false;
    Invalidate();
}

void EditingView::ViewMoved()
{
    hasMovedUnderPointer_ = true;
    Repaint();
}

const CPen* EditingView::PenFor(int mode, int lineType)
{
    const CONFIGPARAMS& look = settings_.look;
    const CLineType2* found = drawing_.LineTypes.At(lineType);
    if (mode == kDrawPreview)  // in XOR mode
        pen_ = CPen(PS_SOLID, 1, look.RubberBandColor ^ look.BackColor);
    else if (mode == kDrawHighlighted)
        pen_ = CPen(PS_SOLID, found ? found->Pen.Width() : 1, look.SnapColor);
    else if (found && settings_.UsesReverseColours())
        return &found->RevPen;
    else
        return DrawingView::PenFor(mode, lineType);
    return &pen_;
}

void EditingView::OnValueEntered(double value, int unit)
{
    if (unit == kRealMetres || unit == kPaperMetres)
        value *= kMillimetresPerMetre;
    const bool isReal = unit == kRealMillimetres || unit == kRealMetres;
    enteredLength_ = isReal ? value / drawing_.Scale : value;
}

LRESULT EditingView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!IsMouseMessage(message))
        return DrawingView::WindowProc(message, wParam, lParam);
    if (painting_) {
        HoldBack({m_hWnd, message, wParam, lParam});
        return 0;
    }
    pointer_ = {this, LOWORD(wParam), UnpackPoint(lParam)};
    Attempt([&] { DrawingView::WindowProc(message, wParam, lParam); });
    return 0;
}

void EditingView::Attempt(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception&) {
        isListWhole_ = false;
        // No message box: its loop would run commands in the middle of another view's paint.
        bars_.ShowMessage(UnfinishedOperationText());
    }
}

void EditingView::HoldBack(const MSG& input)
{
    const bool isMove = input.message == WM_MOUSEMOVE;
    if (isMove && !heldBack_.empty() && heldBack_.back().message == WM_MOUSEMOVE)
        heldBack_.pop_back();
    heldBack_.push_back(input);
    if (!isMove || (input.wParam & (MK_MBUTTON | MK_RBUTTON)) != 0)
        InvalidateRect(painting_.value_or(CRect()));
}

void EditingView::OnPaint()
{
    // The paint of another view, dispatched during this one's, can dispatch this one's again.
    if (painting_) {
        unpainted_ = unpainted_ | GetPaintRect() | *painting_;
        return;
    }
    ShowGesture(false);
    Attempt([this] {
        const ScopedValue painting(painting_, GetPaintRect());
        DrawingView::OnPaint();
    });
    ShowGesture(true);
    // Snapping needs the list of what is in view, which the paint has made.
    if (std::exchange(hasMovedUnderPointer_, false) && pointer_ && pointer_->view == this)
        Attempt([this] { ShowPointer(pointer_->flags, pointer_->at); });
    InvalidateRect(std::exchange(unpainted_, {}));
    for (const MSG& input : std::exchange(heldBack_, {}))
        SendMessage(input.message, input.wParam, input.lParam);
}

void EditingView::OnDraw(CDC* dc)
{
    const CRect area = GetPaintRect();
    dc->FillSolidRect(area, settings_.look.BackColor);
    dc->SetBkMode(TRANSPARENT);
    // Each time, because making an ellipse switches the centres of all ellipses on.
    SetDrawSymbol(settings_.ShowsCentres());
    DrawGrid(*dc, ViewInfo(), settings_.grid, settings_.look.GridColor);

    CRect inView({}, ViewInfo().ClientSize);
    inView.InflateRect(kOverhangPixels, kOverhangPixels);
    const CVect box = ViewInfo().PaperUnder(inView).Box();
    CObjManage& store = drawing_.Store;
    // Set ahead, so that a change of size on the way can clear it again.
    const bool hasList = std::exchange(isListWhole_, true);
    if ((hasList || store.SetWndRgnList(&box, &drawing_.Layers, this) == 0) &&
        store.Draw(dc, this, &kOrigin) == 0)
        return;

    isListWhole_ = false;
    // The library drops the command that stops it, but the user still means it. Without a command
    // or a newer paint the list was refused, and trying again would never end.
    if (PutBackUndispatchedMessage() || GetUpdateRect())
        unpainted_ = unpainted_ | area;
}

void EditingView::SetGesture(const Gesture& gesture)
{
    ShowGesture(false);
    gesture_ = gesture;
    ShowGesture(true);
}

void EditingView::ShowGesture(bool show)
{
    if (std::exchange(isGestureShown_, show) == show || gesture_.kind == Gesture::kNone)
        return;
    CClientDC dc(this);
    XORmode(&dc);
    dc.SetBkMode(TRANSPARENT);
    dc.SelectStockObject(HOLLOW_BRUSH);
    dc.SelectObject(PenFor(kDrawPreview, 0));
    DrawGesture(dc);
}

void EditingView::DrawGesture(CDC& dc)
{
    if (gesture_.kind == Gesture::kSnap) {
        CRect mark(ViewInfo().PapToView(gesture_.to), CSize(1, 1));
        mark.InflateRect(kSnapMarkPixels, kSnapMarkPixels);
        dc.Rectangle(mark);
    } else if (gesture_.kind == Gesture::kRectangle) {
        MyRect(&dc, &ViewInfo(), &gesture_.from, &gesture_.to);
    } else if (gesture_.kind == Gesture::kDrag) {
        const CDPoint offset = gesture_.to - gesture_.from;
        drawing_.Selection().Draw(&dc, this, &offset, kDrawPreview, 1);
    }
}

}  // namespace host
