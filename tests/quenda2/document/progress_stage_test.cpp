/*
 * Checks that long operations on a list of shapes stop when the user cancels, and that they show
 * their progress in the right part of the bar. The calls return only when they are done, so a test
 * posts WM_USER to the main frame beforehand; the operation dispatches it while running, and the
 * frame's WindowProc then acts from inside the call. ImpatientFrame plays the user who presses
 * Escape, and WatchingFrame notes what the dialog shows.
 */
#include "host/window/resources.h"
#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "quenda2/document/sample_shapes.h"
#include "quenda2/progress/progress_dialog.h"
#include "quenda2/resources/resource_ids.h"
#include "support/matchers.h"
#include "support/user.h"

using namespace samples;

namespace {

CString TextOf(const CWnd* dialog, int item)
{
    return dialog->GetDlgItem(item)->GetWindowText();
}

/// Notes what the dialog over it shows when a message that was posted to it is dispatched.
class WatchingFrame : public CFrameWnd {
public:
    std::vector<CString> seen;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // If the frame is its own owner, no dialog lies over it and there is nothing to note.
        if (const CWnd* dialog = GetSafeOwner(this); message == WM_USER && dialog != this) {
            seen.push_back(dialog->GetWindowText() + "/"_sjis + TextOf(dialog, kProgressStatus));
        }
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

/// Presses Escape in the dialog over it when a message that was posted to it is dispatched.
class ImpatientFrame : public CFrameWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER)
            user::PressKey(GetSafeOwner(this), "Esc");
        return CFrameWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(LongListOperations, GiveNullWhenTheUserCancels)
{
    CWinApp application;
    ImpatientFrame frame;
    ASSERT_TRUE(frame.Create("main"));
    application.m_pMainWnd = &frame;
    const OwnedList shapes = ListOfLines({Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3)});

    frame.PostMessage(WM_USER);
    EXPECT_EQ(shapes->MakeBoolList(1), nullptr);
    // A cancelled operation must not leave the main window disabled.
    EXPECT_TRUE(frame.IsWindowEnabled());

    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    frame.PostMessage(WM_USER);
    EXPECT_EQ(shapes->MakeClipList(LineOf(Rectangle(0, 0, 9, 9)).get(), &dialog, 0, 100), nullptr);
    frame.PostMessage(WM_USER);
    EXPECT_EQ(shapes->MakeConnectList(&dialog, 0, 100, 0), nullptr);
    // No message is posted this time, so the same dialog serves a full run: the earlier cancels do
    // not stick to it.
    EXPECT_EQ(OwnedList(shapes->MakeConnectList(&dialog, 0, 100, 0))->GetCount(), 2);
}

TEST(LongListOperations, ShowTheirStagesInTheCallersStretchOfTheBar)
{
    CWinApp application{"test", &host::Resources()};
    WatchingFrame frame;
    ASSERT_TRUE(frame.Create("main"));
    application.m_pMainWnd = &frame;
    const OwnedList lines = ListOfLines(
        {Rectangle(0, 0, 2, 2), Rectangle(1, 1, 3, 3), {{5, 5}, {6, 6}}, {{6, 6}, {7, 5}}});

    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.SetStatus("前の段階"_sjis);
    // Four objects: the last step begins at three quarters of the stretch.
    OwnedList(lines->MakeClipList(LineOf(Rectangle(0, 0, 9, 9)).get(), &dialog, 20, 60));
    // 20 plus three quarters of the 40 up to 60; the next call likewise reaches 60 + 30 = 90.
    EXPECT_EQ(TextOf(&dialog, kProgressPercentage), "50%");
    EXPECT_EQ(TextOf(&dialog, kProgressStatus), "前の段階"_sjis);
    OwnedList(lines->MakeConnectList(&dialog, 60, 100, 0));
    EXPECT_EQ(TextOf(&dialog, kProgressPercentage), "90%");
    EXPECT_EQ(TextOf(&dialog, kProgressStatus), "ﾗｲﾝ接続 ﾌﾟﾛｾｽ..."_sjis);
    // MakeBoolList is given no dialog, so this one goes first and the frame sees the one that the
    // call itself opens.
    dialog.DestroyWindow();

    frame.PostMessage(WM_USER);
    OwnedList(lines->MakeBoolList(1));
    EXPECT_THAT(frame.seen, testing::ElementsAre("図形演算/交点処理 ﾌﾟﾛｾｽ..."_sjis));
}

}  // namespace
