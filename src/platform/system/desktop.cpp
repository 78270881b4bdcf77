/*
 * Merges this program's windows with those of the X display and acts on either kind through one
 * handle type. Foreign windows get a handle computed from their X id, so no table of them is
 * needed and the id can be read back from the handle. Own windows are looked up first wherever a
 * handle comes in.
 */
#include "platform/system/desktop.h"

#include <QGuiApplication>
#include <algorithm>

#include "platform/base/code_page.h"
#include "platform/system/private/x_display.h"
#include "platform/windows/private/native_window.h"

namespace {

// The handle of another program's window is odd and holds its X id.

HWND ForeignHandle(xcb_window_t id)
{
    // X id 5 becomes 5 * 2 + 1 = 11. Widening first keeps the top bit of the id from being shifted
    // out.
    return reinterpret_cast<HWND>(UINT_PTR{id} << 1 | 1);  // NOLINT(performance-no-int-to-ptr)
}

std::optional<xcb_window_t> ForeignId(HWND handle)
{
    const auto bits = reinterpret_cast<UINT_PTR>(handle);
    // 11 gives back 5; an even handle is no foreign window.
    return (bits & 1) != 0 ? std::optional(static_cast<xcb_window_t>(bits >> 1)) : std::nullopt;
}

/// Oldest first.
std::vector<const CWnd*> OwnWindows()
{
    std::vector<const CWnd*> windows;
    for (const NativeWindow* native : NativeWindow::All()) {
        if (native->GetWidget() && native->GetWidget()->isWindow())
            windows.push_back(&native->Owner());
    }
    return windows;
}

bool HasXId(const CWnd* window, xcb_window_t id)
{
    // On other Qt platforms the id is not an X id and could match by chance. `internalWinId` reads
    // the id without creating a native window.
    return QGuiApplication::platformName() == "xcb" && WidgetOf(window)->internalWinId() == id;
}

}  // namespace

std::vector<TopLevelWindow> GetTopLevelWindows()
{
    std::vector<const CWnd*> own = OwnWindows();
    std::vector<TopLevelWindow> windows;
    const XDisplay display;
    for (const xcb_window_t id : display.Windows()) {
        const auto ours =
            std::ranges::find_if(own, [&](const CWnd* one) { return HasXId(one, id); });
        if (ours == own.end()) {
            windows.push_back({ForeignHandle(id), CString(sjis::FromUtf8(display.Title(id)))});
        } else {
            windows.push_back({(*ours)->m_hWnd, (*ours)->GetWindowText()});
            // Taken out so that the loop below does not list the window a second time.
            own.erase(ours);
        }
    }
    // What is left is hidden or not on the X display.
    for (const CWnd* window : own)
        windows.push_back({window->m_hWnd, window->GetWindowText()});
    // The own windows added last thus come first, the newest leading, ahead of those found on the
    // display.
    std::ranges::reverse(windows);
    return windows;
}

HWND GetLastActivePopup(HWND window)
{
    CWnd* own = CWnd::FromHandle(window);
    return own ? CWnd::GetSafeOwner(own)->m_hWnd : window;
}

void SetForegroundWindow(HWND window)
{
    // A handle that is neither an own window nor odd is ignored.
    if (CWnd* own = CWnd::FromHandle(window))
        own->SetActiveWindow();
    else if (const std::optional<xcb_window_t> id = ForeignId(window))
        XDisplay().Activate(*id);
}
