#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/string.h"
#include "platform/windows/messages.h"

class NativeWindow;
struct DRAWITEMSTRUCT;

constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_GROUP = 0x00020000;  ///< The first control of a group of radio buttons.

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;

constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_CHILD = 5;

/// Whether the menu entry and the tool-bar button of a command can be chosen.
struct CCmdUI {
    UINT m_nID = 0;
    bool enabled = true;

    void Enable(BOOL on) { enabled = on != FALSE; }
};

/// A window. Messages reach it through `WindowProc`, which calls the virtual handler of each.
///
/// It works from its construction: it answers and queues messages, has a parent, a size and a
/// text, and becomes invalid, all without a display. A `Create` of a derived class adds the native
/// window that the user sees. No window owns another's object.
class PLATFORM_API CWnd : public CObject {
public:
    DECLARE_DYNAMIC(CWnd)

    CWnd();
    ~CWnd() override;

    /// Never null, and the same for the object's whole life.
    HWND const m_hWnd;
    HWND GetSafeHwnd() const { return m_hWnd; }
    /// Null when the handle names no living window of this process.
    static CWnd* FromHandle(HWND handle);

    /// Whether it has a native window.
    bool IsCreated() const;
    /// Sends WM_DESTROY, destroys the children, drops the native window and the waiting messages,
    /// and leaves the parent. The object can be created again.
    virtual BOOL DestroyWindow();

    /// A direct call of `WindowProc`.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return WindowProc(message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    /// A menu entry or button was chosen (`code` 0), or control `id` notifies `code`. Returns
    /// whether it was handled.
    virtual BOOL OnCommand(UINT /*id*/, UINT /*code*/) { return FALSE; }
    /// Asked before a command is offered to the user, and again before it is carried out.
    virtual void OnUpdateCommand(CCmdUI& /*command*/) {}

    /// The parent of a child window, the owner of a dialog.
    CWnd* GetParent() const { return parent_; }
    /// Makes a window that has no native one the last child of `parent`, which may be null.
    void SetParent(CWnd* parent);
    /// `GW_CHILD`: the topmost child. `GW_HWNDNEXT`: the sibling below. Null when there is none.
    CWnd* GetWindow(UINT relation) const;
    void BringWindowToTop();
    CWnd* GetDlgItem(int id) const;
    /// The child at a point of the client area, else this window; null outside it.
    CWnd* ChildWindowFromPoint(CPoint point);
    /// The top-level window that holds `window`, or the main window for null; or the dialog last
    /// opened over that.
    static CWnd* GetSafeOwner(CWnd* window = nullptr);
    /// Takes the place of the control `id` of a dialog, so that this object handles its messages.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    DWORD GetStyle() const { return style_; }
    CString GetWindowText() const;
    void SetWindowText(const CString& text);
    void SetDlgItemText(int id, const CString& text) const;
    BOOL IsWindowEnabled() const { return (style_ & WS_DISABLED) == 0; }
    /// Returns whether it was disabled.
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowVisible() const;
    void ShowWindow(int command);
    /// Gives its top-level window the keys. One that has just been shown first waits, a moment at
    /// most, for the display to show it, since the keys that come before that would be lost.
    void SetActiveWindow();
    void SetFocus();
    /// Directs all mouse messages here until `ReleaseCapture`.
    void SetCapture();
    static CWnd* GetCapture();

    void GetClientRect(CRect* rect) const;
    /// In screen pixels.
    void GetWindowRect(CRect* rect) const;
    /// In the parent's client pixels; for a top-level window in the screen's.
    void MoveWindow(const CRect& rect);
    void ClientToScreen(CPoint* point) const;
    void ScreenToClient(CPoint* point) const;

    void Invalidate() { InvalidateRect(nullptr); }
    /// Null is the whole client area. What is painted again is always erased first.
    void InvalidateRect(const CRect* rect);
    void InvalidateRect(const CRect& rect) { InvalidateRect(&rect); }
    /// Whether it is invalid. `rect`, when given, receives the box round the invalid area.
    BOOL GetUpdateRect(CRect* rect = nullptr) const;
    /// Forgets the invalid area.
    void Validate();
    /// Paints now if it is invalid. The window is valid again before its handler runs.
    void UpdateWindow();
    /// The area that the running paint is for.
    const CRect& GetPaintRect() const { return paintRect_; }

protected:
    /// Calls the message's handler. An override answers its own messages and passes the rest on.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual void OnDestroy() {}
    virtual void OnClose() { DestroyWindow(); }
    virtual void OnPaint() {}
    virtual void OnSize(CSize /*client*/) {}
    virtual void OnShowWindow(BOOL /*show*/, UINT /*status*/) {}
    virtual void OnMouseMove(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnLButtonUp(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnRButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnMButtonDown(UINT /*flags*/, CPoint /*point*/) {}
    virtual void OnMouseWheel(UINT /*flags*/, int /*delta*/, CPoint /*point*/) {}

    /// A control sees its own notification before its parent does. TRUE keeps it from the parent.
    virtual BOOL OnReflectedCommand(UINT /*code*/) { return FALSE; }
    /// The owner-drawn control `id` is to be drawn. By default its own `DrawItem` does that.
    virtual void OnDrawItem(int id, DRAWITEMSTRUCT* item);
    virtual void DrawItem(DRAWITEMSTRUCT* /*item*/) {}

private:
    friend class NativeWindow;

    bool IsTopLevel() const { return !parent_ || (style_ & WS_POPUP) != 0; }
    BOOL RouteCommand(WPARAM wParam, LPARAM lParam);
    void Dismantle();

    std::unique_ptr<NativeWindow> native_;
    CWnd* parent_ = nullptr;
    std::vector<CWnd*> children_;  ///< From the top down; the dialogs that it owns too.
    int id_ = 0;
    DWORD style_ = 0;
    CString text_;  ///< While there is no native window.
    CRect rect_;    ///< Likewise.
    std::optional<CRect> invalidRect_;
    CRect paintRect_;
};

PLATFORM_API void ReleaseCapture();

constexpr int SM_CYSCREEN = 1;

/// The height of the desktop in pixels for `SM_CYSCREEN`, else 0.
PLATFORM_API int GetSystemMetrics(int index);
