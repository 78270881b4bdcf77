#include "platform/windows/private/canvas.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/windows/private/input.h"
#include "platform/windows/private/message_loop.h"

namespace {

/// How often a long drawing is shown while it grows.
constexpr int kRefreshMilliseconds = 100;

}  // namespace

Canvas::Canvas(NativeWindow& native) : native_(native)
{
    refresh_.setInterval(kRefreshMilliseconds);
    connect(&refresh_, &QTimer::timeout, this, [this] { update(); });
}

std::shared_ptr<QImage> Canvas::BeginDrawing()
{
    if (!image_ || image_->size() != size()) {
        auto resized = std::make_shared<QImage>(size(), QImage::Format_RGB32);
        resized->fill(GetBackground());
        if (image_ && !resized->isNull())
            QPainter(resized.get()).drawImage(0, 0, *image_);
        image_ = std::move(resized);
    }
    if (openContexts_++ == 0)
        refresh_.start();
    return image_;
}

void Canvas::EndDrawing()
{
    if (openContexts_ > 0 && --openContexts_ == 0)
        refresh_.stop();
    update();
}

bool Canvas::event(QEvent* event)
{
    switch (event->type()) {
        case QEvent::Resize:
            Window().SendMessage(WM_SIZE, 0, PackPoint({width(), height()}));
            Window().Invalidate();
            break;
        case QEvent::Show: Window().Invalidate(); break;
        case QEvent::FocusOut: ReleaseAllKeys(); break;
        default: break;
    }
    if (const auto msg = isEnabled() ? TranslateInput(*event, Window()) : std::nullopt) {
        QueueMessage(*msg);
        return true;
    }
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_)
        painter.drawImage(event->rect(), *image_, event->rect());
    if (outlined_) {
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
