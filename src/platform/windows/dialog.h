#pragma once

#include <optional>

#include "platform/windows/window.h"

class CDataExchange;
struct DialogTemplate;

/// A dialog made from a template of the resource chain. Escape and the close box choose
/// IDCANCEL. Enter chooses IDOK, unless a push button other than the default one has the focus.
class PLATFORM_API CDialog : public CWnd {
public:
    DECLARE_DYNAMIC(CDialog)

    /// A null `parent` means the window that is on top when the dialog opens.
    explicit CDialog(UINT templateId = 0, CWnd* parent = nullptr);

    /// Opens it modeless.
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    /// Runs it until `EndDialog` and returns that result; -1 when it cannot be created.
    virtual INT_PTR DoModal();
    /// Ends a modal dialog, hides a modeless one.
    void EndDialog(int result);

    /// Reads the controls into the fields (TRUE) or shows the fields (FALSE). Returns FALSE when a
    /// value was refused, which the user has then been told.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    /// Dispatches `msg` if it is for the dialog or one of its controls.
    BOOL IsDialogMessage(const MSG* msg);

    /// Calls `OnOK` and `OnCancel`.
    BOOL OnCommand(UINT id, UINT code) override;

protected:
    /// Shows the fields. The first control gets the focus unless an override gives it to another.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* /*dx*/) {}
    /// Ends the dialog if `UpdateData` succeeds.
    virtual void OnOK();
    virtual void OnCancel();
    void OnClose() override;

    UINT GetTemplateId() const { return templateId_; }
    /// Makes the native window and its controls, then calls `OnInitDialog`. `kind` is `WS_POPUP`
    /// or `WS_CHILD`.
    BOOL CreateIndirect(const DialogTemplate& layout, CWnd* parent, DWORD kind);
    /// Creates the window for `DoModal`.
    virtual BOOL CreateModal(CWnd* owner);

private:
    UINT templateId_;
    HWND requestedParent_;
    std::optional<int> result_;
};
