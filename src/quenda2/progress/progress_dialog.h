#pragma once

#include "platform/windows/dialog.h"
#include "platform/windows/progress_control.h"
#include "quenda2/export.h"

/// Shows how far a long operation has come and lets the user cancel it. The owner window is
/// disabled while it is up. Every change of position and every poll dispatches the waiting
/// messages.
///
/// One that was not created takes every call and does nothing, so an operation runs just the same
/// without a main window.
class QUENDA2_API CProgressDlg : public CDialog {
public:
    /// `captionId` is a string resource; 0 is the product's name.
    explicit CProgressDlg(UINT captionId = 0);
    ~CProgressDlg() override;

    /// Opens it over `parent`, or over the main window for null. 0 when that has no native window.
    int Create(CWnd* parent = nullptr);
    BOOL DestroyWindow() override;

    void SetStatus(const char* text);
    /// The range of the positions given to `SetPos`. The bar then runs from 0 to 255.
    void SetRange(int lower, int upper);

    // Each returns the bar's previous value.

    int SetPos(int position);
    /// `distance` is in the bar's units.
    int OffsetPos(int distance);
    int StepIt();
    int SetStep(int step);
    COLORREF SetBarColor(COLORREF colour);

    /// 1 when the user has cancelled since the last poll.
    int CheckCancelButton();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override {}
    void OnCancel() override { cancelled_ = true; }

private:
    void PumpMessages();
    void ShowPercentage(int position);
    void EnableOwnerAgain();

    CProgressCtrl bar_;
    HWND disabledOwner_ = nullptr;
    UINT captionId_;
    int lower_ = 0;
    int upper_ = 100;
    int step_ = 5;
    bool cancelled_ = false;
};
