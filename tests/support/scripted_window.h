#pragma once

#include <functional>
#include <utility>

#include "platform/windows/window.h"

/// Runs an action when the message that it has posted to itself is dispatched.
class ScriptedWindow : public CWnd {
public:
    explicit ScriptedWindow(std::function<void()> action) : action_(std::move(action))
    {
        PostMessage(kAct);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kAct)
            action_();
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kAct = WM_USER + 1;

    std::function<void()> action_;
};
