#pragma once

#include "platform/base/device_geometry.h"
#include "platform/base/types.h"

/// Names a window. It is compared and handed on, never dereferenced.
using HWND = struct WindowHandle*;

/// A message for a window, as the queue holds it.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;  ///< lParam: the client's size, as a point.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_SHOWWINDOW = 0x0018;  ///< wParam: whether it is being shown.
/// wParam: the id in the low word, a control's notification in the high word. lParam: the
/// control's handle, or 0 for a menu entry or tool-bar button.
constexpr UINT WM_COMMAND = 0x0111;

// wParam: the MK_ flags; lParam: the point in client pixels.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
/// The high word of wParam is the turn: `WHEEL_DELTA` a notch, positive away from the user.
constexpr UINT WM_MOUSEWHEEL = 0x020A;

/// The first number of the messages that programs define.
constexpr UINT WM_USER = 0x0400;

constexpr UINT MK_LBUTTON = 0x01;
constexpr UINT MK_RBUTTON = 0x02;
constexpr UINT MK_SHIFT = 0x04;
constexpr UINT MK_CONTROL = 0x08;
constexpr UINT MK_MBUTTON = 0x10;

constexpr int WHEEL_DELTA = 120;

// The commands of the standard buttons, and the results of dialogs and message boxes.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

/// Each coordinate takes 16 bits.
constexpr LPARAM PackPoint(CPoint point)
{
    return MAKELONG(point.x, point.y);
}

constexpr CPoint UnpackPoint(LPARAM packed)
{
    const auto bits = static_cast<DWORD_PTR>(packed);
    return {static_cast<short>(LOWORD(bits)), static_cast<short>(HIWORD(bits))};
}
