#pragma once

#include "platform/windows/owner_draw.h"
#include "platform/windows/window.h"

// The simple controls. They come from a dialog's template, and `DDX_Control` or `SubclassDlgItem`
// binds an object to one. An object that is not bound takes every call and does nothing.

constexpr DWORD BS_DEFPUSHBUTTON = 0x1;
constexpr DWORD BS_OWNERDRAW = 0x2;

constexpr DWORD SS_CENTER = 0x1;
constexpr DWORD SS_RIGHT = 0x2;

/// A button's only notification.
constexpr UINT BN_CLICKED = 0;

/// A label, a frame or a group box.
class PLATFORM_API CStatic : public CWnd {};

/// A push button, a check box or a radio button. An owner-drawn one overrides `DrawItem`.
class PLATFORM_API CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int checked);

protected:
    // A press that is sent to the button pushes it; the release over it then clicks it.
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    HWND previousCapture_ = nullptr;
};

/// A line of text.
class PLATFORM_API CEdit : public CWnd {
public:
    /// Selects the characters from `first` up to `end`; an `end` of -1 is the end of the text.
    void SetSel(int first, int end);
};

/// A horizontal slider.
class PLATFORM_API CSliderCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    /// Marks a stretch of the range.
    void SetSelection(int lower, int upper);
    void SetTicFreq(int interval);
    int GetPos() const;
    void SetPos(int position);
};
