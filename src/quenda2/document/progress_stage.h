#pragma once

#include "platform/base/numbers.h"
#include "quenda2/progress/progress_dialog.h"

/// The status of the stage that joins pieces into lines.
inline CString JoiningStatus()
{
    return "ﾗｲﾝ接続 ﾌﾟﾛｾｽ..."_sjis;
}

/// A stretch of a progress bar, for one stage of an operation. The dialog may be null.
struct ProgressStage {
    CProgressDlg* dialog;
    int from;
    int to;

    void Begin(const CString& status) const
    {
        if (!dialog)
            return;
        dialog->SetStatus(status);
        dialog->SetPos(from);
    }

    /// Shows that `done` of `total` steps are behind. False when the user has cancelled.
    bool CarryOn(std::size_t done, std::size_t total) const
    {
        if (!dialog)
            return true;
        const double length = static_cast<double>(to) - from;
        const double passed = static_cast<double>(done) * length / static_cast<double>(total);
        dialog->SetPos(SaturatingAdd(from, TruncateToInt(passed)));
        return dialog->CheckCancelButton() != 1;
    }
};
