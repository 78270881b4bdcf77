// The members of CWnd that show on the screen. Each has a way without a native window too.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <algorithm>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/private/canvas.h"
#include "platform/windows/private/message_loop.h"

namespace {

DWORD WithFlag(DWORD style, DWORD flag, bool on)
{
    return on ? style | flag : style & ~flag;
}

/// The top left corner of the client area on the screen.
CSize ClientOrigin(const CWnd& window)
{
    if (window.IsCreated()) {
        const QPoint origin = NativeWindow::Of(&window)->GetClient()->mapToGlobal(QPoint());
        return {origin.x(), origin.y()};
    }
    // Without a native window the client area is the whole rectangle. `GetWindowRect` calls this
    // function for the parent in turn, so offsets add up: a child at (10, 20) in a top-level
    // window at (100, 100) starts at (110, 120).
    CRect rect;
    window.GetWindowRect(&rect);
    return rect.TopLeft() - CPoint();
}

/// The toolkit gives a window the keys only once the display has told it that the window is shown;
/// until then they go to another window, or to none. A caller that goes on to long work without
/// dispatching would leave them there all that time, so this waits for the display, a moment at
/// most. Input that comes meanwhile stays queued, in its order.
void AwaitShowing(const QWidget& window)
{
    constexpr int kLongestWaitMilliseconds = 500;
    const QWindow* shown = window.windowHandle();
    QElapsedTimer waited;
    waited.start();
    // The wait ends when the window is exposed or hidden, or when the time is up. A widget without
    // a window handle is not waited for.
    while (shown && window.isVisible() && !shown->isExposed() &&
           waited.elapsed() < kLongestWaitMilliseconds) {
        // Timers, paints and posted events are still delivered, so handlers can run before
        // `SetActiveWindow` returns.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::ExcludeSocketNotifiers);
        QThread::msleep(1);
    }
}

void RepaintWidget(QWidget& widget)
{
    widget.update();
    // A scroll area shows its contents in a separate viewport widget, which an update of the area
    // itself does not repaint.
    if (const auto* area = qobject_cast<QAbstractScrollArea*>(&widget))
        area->viewport()->update();
}

}  // namespace

CString CWnd::GetWindowText() const
{
    return IsCreated() ? FromQString(native_->GetText()) : text_;
}

void CWnd::SetWindowText(const CString& text)
{
    if (IsCreated())
        native_->SetText(ToQString(text));
    else
        text_ = text;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    const BOOL wasDisabled = !IsWindowEnabled();
    style_ = WithFlag(style_, WS_DISABLED, !enable);
    if (QWidget* widget = WidgetOf(this))
        widget->setEnabled(enable);
    return wasDisabled;
}

BOOL CWnd::IsWindowVisible() const
{
    // The two ways differ for a child of a hidden window: Qt counts its ancestors and says no,
    // while the style flag tells only of the window itself.
    const QWidget* widget = WidgetOf(this);
    return widget ? widget->isVisible() : (style_ & WS_VISIBLE) != 0;
}

void CWnd::ShowWindow(int command)
{
    const bool show = command != SW_HIDE;
    // WM_SHOWWINDOW is sent only when the flag changes, so showing a window twice sends it once.
    // The handler runs before the native window is shown or hidden.
    const DWORD before = std::exchange(style_, WithFlag(style_, WS_VISIBLE, show));
    if (style_ != before)
        SendMessage(WM_SHOWWINDOW, show);
    // Looked up after the message, since its handler may have destroyed the native window.
    QWidget* widget = WidgetOf(this);
    if (!widget)
        return;
    if (show && IsTopLevel())
        KeepAbove(*widget, parent_);
    if (command == SW_SHOWMAXIMIZED)
        widget->showMaximized();
    else
        widget->setVisible(show);
}

void CWnd::BringWindowToTop()
{
    if (parent_) {
        // Moves this window to the front and keeps the order of the rest: raising C in A, B, C
        // gives C, A, B.
        const auto self = std::ranges::find(parent_->children_, this);
        std::rotate(parent_->children_.begin(), self, self + 1);
    }
    if (QWidget* widget = WidgetOf(this))
        widget->raise();
}

void CWnd::SetActiveWindow()
{
    if (QWidget* widget = WidgetOf(this)) {
        widget->window()->raise();
        widget->window()->activateWindow();
        AwaitShowing(*widget->window());
    }
}

