/*
 * Holds the side of a window that needs no display: its handle, its place among parent and
 * children, the dispatch of messages and the teardown. A map from handles to living windows,
 * entered in the constructor and left in the destructor, turns the handle in a message back into
 * an object or null. Owned dialogs share the child list with real children, and searches tell them
 * apart by `WS_POPUP`. `parent_` and the parent's `children_` must always change together.
 */
#include "platform/windows/window.h"

#include <algorithm>
#include <unordered_map>

#include "platform/windows/application.h"
#include "platform/windows/private/lasting.h"
#include "platform/windows/private/message_loop.h"
#include "platform/windows/private/native_window.h"

IMPLEMENT_DYNAMIC(CWnd, CObject)

namespace {

std::unordered_map<HWND, CWnd*>& LivingWindows()
{
    return Lasting<std::unordered_map<HWND, CWnd*>>();
}

/// Handles are never used twice. They are even; the odd ones name other programs' windows.
HWND NewHandle()
{
    // The first handle is 2, so none is null.
    static UINT_PTR last = 0;
    return reinterpret_cast<HWND>(last += 2);  // NOLINT(performance-no-int-to-ptr)
}

bool IsDialog(const CWnd* window)
{
    return (window->GetStyle() & WS_POPUP) != 0;
}

}  // namespace

CWnd::CWnd() : m_hWnd(NewHandle())
{
    LivingWindows().emplace(m_hWnd, this);
}

CWnd::~CWnd()
{
    // `DestroyWindow` is not used here: the derived part is already gone, so WM_DESTROY could no
    // longer reach its handlers. The handle stays in the map until the teardown is over.
    Dismantle();
    LivingWindows().erase(m_hWnd);
}

CWnd* CWnd::FromHandle(HWND handle)
{
    const auto found = LivingWindows().find(handle);
    return found == LivingWindows().end() ? nullptr : found->second;
}

bool CWnd::IsCreated() const
{
    return native_ && native_->GetWidget();
}

BOOL CWnd::DestroyWindow()
{
    SendMessage(WM_DESTROY);
    Dismantle();
    return TRUE;
}

void CWnd::Dismantle()
{
    // Each destroyed child takes itself out of `children_`, so the loop looks at the back afresh
    // instead of iterating. A child that stays is detached, which guarantees that the loop moves
    // on.
    while (!children_.empty()) {
        CWnd* child = children_.back();
        child->DestroyWindow();
        // An override may have refused.
        if (!children_.empty() && children_.back() == child)
            child->SetParent(nullptr);
    }
    if (GetCapture() == this)
        ReleaseCapture();
    SetParent(nullptr);
    native_.reset();
    style_ = 0;
    Validate();
    // This comes after the children and the native window are gone, so messages posted here during
    // those steps are dropped too.
    CancelMessages(m_hWnd);
    if (AfxGetMainWnd() == this)
        AfxGetApp()->m_pMainWnd = nullptr;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QueueMessage({m_hWnd, message, wParam, lParam});
    return TRUE;
}

void CWnd::SetParent(CWnd* parent)
{
    if (parent_)
        std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
}

CWnd* CWnd::GetWindow(UINT relation) const
{
    const CWnd* holder = relation == GW_CHILD ? this : parent_;
    if (!holder)
        return nullptr;
    const std::vector<CWnd*>& row = holder->children_;
    // A window with a parent is in that parent's list, so `find` succeeds and the step past it is
    // valid. In a row of A, a dialog and B, the window after A is B.
    const auto start = relation == GW_CHILD ? row.begin() : std::ranges::find(row, this) + 1;
    const auto found = std::find_if_not(start, row.end(), IsDialog);
    return found == row.end() ? nullptr : *found;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    const auto found = std::ranges::find_if(
        children_, [&](const CWnd* child) { return child->id_ == id && !IsDialog(child); });
    return found == children_.end() ? nullptr : *found;
}

void CWnd::SetDlgItemText(int id, const CString& text) const
{
    if (CWnd* control = GetDlgItem(id))
        control->SetWindowText(text);
}

CWnd* CWnd::GetSafeOwner(CWnd* window)
{
    CWnd* owner = window ? window : AfxGetMainWnd();
    if (!owner)
        return nullptr;
    while (!owner->IsTopLevel())
        owner = owner->parent_;
    // New children are appended, so the search from the back meets the last opened dialog first.
    // It repeats for dialogs over dialogs: if the main window owns A and A owns B, both visible,
    // the result is B.
    for (;;) {
        const auto popup = std::find_if(
            owner->children_.rbegin(), owner->children_.rend(),
            [](const CWnd* child) { return IsDialog(child) && child->IsWindowVisible(); });
        if (popup == owner->children_.rend())
            return owner;
        owner = *popup;
    }
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    CWnd* control = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
    if (!control || !control->IsCreated() || IsCreated())
        return FALSE;
    // This object leaves its old parent first, or it could end up in the dialog's list twice. It
    // then takes the control's own slot, which keeps the order of the children.
    SetParent(nullptr);
    *std::ranges::find(parent->children_, control) = this;
    parent_ = std::exchange(control->parent_, nullptr);
    id_ = control->id_;
    style_ = control->style_;
    native_ = std::move(control->native_);
    // The native window now reports to this object. The old control is left with neither parent
    // nor native window, so its destruction does not disturb the dialog.
    native_->owner_ = this;
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const UINT word = LOWORD(wParam);
    const CPoint point = UnpackPoint(lParam);
    switch (message) {
        case WM_COMMAND: return RouteCommand(wParam, lParam);
        case WM_DESTROY: OnDestroy(); break;
        case WM_CLOSE: OnClose(); break;
        case WM_PAINT: OnPaint(); break;
        case WM_SIZE: OnSize({point.x, point.y}); break;
        case WM_SHOWWINDOW: OnShowWindow(word != 0, 0); break;
        case WM_MOUSEMOVE: OnMouseMove(word, point); break;
        case WM_LBUTTONDOWN: OnLButtonDown(word, point); break;
        case WM_LBUTTONUP: OnLButtonUp(word, point); break;
        case WM_RBUTTONDOWN: OnRButtonDown(word, point); break;
        case WM_MBUTTONDOWN: OnMButtonDown(word, point); break;
        // `HIWORD` is unsigned, and the cast brings back the sign: 0xFF88 becomes -120.
        case WM_MOUSEWHEEL: OnMouseWheel(word, static_cast<short>(HIWORD(wParam)), point); break;
        default: break;
    }
    return 0;
}

// A living control's handle in `lParam` marks a notification, which goes to the control and then
// to `OnCommand` without a check of the enabled state. A menu entry or button passes 0, which no
// window has as its handle.
BOOL CWnd::RouteCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (CWnd* control = FromHandle(reinterpret_cast<HWND>(lParam)))
        return control->OnReflectedCommand(code) || OnCommand(id, code);

    // The command may have been disabled since it was posted.
    CCmdUI state;
    state.m_nID = id;
    OnUpdateCommand(state);
    return state.enabled && OnCommand(id, code);
}

void CWnd::OnDrawItem(int id, DRAWITEMSTRUCT* item)
{
    if (CWnd* control = GetDlgItem(id))
        control->DrawItem(item);
}
