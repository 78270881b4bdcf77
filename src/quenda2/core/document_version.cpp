/*
 * Asks the current view by message at each call, with a static member of CStroke as the fallback.
 */
#include "quenda2/core/document_version.h"

#include "platform/windows/window.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/stroke.h"

int CurrentDocumentVersion()
{
    CWnd* view = _GetCurrentView();
    return view ? static_cast<int>(view->SendMessage(WM_GETVERSION))
                : CStroke::current_version_use_for_ocx;
}
