/*
 * Builds dialogs from templates and runs them modal or modeless. Both ways go through
 * `CreateIndirect`, which makes the window, then its controls, and then calls `OnInitDialog`.
 * Enter, Escape and the close box are sent on as window messages, so that overrides of `OnOK`,
 * `OnCancel` and `OnClose` have their say. `EndDialog` stores `result_`, which is what the loop in
 * `DoModal` waits for.
 */
#include "platform/windows/dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QScreen>

#include "platform/base/code_page.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/controls.h"
#include "platform/windows/data_exchange.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/private/canvas.h"
#include "platform/windows/private/control_widgets.h"
#include "platform/windows/private/message_loop.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {

class DialogWidget : public Canvas {
public:
    using Canvas::Canvas;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // The keys of a page are its sheet's.
        const int key = isWindow() ? event->key() : 0;
        // For a child dialog `key` is 0, which matches neither case, so the event is ignored and
        // goes up to the parent widget.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            Choose(IDOK);
        else if (key == Qt::Key_Escape)
            Choose(IDCANCEL);
        else
            event->ignore();
    }

    void closeEvent(QCloseEvent* event) override
    {
        // Keeps the toolkit from closing the widget by itself. Whether the dialog goes is decided
        // by the handler of `WM_CLOSE`.
        event->ignore();
        Window().SendMessage(WM_CLOSE);
    }

private:
    // A disabled button also blocks its key, so Enter cannot get past a greyed OK. If the dialog
    // has no such button the command is sent all the same, which lets Escape close a dialog
    // without a Cancel button.
    void Choose(int command) const
    {
        const CWnd* button = Window().GetDlgItem(command);
        if (!button || button->IsWindowEnabled())
            Window().SendMessage(WM_COMMAND, static_cast<WPARAM>(command));
    }
};

void MakeTopLevel(DialogWidget& widget, const DialogTemplate& layout, const CWnd* owner)
{
    // All the bits of `WS_CAPTION` must be set; a style with only some of them counts as bare.
    const bool bare = (layout.style & WS_CAPTION) != WS_CAPTION;
    widget.setWindowFlags(bare ? Qt::Dialog | Qt::FramelessWindowHint
                               : Qt::WindowFlags(Qt::Dialog));
    if (bare)
        widget.ShowOutline();
    const QWidget* below = WidgetOf(owner);
    // Centres over the owner's top-level window, or on the screen without one. This needs the
    // widget's final size: over an owner 1000 wide at x = 0, a dialog 200 wide goes to 499 - 99 =
    // 400.
    const QRect area = below ? below->window()->geometry() : widget.screen()->availableGeometry();
    widget.move(area.center() - widget.rect().center());
}

/// So that typing replaces the text of the edit that starts with the focus.
void SelectFirstEdit(const CWnd& dialog)
{
    // Passes over labels and disabled controls. If the first control left is not an edit, nothing
    // is selected.
    CWnd* control = dialog.GetWindow(GW_CHILD);
    while (control && (!control->IsWindowEnabled() || dynamic_cast<CStatic*>(control)))
        control = control->GetWindow(GW_HWNDNEXT);
    if (auto* edit = dynamic_cast<CEdit*>(control))
        edit->SetSel(0, -1);
}

}  // namespace

CDialog::CDialog(UINT templateId, CWnd* parent)
    : templateId_(templateId), requestedParent_(parent ? parent->m_hWnd : nullptr)
{}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    const DialogTemplate* layout = FindDialogTemplate(templateId);
    if (!layout || !CreateIndirect(*layout, GetSafeOwner(parent), WS_POPUP))
        return FALSE;
    if ((layout->style & WS_VISIBLE) != 0)
        ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL CDialog::CreateModal(CWnd* owner)
{
    const DialogTemplate* layout = FindDialogTemplate(templateId_);
    return layout && CreateIndirect(*layout, owner, WS_POPUP);
}

BOOL CDialog::CreateIndirect(const DialogTemplate& layout, CWnd* parent, DWORD kind)
{
    if (IsCreated())
        return FALSE;
    // Forgets the result of an earlier run. This has to come before `OnInitDialog`, which may
    // itself call `EndDialog`.
    result_.reset();
    auto& widget = NativeWindow::Create<DialogWidget>(*this, parent, 0, kind);
    NativeWindow::Of(this)->SetFont(
        MakeInterfaceFont(CString(sjis::FromUtf8(layout.fontName)), layout.fontPoints));
    widget.setWindowTitle(layout.caption);
    widget.setFixedSize(ToQRect(FromDialogUnits(0, 0, layout.width, layout.height)).size());
    if (kind == WS_POPUP)
        MakeTopLevel(widget, layout, parent);
    CreateControls(*this, layout.items);
    OnInitDialog();
    if (kind == WS_POPUP)
        SelectFirstEdit(*this);
    // `OnInitDialog` may have destroyed the window, so success is judged by whether it still
    // exists.
    return IsCreated();
}

INT_PTR CDialog::DoModal()
{
    if (IsCreated())
        return -1;
    // Whatever a handler throws, no modal window may stay behind to block the others.
    const std::unique_ptr<CDialog, void (*)(CDialog*)> destroyAtEnd(this, [](CDialog* dialog) {
        if (dialog->IsCreated())
            dialog->DestroyWindow();
    });
    // The parent was kept as a handle and is looked up only now, as it may have gone since the
    // constructor ran.
    CWnd* owner = GetSafeOwner(FromHandle(requestedParent_));
    if (!CreateModal(owner))
        return -1;
    // A result that is already there means that `OnInitDialog` ended the dialog, which is then
    // never shown.
    if (!result_) {
        WidgetOf(this)->setWindowModality(Qt::ApplicationModal);
        ShowWindow(SW_SHOW);
        SetActiveWindow();
        // The loop also stops when the window is destroyed without a result, which then counts as
        // `IDCANCEL`.
        RunModalLoop(owner, [this] { return !result_ && IsCreated(); });
    }
    return result_.value_or(IDCANCEL);
}

// Does not destroy the window, so the handler that calls this can still read the controls
// afterwards. A modal dialog is destroyed when `DoModal` returns.
void CDialog::EndDialog(int result)
{
    result_ = result;
    ShowWindow(SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!IsCreated())
        return FALSE;
    CDataExchange exchange(this, saveAndValidate);
    try {
        DoDataExchange(&exchange);
        return TRUE;
    } catch (const CDataExchange::Refusal&) {
        return FALSE;
    }
}

BOOL CDialog::IsDialogMessage(const MSG* msg)
{
    const CWnd* target = FromHandle(msg->hwnd);
    // Looks just one level up, so a message for a control on a child page is not taken by the
    // dialog around that page.
    if (!target || (target != this && target->GetParent() != this))
        return FALSE;
    DispatchMessage(msg);
    return TRUE;
}

BOOL CDialog::OnCommand(UINT id, UINT code)
{
    if (code != BN_CLICKED || (id != IDOK && id != IDCANCEL))
        return FALSE;
    if (id == IDOK)
        OnOK();
    else
        OnCancel();
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    // After a refusal the dialog stays open, with the focus on the control at fault.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnClose()
{
    OnCancel();
}
