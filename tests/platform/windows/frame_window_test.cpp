/*
 * Drives a main frame, a child frame, a view and the frame's bars through simulated user input,
 * and checks the commands, input, pixels and layout that result. The fixture builds the resource
 * table, hands it to the application, and creates frame, child and view in that order, since each
 * is the parent of the next. The frame and view subclasses keep what reaches them in public
 * fields, so a test acts first and compares the whole record afterwards. Before each test body the
 * waiting messages are dispatched, which puts the first paint behind it.
 */
#include "platform/windows/frame_window.h"

#include <QTest>

#include <gmock/gmock.h>

#include "platform/windows/application.h"
#include "platform/windows/control_bars.h"
#include "platform/windows/keyboard.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/private/native_window.h"
#include "platform/windows/progress_control.h"
#include "platform/windows/resources.h"
#include "platform/windows/view.h"
#include "platform/windows/window_dc.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

enum : UINT { kMain = 900, kUndo = 40000, kFit, kScale };

constexpr COLORREF kRed = RGB(255, 0, 0);

ResourceTable MakeResources()
{
    ResourceTable table;
    table.menus[kMain] = {{"編集(&E)", {{kUndo, "元に戻す(&U)", "Ctrl+Z"}, {}, {kFit, "全体"}}}};
    table.toolBars[kMain] = {{kFit, "全体"}, {}, {kScale}, {kUndo, "元に戻す", kUndo}};
    table.bitmaps[kUndo] = {{{'#', kRed}}, {" ## ", "####", "####", " ## "}};
    return table;
}

class LoggingView : public CView {
public:
    std::vector<std::string> input;
    COLORREF colour = kRed;

protected:
    // Touches nothing beyond 50, so pixels drawn farther out can only change by other means.
    void OnDraw(CDC* dc) override { dc->FillSolidRect({0, 0, 50, 50}, colour); }
    void OnLButtonDown(UINT flags, CPoint at) override { Log("down", flags, at); }
    void OnLButtonUp(UINT flags, CPoint at) override { Log("up", flags, at); }
    void OnMouseWheel(UINT /*flags*/, int delta, CPoint at) override { Log("wheel", delta, at); }

private:
    void Log(const char* what, LONGLONG value, CPoint at)
    {
        input.emplace_back(CString::Formatted("%s %lld (%d, %d)", what, value, at.x, at.y).View());
    }
};

class LoggingFrame : public CMDIFrameWnd {
public:
    std::vector<std::pair<UINT, UINT>> commands;
    int closeRequests = 0;
    int undoSteps = 2;

    BOOL OnCommand(UINT id, UINT code) override
    {
        // Undo is counted, not logged. A command that got through while disabled would push the
        // count to -1, which the tests would notice.
        if (id == kUndo)
            --undoSteps;
        else
            commands.emplace_back(id, code);
        return TRUE;
    }
    void OnUpdateCommand(CCmdUI& command) override
    {
        command.Enable(command.m_nID != kUndo || undoSteps > 0);
    }

protected:
    // The base class is not called, so a request to close leaves the window standing.
    void OnClose() override { ++closeRequests; }
};

class PlatformFrame : public testing::Test {
protected:
    void SetUp() override
    {
        application.m_pMainWnd = &frame;
        ASSERT_TRUE(frame.Create("main", kMain) && child.Create("図面"_sjis, &frame) &&
                    view.Create(&child));
        frame.ShowWindow(SW_SHOW);
        DispatchWaitingMessages();
    }

    // Declared before the application, which holds a pointer to it, and so destroyed after it.
    ResourceTable resources = MakeResources();
    CWinApp application{"test", &resources};
    LoggingFrame frame;
    CMDIChildWnd child;
    LoggingView view;
};

TEST_F(PlatformFrame, TakesCommandsWhileTheyAreEnabled)
{
    // The menu and the accelerator take one step each: 2, 1, 0.
    EXPECT_TRUE(user::ChooseCommand(&frame, kUndo));
    user::PressKey(&frame, "Ctrl+Z");
    EXPECT_EQ(frame.undoSteps, 0);

    EXPECT_FALSE(user::ChooseCommand(&frame, kUndo));
    // Sending the message directly skips the menu, yet a disabled command must still not reach
    // OnCommand.
    frame.SendMessage(WM_COMMAND, kUndo);
    EXPECT_EQ(frame.undoSteps, 0);

    user::ChooseCommand(&frame, kFit);
    EXPECT_THAT(frame.commands, ElementsAre(Pair(kFit, 0)));
}

TEST_F(PlatformFrame, TakesAnAcceleratorThatIsTypedBeforeItsMenuEntryIsEnabled)
{
    frame.undoSteps = 0;
    user::PressKey(&frame, "Ctrl+Z");
    // Nothing is dispatched between this change and the key, so a state remembered from the first
    // press would wrongly swallow the second.
    frame.undoSteps = 1;

    QTest::keyClick(WidgetOf(&view), Qt::Key_Z, Qt::ControlModifier);
    DispatchWaitingMessages();

    EXPECT_EQ(frame.undoSteps, 0);
}

