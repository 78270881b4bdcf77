#include "quenda2/progress/progress_dialog.h"

#include "platform/windows/data_exchange.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/resources.h"
#include "quenda2/resources/resource_ids.h"

namespace {

constexpr short kBarLength = 255;
constexpr int kStepsInRange = 20;
constexpr COLORREF kBarGreen = RGB(0, 180, 0);

/// `position` in the range, scaled to `whole`; 0 in an empty range.
int Share(int position, int lower, int upper, double whole)
{
    // Keeps a share that is whole but for rounding from being cut to the number below.
    constexpr double kRoundingAllowance = 0.1;
    if (lower == upper)
        return 0;
    const double origin = lower;
    return TruncateToInt((position - origin) * whole / (upper - origin) + kRoundingAllowance);
}

}  // namespace

CProgressDlg::CProgressDlg(UINT captionId)
    : CDialog(kProgressDialog), captionId_(captionId != 0 ? captionId : kProductNameString)
{}

CProgressDlg::~CProgressDlg()
{
    CProgressDlg::DestroyWindow();
}

int CProgressDlg::Create(CWnd* parent)
{
    CWnd* owner = GetSafeOwner(parent);
    if (IsCreated() || !owner || !owner->IsCreated())
        return 0;
    if (owner->IsWindowEnabled()) {
        owner->EnableWindow(FALSE);
        disabledOwner_ = owner->m_hWnd;
    }
    if (!CDialog::Create(kProgressDialog, owner)) {
        EnableOwnerAgain();
        return 0;
    }
    // The disabled owner would keep the keys, and Escape would not cancel.
    SetActiveWindow();
    return 1;
}

BOOL CProgressDlg::DestroyWindow()
{
    CWnd* owner = IsCreated() ? GetParent() : nullptr;
    EnableOwnerAgain();
    const BOOL destroyed = CDialog::DestroyWindow();
    // Without a desktop to see to it, the keys would go nowhere.
    if (owner && owner->IsWindowVisible())
        owner->SetActiveWindow();
    return destroyed;
}

void CProgressDlg::EnableOwnerAgain()
{
    if (CWnd* owner = FromHandle(std::exchange(disabledOwner_, nullptr)))
        owner->EnableWindow(TRUE);
}

BOOL CProgressDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    bar_.SetRange(static_cast<short>(lower_), static_cast<short>(upper_));
    bar_.SetStep(SaturatingSubtract(upper_, lower_) / kStepsInRange);
    bar_.SetPos(lower_);
    bar_.SetBarColor(kBarGreen);
    SetWindowText(LoadResourceString(captionId_));
    return TRUE;
}

void CProgressDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, kProgressBar, bar_);
}

void CProgressDlg::SetStatus(const char* text)
{
    SetDlgItemText(kProgressStatus, text);
}

void CProgressDlg::SetRange(int lower, int upper)
{
    lower_ = lower;
    upper_ = upper;
    bar_.SetRange(0, kBarLength);
}

int CProgressDlg::SetPos(int position)
{
    PumpMessages();
    ShowPercentage(position);
    return bar_.SetPos(Share(position, lower_, upper_, kBarLength));
}

int CProgressDlg::OffsetPos(int distance)
{
    PumpMessages();
    const int previous = bar_.OffsetPos(distance);
    ShowPercentage(SaturatingAdd(previous, distance));
    return previous;
}

int CProgressDlg::StepIt()
{
    PumpMessages();
    const int previous = bar_.StepIt();
    ShowPercentage(SaturatingAdd(previous, step_));
    return previous;
}

int CProgressDlg::SetStep(int step)
{
    step_ = step;
    return bar_.SetStep(step);
}

COLORREF CProgressDlg::SetBarColor(COLORREF colour)
{
    return bar_.SetBarColor(colour);
}

int CProgressDlg::CheckCancelButton()
{
    PumpMessages();
    return std::exchange(cancelled_, false);
}

void CProgressDlg::PumpMessages()
{
    MSG msg;
    while (IsCreated() && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(&msg))
            DispatchMessage(&msg);
    }
}

void CProgressDlg::ShowPercentage(int position)
{
    CWnd* label = GetDlgItem(kProgressPercentage);
    if (!label)
        return;
    const int share = Share(position, lower_, upper_, 100);
    const CString text = CString::Formatted("%d%%", share == 100 ? share : share % 100);
    if (label->GetWindowText() != text)
        label->SetWindowText(text);
}
