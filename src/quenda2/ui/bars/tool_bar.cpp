/*
 * Loads a tool bar and puts combos where some of its buttons were. `CreateComboOver` measures a
 * sample text, has `MakeGap` turn the button into a gap of that width, and passes the resulting
 * place on to `CreateComboAt`.
 */
#include "quenda2/ui/bars/tool_bar.h"

#include "platform/windows/list_controls.h"
#include "platform/windows/window_dc.h"

int CMyToolBar::MyCreate(CWnd* parent, UINT resourceId, const char* title, UINT id, DWORD style)
{
    if (!Create(parent, style, id) || !LoadToolBar(resourceId))
        return 0;
    SetWindowText(title);
    return 1;
}

CRect CMyToolBar::MakeGap(UINT id, int width)
{
    const int index = CommandToIndex(id);
    // The separator keeps `id`, by which `CreateComboAt` looks the place up again.
    SetButtonInfo(index, id, TBBS_SEPARATOR, width);
    CRect gap;
    GetItemRect(index, &gap);
    return gap;
}

int CMyToolBar::CreateComboAt(CComboBox& combo, UINT id, DWORD style, const CRect& rect)
{
    constexpr DWORD kCommonStyle = WS_VISIBLE | WS_VSCROLL | CBS_DISABLENOSCROLL | CBS_AUTOHSCROLL;
    return CommandToIndex(id) >= 0 && combo.Create(style | kCommonStyle, rect, this, id);
}

int CMyToolBar::CreateComboOver(CComboBox& combo, UINT id, DWORD style, const CString& sample)
{
    constexpr int kOpenLines = 4;
    constexpr int kListFrame = 8;
    const CSize text = CClientDC(this).GetTextExtent(sample);
    const CRect gap = MakeGap(id, text.cx);
    // The height covers the open list too: a gap of 22 and text of 16 give 22 + 4 * 16 + 8 = 94.
    const int bottom = gap.Height() + kOpenLines * text.cy + kListFrame;
    return CreateComboAt(combo, id, style, {gap.left, kComboTop, gap.right, bottom});
}
