/*
 * Gives a view its native canvas inside a frame and turns paint messages into `OnDraw` calls. A
 * view that is destroyed first takes itself off its document.
 */
#include "platform/windows/view.h"

#include <QMainWindow>
#include <QMdiSubWindow>

#include "platform/windows/document.h"
#include "platform/windows/private/canvas.h"
#include "platform/windows/window_dc.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

CView::~CView()
{
    if (document_)
        document_->RemoveView(this);
}

BOOL CView::Create(CWnd* frame)
{
    if (IsCreated() || !frame || !frame->IsCreated())
        return FALSE;
    auto& canvas = NativeWindow::Create<Canvas>(*this, frame, 0, WS_CHILD);
    canvas.setBackgroundRole(QPalette::Base);
    canvas.setAutoFillBackground(true);
    canvas.setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    canvas.setMouseTracking(true);
    if (auto* child = WidgetOf<QMdiSubWindow>(frame))
        child->setWidget(&canvas);
    else if (auto* main = WidgetOf<QMainWindow>(frame))
        main->setCentralWidget(&canvas);
    BringWindowToTop();
    ShowWindow(SW_SHOW);
    SetFocus();
    return TRUE;
}

void CView::OnPaint()
{
    // A view can be sent WM_PAINT without having a native window; nothing is drawn then.
    if (!IsCreated() || GetPaintRect().IsRectEmpty())
        return;
    CPaintDC dc(this);
    OnDraw(&dc);
}
