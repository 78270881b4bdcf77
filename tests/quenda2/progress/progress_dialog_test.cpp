/*
 * Drives a progress dialog with calls and simulated input, then reads its child controls back to
 * check the bar, the percentage text, the cancel state and what happens to the owner window. The
 * fixture opens the dialog with no explicit owner, so the application's main window has to exist
 * first. The last test runs without that fixture, to check the same calls when there is no window.
 */
#include "quenda2/progress/progress_dialog.h"

#include <gtest/gtest.h>

#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "quenda2/resources/resource_ids.h"
#include "support/user.h"

namespace {

class ProgressDialog : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(main.Create("main"));
        application.m_pMainWnd = &main;
        ASSERT_EQ(dialog.Create(), 1);
    }

    CString Percentage() const { return dialog.GetDlgItem(kProgressPercentage)->GetWindowText(); }
    int BarPosition() const
    {
        return dynamic_cast<CProgressCtrl&>(*dialog.GetDlgItem(kProgressBar)).GetPos();
    }

    // Members are destroyed in reverse order, so the dialog goes before its owner, and both go
    // before the application.
    CWinApp application;
    CFrameWnd main;
    CProgressDlg dialog;
};

TEST_F(ProgressDialog, ShowsThePositionInTheCallersRange)
{
    const struct {
        int lower, upper, position, bar;
        const char* percentage;
    } cases[] = {
        {0, 200, 200, 255, "100%"},
        {0, 200, 300, 255, "50%"},
        {1000, 101'000, 26'000, 63, "25%"},
        {-2'000'000'000, 2'000'000'000, 0, 127, "50%"},
        {7, 7, 7, 0, "0%"},
        {0, 200, 100, 127, "50%"},
    };
    for (const auto& each : cases) {
        // Read before SetRange, because SetPos has to return the bar's earlier position on the
        // bar's own scale, not a number in the caller's range. The third case gives (26000 - 1000)
        // / 100000 = 25%, and 0.25 * 255 = 63.75 is cut to 63. The fourth range spans
        // 4,000,000,000, which a 32-bit int cannot hold, and the empty range 7 to 7 must not
        // divide by zero.
        const int previous = BarPosition();
        dialog.SetRange(each.lower, each.upper);
        EXPECT_EQ(dialog.SetPos(each.position), previous);
        EXPECT_EQ(BarPosition(), each.bar);
        EXPECT_EQ(Percentage(), each.percentage);
    }
    dialog.SetStatus("ファイルを読み込み中...\nFG-GML-533946-Cntr-20250701-0001.xml"_sjis);
    user::Screenshot(&dialog, "progress");
}

TEST_F(ProgressDialog, StepsByFiveOfAHundred)
{
    // No range is set here, so bar position and percentage agree: 5 + 10 + 20 = 35. The setters
    // return the value they replace.
    EXPECT_EQ(dialog.StepIt(), 0);
    EXPECT_EQ(Percentage(), "5%");
    EXPECT_EQ(dialog.OffsetPos(10), 5);
    EXPECT_EQ(dialog.SetStep(20), 5);
    dialog.StepIt();
    EXPECT_EQ(BarPosition(), 35);
    EXPECT_EQ(Percentage(), "35%");
    EXPECT_EQ(dialog.SetBarColor(kBlack), RGB(0, 180, 0));
}

TEST_F(ProgressDialog, ReportsACancelOnceAndStaysOpen)
{
    user::PressKey(&dialog, "Return");
    EXPECT_EQ(dialog.CheckCancelButton(), 0);
    user::Click(dialog.GetDlgItem(IDCANCEL));
    // Two clicks before a check count as one cancel, because the check reads the state and clears
    // it.
    user::Click(dialog.GetDlgItem(IDCANCEL));
    EXPECT_EQ(dialog.CheckCancelButton(), 1);
    EXPECT_EQ(dialog.CheckCancelButton(), 0);
    user::PressKey(&dialog, "Esc");
    EXPECT_EQ(dialog.CheckCancelButton(), 1);
    // The message is only queued, so the check has to dispatch waiting messages itself to notice
    // it.
    dialog.PostMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(dialog.CheckCancelButton(), 1);
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(ProgressDialog, EnablesOnlyAnOwnerThatItDisabled)
{
    EXPECT_FALSE(main.IsWindowEnabled());
    {
        CProgressDlg inner;
        ASSERT_EQ(inner.Create(), 1);
        EXPECT_FALSE(dialog.IsWindowEnabled());
    }
    EXPECT_TRUE(dialog.IsWindowEnabled());
    dialog.DestroyWindow();
    EXPECT_TRUE(main.IsWindowEnabled());

    // An owner that was already disabled must stay so after the dialog closes.
    main.EnableWindow(FALSE);
    ASSERT_EQ(dialog.Create(), 1);
    dialog.DestroyWindow();
    EXPECT_FALSE(main.IsWindowEnabled());
}

TEST_F(ProgressDialog, TakesItsCaptionFromTheResourceChain)
{
    EXPECT_EQ(dialog.GetWindowText(), "KORVEL");
    CProgressDlg untitled(999);
    ASSERT_EQ(untitled.Create(), 1);
    EXPECT_EQ(untitled.GetWindowText(), "");
}

TEST(ProgressDialogWithoutWindow, TakesEveryCallAndLeavesTheQueueAlone)
{
    CWnd other;
    // Leaves a repaint pending. If it is still there at the end, none of the calls has dispatched
    // messages.
    other.Invalidate();
    CProgressDlg dialog;

    EXPECT_EQ(dialog.Create(), 0);
    EXPECT_EQ(dialog.Create(&other), 0);
    dialog.SetStatus("status");
    dialog.SetRange(0, 10);
    dialog.SetPos(5);
    dialog.StepIt();

    EXPECT_EQ(dialog.CheckCancelButton(), 0);
    EXPECT_TRUE(other.IsWindowEnabled());
    EXPECT_TRUE(other.GetUpdateRect());
}

}  // namespace
