#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "quenda2/document/sample_shapes.h"
#include "quenda2/progress/progress_dialog.h"
#include "support/matchers.h"
#include "support/user.h"

using namespace samples;

namespace {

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
    EXPECT_TRUE(frame.IsWindowEnabled());

    CProgressDlg dialog;
    ASSERT_TRUE(dialog.Create());
    frame.PostMessage(WM_USER);
    EXPECT_EQ(shapes->MakeClipList(LineOf(Rectangle(0, 0, 9, 9)).get(), &dialog, 0, 100), nullptr);
    frame.PostMessage(WM_USER);
    EXPECT_EQ(shapes->MakeConnectList(&dialog, 0, 100, 0), nullptr);
    EXPECT_EQ(OwnedList(shapes->MakeConnectList(&dialog, 0, 100, 0))->GetCount(), 2);
}

}  // namespace
