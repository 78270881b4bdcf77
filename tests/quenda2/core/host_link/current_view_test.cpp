/*
 * Checks which view counts as current, with windows and documents built on the stack. The lookup
 * prefers the view in the topmost child frame of the main window, and otherwise falls back to the
 * first view of the document reached through the application and its template.
 */
#include "quenda2/core/host_link/current_view.h"

#include <gtest/gtest.h>

#include "platform/windows/application.h"
#include "platform/windows/document.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/view.h"

namespace {

TEST(CurrentView, IsNullUntilADocumentHasAView)
{
    EXPECT_EQ(_GetCurrentView(), nullptr);
    // Constructing it is enough to make it the application that the lookup starts from. Each later
    // step adds one link of the chain.
    CWinApp application;
    EXPECT_EQ(_GetCurrentView(), nullptr);
    CDocTemplate docTemplate;
    application.AddDocTemplate(&docTemplate);
    EXPECT_EQ(_GetCurrentView(), nullptr);
    CDocument document;
    docTemplate.AddDocument(&document);
    EXPECT_EQ(_GetCurrentView(), nullptr);

    CView first;
    CView second;
    document.AddView(&first);
    document.AddView(&second);
    EXPECT_EQ(_GetCurrentView(), &first);
}

TEST(CurrentView, PrefersTheViewOfTheTopmostChildFrame)
{
    CWinApp application;
    CDocTemplate docTemplate;
    CDocument document;
    CView firstOfDocument;
    application.AddDocTemplate(&docTemplate);
    docTemplate.AddDocument(&document);
    document.AddView(&firstOfDocument);

    CFrameWnd plainFrame;
    application.m_pMainWnd = &plainFrame;
    EXPECT_EQ(_GetCurrentView(), &firstOfDocument);
    CMDIFrameWnd frame;
    application.m_pMainWnd = &frame;
    EXPECT_EQ(_GetCurrentView(), &firstOfDocument);

    CMDIChildWnd withView;
    CMDIChildWnd empty;
    CView view;
    withView.Create("", &frame);
    view.SetParent(&withView);
    EXPECT_EQ(_GetCurrentView(), &view);
    // A new child comes up on top. It has no view, so the document's first one is used, not the
    // view of the child beneath.
    empty.Create("", &frame);
    EXPECT_EQ(_GetCurrentView(), &firstOfDocument);
    withView.MDIActivate();
    EXPECT_EQ(_GetCurrentView(), &view);
}

}  // namespace