void CWnd::SetFocus()
{
    if (QWidget* widget = WidgetOf(this))
        widget->setFocus();
}

// The result starts at (0, 0). Without a native window there is no border to subtract, so it has
// the full stored size.
void CWnd::GetClientRect(CRect* rect) const
{
    *rect = IsCreated() ? FromQRect(native_->GetClient()->rect()) : CRect({}, rect_.Size());
}

void CWnd::GetWindowRect(CRect* rect) const
{
    // For a top-level window this includes the title bar and borders; a child's corner is mapped
    // to the screen.
    if (const QWidget* widget = WidgetOf(this)) {
        *rect =
            FromQRect(widget->isWindow() ? widget->frameGeometry()
                                         : QRect(widget->mapToGlobal(QPoint()), widget->size()));
    } else {
        *rect = {rect_.TopLeft() + (IsTopLevel() ? CSize() : ClientOrigin(*parent_)), rect_.Size()};
    }
}

void CWnd::MoveWindow(const CRect& rect)
{
    if (QWidget* widget = WidgetOf(this)) {
        // `rect` includes the frame, but `resize` takes the size without it. With a frame that
        // adds 8 by 30, a `rect` of 200 by 100 resizes the widget to 192 by 70. For a child the
        // difference is zero.
        const QSize frame = widget->frameSize() - widget->size();
        widget->move(rect.left, rect.top);
        widget->resize(ToQRect(rect).size() - frame);
    } else if (std::exchange(rect_, rect).Size() != rect.Size()) {
        // Sent only when the size differs, not for a mere move. The new rectangle is already
        // stored, so the handler can ask for it.
        SendMessage(WM_SIZE, 0, PackPoint({rect.Width(), rect.Height()}));
    }
}

void CWnd::ClientToScreen(CPoint* point) const
{
    *point = *point + ClientOrigin(*this);
}

void CWnd::ScreenToClient(CPoint* point) const
{
    *point = *point - ClientOrigin(*this);
}

CWnd* CWnd::ChildWindowFromPoint(CPoint point)
{
    CRect rect;
    GetClientRect(&rect);
    if (!rect.PtInRect(point))
        return nullptr;
    // Children are compared in screen pixels, from the top down, so the upper of two overlapping
    // ones wins. Hidden and disabled children count too, but owned dialogs do not.
    ClientToScreen(&point);
    for (CWnd* child = GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        child->GetWindowRect(&rect);
        if (rect.PtInRect(point))
            return child;
    }
    return this;
}

void CWnd::InvalidateRect(const CRect* rect)
{
    if (rect && rect->IsRectEmpty())
        return;
    // Native controls other than a `Canvas` are repainted by Qt and keep no invalid area here, so
    // `GetUpdateRect` and `UpdateWindow` find nothing for them.
    if (IsCreated() && !WidgetOf<Canvas>(this)) {
        RepaintWidget(*native_->GetWidget());
        return;
    }
    CRect client;
    GetClientRect(&client);
    // A paint is queued only on the change from valid to invalid; later calls just widen the box.
    // Areas (0, 0, 10, 10) and (20, 20, 30, 30) become (0, 0, 30, 30).
    if (!invalidRect_)
        QueuePaint(m_hWnd);
    invalidRect_ = invalidRect_.value_or(CRect()) | (rect ? *rect : client);
}

BOOL CWnd::GetUpdateRect(CRect* rect) const
{
    if (rect)
        *rect = invalidRect_.value_or(CRect());
    return invalidRect_.has_value();
}

void CWnd::Validate()
{
    if (std::exchange(invalidRect_, std::nullopt))
        CancelPaint(m_hWnd);
}

void CWnd::UpdateWindow()
{
    if (!invalidRect_)
        return;
    CRect client;
    GetClientRect(&client);
    // The area is saved before `Validate` forgets it. Because that happens before WM_PAINT, a
    // handler that invalidates the window again queues a new paint instead of having its request
    // wiped out afterwards.
    paintRect_ = IsCreated() ? *invalidRect_ & client : *invalidRect_;
    Validate();
    SendMessage(WM_PAINT);
}

int GetSystemMetrics(int index)
{
    // Qt knows no screen until an application object exists, so this call comes first. The virtual
    // geometry spans all joined screens: two of 1080 pixels, one above the other, give 2160.
    QtApplication();
    return index == SM_CYSCREEN ? QGuiApplication::primaryScreen()->virtualGeometry().height() : 0;
}
