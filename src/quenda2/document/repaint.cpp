/*
 * Finds the area that the selected objects cover and invalidates it in the current view; an empty
 * area is passed over.
 */
#include "quenda2/document/repaint.h"

#include "platform/windows/window.h"
#include "quenda2/core/host_link/current_view.h"

CRect AreaToRedraw(int redraw, const CMyObList& list, int level)
{
    return redraw == 1 ? list.GetInvalidateArea(kSetSelected, level) : CRect();
}

void Repaint(const CRect& area)
{
    if (CWnd* view = _GetCurrentView(); view && !area.IsRectEmpty())
        view->InvalidateRect(area);
}
