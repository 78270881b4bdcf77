/*
 * Gives a window a device to draw on: the image of its canvas, held from `BeginDrawing` in the
 * constructor to `EndDrawing` in the destructor, or else a single pixel that serves for measuring.
 * The paint context runs through the same constructor with its own clip, then fills that with the
 * canvas's background.
 */
#include "platform/windows/window_dc.h"

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/private/canvas.h"

namespace {

CRect ClientArea(const CWnd* window)
{
    CRect area;
    if (window)
        window->GetClientRect(&area);
    return area;
}

}  // namespace

CClientDC::CClientDC(CWnd* window) : CClientDC(window, ClientArea(window)) {}

CClientDC::CClientDC(CWnd* window, const CRect& clip) : window_(window ? window->m_hWnd : nullptr)
{
    if (!window || !window->IsCreated())
        return;
    if (auto* canvas = WidgetOf<Canvas>(window))
        Attach(MakeImageDevice(canvas->BeginDrawing(), clip));
    else
        Attach(MakeImageDevice(std::make_shared<QImage>(1, 1, QImage::Format_RGB32)));
    SelectObject(&NativeWindow::Of(window)->GetFont());
}

CClientDC::~CClientDC()
{
    // Lets go of the device before `EndDrawing`, because it was made on the image that
    // `BeginDrawing` gave.
    Attach(nullptr);
    // By handle: a message dispatched during the drawing may have destroyed the window.
    if (auto* canvas = WidgetOf<Canvas>(CWnd::FromHandle(window_)))
        canvas->EndDrawing();
}

CPaintDC::CPaintDC(CWnd* window) : CClientDC(window, window->GetPaintRect())
{
    if (const auto* canvas = WidgetOf<Canvas>(window))
        FillSolidRect(window->GetPaintRect(), FromQColor(canvas->GetBackground()));
}
