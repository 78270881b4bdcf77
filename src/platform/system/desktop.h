#pragma once

#include <vector>

#include "platform/base/string.h"
#include "platform/windows/messages.h"

/// A window of this program or of another, with its title in code page 932.
struct TopLevelWindow {
    HWND handle;
    CString title;
};

/// The top-level windows of this program and of all others on the X display, from the top down.
PLATFORM_API std::vector<TopLevelWindow> GetTopLevelWindows();

/// The dialog last opened over the window, else the window itself. For another program's window it
/// is always the latter: the window manager raises the dialogs along with it.
PLATFORM_API HWND GetLastActivePopup(HWND window);

/// Raises the window and asks for it to get the keyboard.
PLATFORM_API void SetForegroundWindow(HWND window);