TEST_F(PlatformFrame, GivesTheViewItsInput)
{
    user::Press(&view, {10, 20}, Qt::LeftButton, Qt::ControlModifier);
    // A key that is down has the high bit set, which makes the state negative.
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    user::Release(&view, {-5, 30});
    EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
    user::TurnWheel(&view, {7, 8}, -2);

    // The 9 is MK_LBUTTON (1) plus MK_CONTROL (8). Two notches back are -2 * 120 = -240. The
    // release lies left of the view and still arrives, with a negative x.
    EXPECT_THAT(view.input, ElementsAre("down 9 (10, 20)", "up 0 (-5, 30)", "wheel -240 (7, 8)"));
}

TEST_F(PlatformFrame, RepaintsOnlyTheInvalidAreaAndKeepsWhatWasDrawnOutsideAPaint)
{
    CClientDC(&view).FillSolidRect({100, 100, 110, 110}, kBlack);
    view.colour = RGB(0, 0, 255);
    view.InvalidateRect(CRect(0, 0, 20, 20));

    const QImage picture = user::Screenshot(&view);

    EXPECT_EQ(user::PixelOf(picture, 10, 10), view.colour);
    // OnDraw fills this pixel blue as well, but it lies outside the invalid 20 by 20 area, so the
    // old red must remain.
    EXPECT_EQ(user::PixelOf(picture, 30, 30), kRed);
    EXPECT_EQ(user::PixelOf(picture, 105, 105), kBlack);
}

TEST_F(PlatformFrame, AsksBeforeClosing)
{
    user::Close(&frame);
    EXPECT_EQ(frame.closeRequests, 1);
    EXPECT_TRUE(frame.IsWindowVisible());
}

TEST_F(PlatformFrame, FallsBackToTheChildFrameBelowWhenOneCloses)
{
    CMDIChildWnd second;
    CView secondView;
    ASSERT_TRUE(second.Create("second", &frame) && secondView.Create(&second));
    EXPECT_EQ(frame.MDIGetActive(), &second);

    user::Close(&second);

    EXPECT_FALSE(secondView.IsCreated());
    EXPECT_EQ(frame.MDIGetActive(), &child);
}

TEST_F(PlatformFrame, HearsTheButtonsAndCombosOfItsToolBar)
{
    CToolBar bar;
    ASSERT_TRUE(bar.Create(&frame, WS_VISIBLE | CBRS_TOP, kMain) && bar.LoadToolBar(kMain));
    const int place = bar.CommandToIndex(kScale);
    // For a separator the last argument is a width instead of an image, which makes room for the
    // combo box.
    bar.SetButtonInfo(place, kScale, TBBS_SEPARATOR, 90);
    CRect rect;
    bar.GetItemRect(place, &rect);
    EXPECT_EQ(rect.Width(), 90);
    CComboBox combo;
    // The combo box shares the id of its place, so its notifications reach the frame as kScale.
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWN, rect, &bar, kScale));
    combo.AddString("1:100");

    user::TurnWheel(&combo, {5, 5}, -1);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "Without the focus it ignores the wheel.";

    user::ChooseCommand(&bar, kFit);
    user::Type(&combo, "1:100");
    user::PressKey(&frame, "Return");

    // A button sends code 0; the combo box reports its text once Return is pressed.
    EXPECT_THAT(frame.commands, ElementsAre(Pair(kFit, 0), Pair(kScale, kComboTextEntered)));
    EXPECT_EQ(combo.GetWindowText(), "1:100");
    user::Screenshot(&frame, "platform_tool_bar");
}

TEST_F(PlatformFrame, LaysOutThePanesOfItsStatusBarAtOnce)
{
    CStatusBar bar;
    ASSERT_TRUE(bar.Create(&frame));
    bar.AddPanes({150, 80});
    bar.SetPaneText(0, "準備完了"_sjis);
    CRect early;
    // Read before any message is dispatched, because the progress control is created with this
    // rectangle. Item 1 is the pane of width 150: pane 0 is there before AddPanes.
    bar.GetItemRect(1, &early);
    CProgressCtrl progress;
    ASSERT_TRUE(progress.Create(WS_VISIBLE, early, &bar, 1));
    progress.SetPos(40);
    user::Screenshot(&frame, "platform_status_bar");

    CRect settled;
    bar.GetItemRect(1, &settled);
    EXPECT_EQ(early, settled);
    EXPECT_EQ(early.Width(), 150);
    EXPECT_EQ(bar.GetPaneText(0), "準備完了"_sjis);
}

}  // namespace
