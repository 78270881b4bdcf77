/*
 * Checks in what order posted messages and paints come out of the queue, how peeking filters and
 * removes them, and what becomes of messages when a window dies or the application quits. The
 * windows are never explicitly created; they can be posted to as soon as they are constructed. The
 * last test covers the links between application, template, document and view instead.
 */
#include "platform/windows/message_queue.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/windows/application.h"
#include "platform/windows/document.h"
#include "platform/windows/view.h"

namespace {

using testing::ElementsAre;

class LoggingWindow : public CWnd {
public:
    std::vector<UINT> received;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Noted before the base class handles it, so a WM_DESTROY caused by handling WM_CLOSE
        // comes after it in the record.
        received.push_back(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(MessageQueue, GivesPostedMessagesInOrderBeforeOnePaint)
{
    LoggingWindow window;
    window.InvalidateRect(CRect(0, 0, 10, 10));
    window.PostMessage(WM_USER + 2);
    window.InvalidateRect(CRect(20, 5, 30, 40));
    window.PostMessage(WM_USER + 1);

    DispatchWaitingMessages();

    EXPECT_THAT(window.received, ElementsAre(WM_USER + 2, WM_USER + 1, WM_PAINT));
    // Both invalid areas merge into their bounding box: (0, 0, 10, 10) and (20, 5, 30, 40) give
    // (0, 0, 30, 40).
    EXPECT_EQ(window.GetPaintRect(), CRect(0, 0, 30, 40));
}

TEST(MessageQueue, OffersPaintUntilItIsDispatched)
{
    CWnd window;
    window.Invalidate();
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    // PM_REMOVE does not use up a paint, so a second peek finds it again.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_PAINT);
    EXPECT_EQ(msg.hwnd, window.m_hWnd);

    DispatchMessage(&msg);

    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, PeeksByWindowAndByNumber)
{
    CWnd one;
    CWnd other;
    one.PostMessage(WM_USER);
    other.PostMessage(WM_CLOSE);
    MSG msg;

    ASSERT_TRUE(PeekMessage(&msg, other.m_hWnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_CLOSE);
    // The range runs from 15 to 16, so the WM_USER posted earlier to the other window is passed
    // over.
    ASSERT_TRUE(PeekMessage(&msg, nullptr, WM_PAINT, WM_CLOSE, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other.m_hWnd);
    EXPECT_FALSE(PeekMessage(&msg, other.m_hWnd, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, ForgetsAWindowThatIsGone)
{
    MSG msg;
    {
        CWnd window;
        window.PostMessage(WM_USER);
        window.Invalidate();
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
    // Made after the first window is gone. If it took over the old handle, the stale message would
    // be delivered to it.
    LoggingWindow successor;
    DispatchMessage(&msg);

    EXPECT_TRUE(successor.received.empty());
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST(MessageQueue, KeepsARequestToQuitForTheApplicationsLoop)
{
    CWinApp application;
    CWnd main;
    application.m_pMainWnd = &main;
    PostQuitMessage(3);
    // This must leave the request to quit in place, or Run would not return the 3.
    DispatchWaitingMessages();

    EXPECT_EQ(application.Run(), 3);
}

TEST(MessageQueue, EndsTheApplicationsLoopWithTheMainWindow)
{
    CWinApp application;
    LoggingWindow main;
    LoggingWindow child;
    child.SetParent(&main);
    application.m_pMainWnd = &main;
    main.PostMessage(WM_CLOSE);

    // Nobody posts a quit message here: destroying the main window ends the loop with 0.
    EXPECT_EQ(application.Run(), 0);
    EXPECT_THAT(main.received, ElementsAre(WM_CLOSE, WM_DESTROY));
    EXPECT_THAT(child.received, ElementsAre(WM_DESTROY));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST(DocumentsAndViews, MayBeDestroyedInAnyOrder)
{
    auto application = std::make_unique<CWinApp>();
    auto docTemplate = std::make_unique<CDocTemplate>();
    auto document = std::make_unique<CDocument>();
    CView view;
    application->AddDocTemplate(docTemplate.get());
    docTemplate->AddDocument(document.get());
    document->AddView(&view);

    // Each object goes before those it points to. The registered pointers are not owned, and
    // whoever survives must have been told to drop its link.
    application.reset();
    docTemplate.reset();
    document.reset();
    EXPECT_EQ(view.GetDocument(), nullptr);
}

}  // namespace
