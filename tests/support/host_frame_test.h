/*
 * Puts up a frame, a child window inside it and a drawing view inside that before each test. The
 * frame and the view record the commands and values that reach them, for the test to compare
 * afterwards.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/drawing_document.h"
#include "host/drawing_view.h"
#include "host/window/resources.h"
#include "platform/base/code_page.h"
#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/message_queue.h"
#include "support/user.h"

/// An application with the host's resources, whose frame is showing and holds the current view.
class HostFrameTest : public testing::Test {
protected:
    struct Frame : CMDIFrameWnd {
        /// Each id with its notification.
        std::vector<std::pair<UINT, UINT>> commands;

        // Notes the command and reports it as handled without passing it to the base class, so a
        // test sees what was sent and not its effect.
        BOOL OnCommand(UINT id, UINT code) override
        {
            commands.emplace_back(id, code);
            return TRUE;
        }
    };

    struct View : host::DrawingView {
        using DrawingView::DrawingView;

        /// Each value with its unit.
        std::vector<std::pair<double, int>> values;

        void OnValueEntered(double value, int unit) override { values.emplace_back(value, unit); }
    };

    void SetUp() override
    {
        application.m_pMainWnd = &frame;
        // Each window is the parent of the next, so the order matters; the first that fails ends
        // the set-up.
        ASSERT_TRUE(frame.Create("main") && child.Create("drawing", &frame) && view.Create(&child));
        frame.MoveWindow({0, 0, 1200, 300});
        frame.ShowWindow(SW_SHOW);
        DispatchWaitingMessages();
    }

    /// In UTF-8.
    static std::string TextOf(const CWnd* window)
    {
        return sjis::ToUtf8(window->GetWindowText().View());
    }

    // Members are destroyed from the last to the first, so the view goes before the document it
    // refers to, and the windows before the application.
    CWinApp application{"test", &host::Resources()};
    Frame frame;
    CMDIChildWnd child;
    host::DrawingDocument document;
    View view{document};
    user::MessageBoxes messages;
};
