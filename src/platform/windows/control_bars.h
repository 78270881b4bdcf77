#pragma once

#include <initializer_list>

#include "platform/windows/window.h"

constexpr DWORD CBRS_TOP = 0x2000;
constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;

constexpr UINT TBBS_SEPARATOR = 1;

/// A row of buttons docked at the top of a frame. Controls may be created on it, usually over a
/// separator; their notifications go on to the frame.
class PLATFORM_API CToolBar : public CWnd {
public:
    /// `parent` is a created frame.
    BOOL Create(CWnd* parent, DWORD style, UINT id);
    /// Replaces the buttons by those of a tool bar of the resource chain.
    BOOL LoadToolBar(UINT resourceId);

    /// -1 when no item has the command.
    int CommandToIndex(UINT command) const;
    /// With `TBBS_SEPARATOR`, turns an item into a gap of `width` pixels that `command` finds.
    void SetButtonInfo(int index, UINT command, UINT style, int width);
    /// Empty for an index that is not there.
    void GetItemRect(int index, CRect* rect) const;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

/// A row of text panes at the bottom of a frame.
class PLATFORM_API CStatusBar : public CWnd {
public:
    /// `parent` is a created frame. The bar starts with one pane, which takes the free room.
    BOOL Create(CWnd* parent);
    /// Adds panes of these widths in pixels.
    void AddPanes(std::initializer_list<int> widths);

    void SetPaneText(int index, const CString& text);
    CString GetPaneText(int index) const;
    /// Empty for an index that is not there.
    void GetItemRect(int index, CRect* rect) const;
};
