#pragma once

#include "platform/windows/window.h"

/// One pass of a dialog's `DoDataExchange`.
class PLATFORM_API CDataExchange {
public:
    /// What `Fail` throws and `UpdateData` catches.
    struct Refusal {};

    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {}

    CWnd* m_pDlgWnd;
    BOOL m_bSaveAndValidate;  ///< From the controls to the fields.

    /// The control, which becomes the one that a failure is about; null when the dialog lacks it.
    CWnd* PrepareCtrl(int id);
    /// Whether the last control's value is to be checked. A disabled one's is not, since the user
    /// could not correct it.
    bool IsChecking() const;
    /// Shows the message, gives the focus to the last control and ends the pass.
    [[noreturn]] void Fail(const CString& message) const;

private:
    CWnd* lastControl_ = nullptr;
};

// A control that the dialog lacks is passed over.

/// Binds `control` in the first pass.
PLATFORM_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, CString& value);
/// A text that is no number is refused and leaves the value as it was.
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, int& value);
PLATFORM_API void DDX_Text(CDataExchange* dx, int id, double& value);
PLATFORM_API void DDX_Check(CDataExchange* dx, int id, int& value);
/// The place of the checked button in the group that `firstId` begins, or -1. A group ends before
/// the next control with `WS_GROUP`.
PLATFORM_API void DDX_Radio(CDataExchange* dx, int firstId, int& value);
PLATFORM_API void DDX_CBIndex(CDataExchange* dx, int id, int& index);

// Each follows the `DDX_Text` that it checks, which has by then stored the value.

PLATFORM_API void DDV_MinMaxInt(CDataExchange* dx, int value, int lowest, int highest);
PLATFORM_API void DDV_MinMaxDouble(CDataExchange* dx, double value, double lowest, double highest);
