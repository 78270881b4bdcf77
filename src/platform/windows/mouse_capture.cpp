#include <QApplication>
#include <QWindow>

#include "platform/windows/message_queue.h"
#include "platform/windows/private/input.h"
#include "platform/windows/private/native_window.h"

namespace {

/// Hands the mouse events of all widgets to the window that holds the capture.
class MouseCapture : public QObject {
public:
    explicit MouseCapture(QWidget& topLevel) : QObject(qApp), topLevel_(&topLevel)
    {
        qApp->installEventFilter(this);
        GrabPointer(true);
    }
    ~MouseCapture() override { GrabPointer(false); }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // A window can grab the pointer only once it is on the screen.
        if (event->type() == QEvent::Expose && topLevel_ && receiver == topLevel_->windowHandle())
            GrabPointer(true);
        const CWnd* window = CWnd::GetCapture();
        if (!window || !receiver->isWidgetType() || !event->isPointerEvent())
            return false;
        const std::optional<MSG> msg = TranslateInput(*event, *window);
        if (!msg)
            return false;
        event->accept();
        // At once: the handler may move the capture before the next event.
        DispatchMessage(&*msg);
        return true;
    }

private:
    void GrabPointer(bool grab) const
    {
        const bool onDesktop = QGuiApplication::platformName() == "xcb";
        if (QWindow* window = topLevel_ && onDesktop ? topLevel_->windowHandle() : nullptr)
            window->setMouseGrabEnabled(grab);
    }

    QPointer<QWidget> topLevel_;
};

CWnd* holder = nullptr;
MouseCapture* capture = nullptr;

}  // namespace

void CWnd::SetCapture()
{
    ReleaseCapture();
    holder = this;
    if (const QWidget* widget = WidgetOf(this))
        capture = new MouseCapture(*widget->window());
}

CWnd* CWnd::GetCapture()
{
    return holder;
}

void ReleaseCapture()
{
    holder = nullptr;
    delete std::exchange(capture, nullptr);
}
