#pragma once

#include <memory>

#include "platform/windows/control_bars.h"
#include "platform/windows/progress_control.h"
#include "quenda2/export.h"

/// A status bar that can show progress in its second pane.
class QUENDA2_API CMyStatusBar : public CStatusBar {
public:
    static constexpr UINT kProgressId = 122;

    /// Shows a progress bar, in place of any earlier one. Returns 0 on failure.
    int CreateProgress(int lower, int upper, int position);
    /// Does nothing while no progress is shown.
    void SetPos(int position);
    void DestroyProgress() { progress_.reset(); }

private:
    std::unique_ptr<CProgressCtrl> progress_;
    /// 1, unless the range exceeds the 16 bits that the control takes.
    int divisor_ = 1;
};
