#pragma once

#include "platform/windows/control_bars.h"
#include "quenda2/export.h"

class CComboBox;

/// A tool bar of the host's frame. Its combos notify that frame.
class QUENDA2_API CMyToolBar : public CToolBar {
public:
    /// Creates the bar with the buttons of the host's resource `resourceId`. Returns 0 on failure.
    int MyCreate(CWnd* parent, UINT resourceId, const char* title, UINT id, DWORD style);

protected:
    /// Turns the button `id` into a gap of `width` pixels, and returns where it lies.
    CRect MakeGap(UINT id, int width);
    /// Creates `combo` with a style in the rectangle that it fills when it is open.
    int CreateComboAt(CComboBox& combo, UINT id, DWORD style, const CRect& rect);
    /// Creates `combo` in place of the button `id`, as wide as the text `sample`.
    int CreateComboOver(CComboBox& combo, UINT id, DWORD style, const CString& sample);

    static constexpr int kComboTop = 4;
};
