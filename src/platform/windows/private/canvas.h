#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/windows/private/native_window.h"

/// A widget that its window draws itself. The drawing goes into an image, which Qt only copies to
/// the screen, so it can be done at any time. Mouse input is posted to the window as messages.
class Canvas : public QWidget {
public:
    explicit Canvas(NativeWindow& native);

    /// The image, of the widget's size. Until `EndDrawing` the screen follows it now and then.
    std::shared_ptr<QImage> BeginDrawing();
    void EndDrawing();
    QColor GetBackground() const { return palette().color(backgroundRole()); }

    void ShowOutline() { outlined_ = true; }

protected:
    CWnd& Window() const { return native_.Owner(); }

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    NativeWindow& native_;
    std::shared_ptr<QImage> image_;  ///< Null until something is drawn.
    int openContexts_ = 0;
    bool outlined_ = false;
    QTimer refresh_;
};
