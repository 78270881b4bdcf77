#pragma once

#include "host/window/edited_drawing.h"
#include "host/window/editing_view.h"
#include "host/window/resources.h"
#include "platform/windows/frame_window.h"

namespace host {

/// The child frame of one open drawing, which owns that and its view.
class DrawingWindow : public CMDIChildWnd {
public:
    EditedDrawing drawing;
    EditingView view;

    DrawingWindow(std::filesystem::path file, FrameBars& bars, const Settings& settings)
        : drawing(std::move(file)), view(drawing, bars, settings)
    {
        // So that the view is the current one before it has a native window.
        view.SetParent(this);
    }

protected:
    /// Only the main frame, which owns this one, can close it.
    void OnClose() override
    {
        MDIActivate();
        GetSafeOwner(this)->PostMessage(WM_COMMAND, kCloseCommand);
    }
};

}  // namespace host
