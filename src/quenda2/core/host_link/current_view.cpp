#include "quenda2/core/host_link/current_view.h"

#include "platform/windows/application.h"
#include "platform/windows/document.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/view.h"

namespace {

CView* FirstViewOfFirstDocument()
{
    const CWinApp* application = AfxGetApp();
    POSITION at = application ? application->GetFirstDocTemplatePosition() : nullptr;
    if (!at)
        return nullptr;
    const CDocTemplate* docTemplate = application->GetNextDocTemplate(at);
    at = docTemplate->GetFirstDocPosition();
    if (!at)
        return nullptr;
    const CDocument* document = docTemplate->GetNextDoc(at);
    at = document->GetFirstViewPosition();
    return at ? document->GetNextView(at) : nullptr;
}

template <class Answer>
Answer* Ask(CWnd* view, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    return view ? reinterpret_cast<Answer*>(view->SendMessage(message, wParam, lParam)) : nullptr;
}

}  // namespace

CWnd* _GetMDIChildView()
{
    CWnd* main = AfxGetMainWnd();
    if (!main || !main->IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)))
        return nullptr;
    const CWnd* frame = static_cast<CMDIFrameWnd*>(main)->GetMDIClient()->GetWindow(GW_CHILD);
    return frame ? frame->GetWindow(GW_CHILD) : nullptr;
}

CWnd* _GetCurrentView()
{
    CWnd* view = _GetMDIChildView();
    return view ? view : FirstViewOfFirstDocument();
}

CViewInfo* ViewInfoOf(CWnd* view)
{
    return Ask<CViewInfo>(view, WM_GETVIEWINFO);
}

CLayerActivation* LayersOf(CWnd* view)
{
    return Ask<CLayerActivation>(view, WM_GETLAYERACT);
}

CLTypeArray* LineTypesOf(CWnd* view)
{
    return Ask<CLTypeArray>(view, WM_GETLTYPEARRAY);
}

CPen* PenOf(CWnd* view, int mode, int lineType)
{
    return Ask<CPen>(view, WM_GETPEN, static_cast<WPARAM>(mode), lineType);
}
