/*
 * Checks the arguments before any window exists, then starts the frame, opens the files into it
 * and runs the message loop until it ends.
 */
#include "host/command/view.h"

#include "host/window/main_frame.h"
#include "platform/graphics/display.h"
#include "platform/windows/application.h"
#include "platform/windows/message_queue.h"

namespace host {

void View(const Arguments& arguments, const Console& /*console*/)
{
    const auto& inputs = arguments.files;
    if (!inputs.empty() && !CanOpen(inputs))
        throw UsageError("view takes one .dxf, one .qnd or FG-GML .xml files");
    // Asking the first file is enough: when it is FG-GML, CanOpen has let the list through only if
    // all the others are too.
    if (!inputs.empty() && FormatOf(inputs.front()) == Format::kGml && !arguments.import.zone)
        throw UsageError("FG-GML needs --zone");
    if (!HasDisplay())
        throw std::runtime_error("view needs a display");

    CWinApp application("Quenda2", &Resources());
    MainFrame frame(arguments);
    frame.Start();
    if (!inputs.empty()) {
        // The frame is to be seen while a large file is read.
        DispatchWaitingMessages();
        // The messages just dispatched may already have closed the frame.
        if (frame.IsCreated())
            frame.Open(inputs, arguments.import);
    }
    application.Run();
}

}  // namespace host
