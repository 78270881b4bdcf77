/*
 * Fits a progress control into a status bar pane and scales positions down to the 16 bits of its
 * range by one common divisor.
 */
#include "quenda2/ui/bars/status_bar.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kProgressPane = 1;

/// The least number that brings `value` within 16 bits when it is divided by it.
int DivisorFor(int value)
{
    constexpr int kLimit = std::numeric_limits<short>::max() + 1;
    // For 100000 the divisor is 100000 / 32768 + 1 = 4, which gives 25000. `~value` lets -32768
    // pass with 1 and cannot overflow for the least int.
    return (value < 0 ? ~value : value) / kLimit + 1;
}

}  // namespace

int CMyStatusBar::CreateProgress(int lower, int upper, int position)
{
    DestroyProgress();
    CRect pane;
    GetItemRect(kProgressPane, &pane);
    auto progress = std::make_unique<CProgressCtrl>();
    if (!progress->Create(WS_CHILD | WS_VISIBLE, pane, this, kProgressId))
        return 0;

    divisor_ = std::max(DivisorFor(lower), DivisorFor(upper));
    progress->SetRange(static_cast<short>(lower / divisor_), static_cast<short>(upper / divisor_));
    progress_ = std::move(progress);
    SetPos(position);
    return 1;
}

void CMyStatusBar::SetPos(int position)
{
    if (progress_)
        progress_->SetPos(position / divisor_);
}
