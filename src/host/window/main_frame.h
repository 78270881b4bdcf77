#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/command/arguments.h"
#include "host/files/drawing_files.h"
#include "host/window/drawing_window.h"
#include "host/window/frame_bars.h"
#include "host/window/settings.h"

namespace host {

/// The window of `quenda-host view`: the menu, the bars, and a child frame for each open drawing.
///
/// It runs one command at a time, and never during a paint.
class MainFrame : public CMDIFrameWnd {
public:
    /// The options of `arguments` hold for every file that is opened or saved.
    explicit MainFrame(const Arguments& arguments);
    ~MainFrame() override;

    /// Shows the frame as the application's main window. Raises `std::runtime_error`.
    void Start();
    /// Opens the files as one drawing, in a new child frame. After a `FileError` all is as before.
    void Open(std::span<const std::filesystem::path> files, const ImportOptions& options);
    /// The frame's own; null when no drawing is open.
    DrawingWindow* ActiveWindow() const;

    BOOL OnCommand(UINT id, UINT code) override;
    void OnUpdateCommand(CCmdUI& command) override;
    void OnMDIActivate() override;

protected:
    void OnClose() override { SendMessage(WM_COMMAND, kExitCommand); }
    void OnDestroy() override;

private:
    void Run(UINT command);
    void RunOn(DrawingWindow& window, UINT command);
    void EditLineTypes(EditedDrawing& drawing);
    void EditSettings();

    // Files
    std::filesystem::path ActiveFile() const;
    DrawingWindow* WindowOf(const std::filesystem::path& file) const;
    Report Load(DrawingWindow& window, std::span<const std::filesystem::path> files,
                const ImportOptions& options);
    void OpenChosen(const std::vector<std::filesystem::path>& files, const ImportOptions& options);
    /// Returns whether the file now holds all of the drawing.
    bool Write(DrawingWindow& window, const std::filesystem::path& file);
    void Export(DrawingWindow& window, Format format);
    void Save(DrawingWindow& window, bool asksForName);
    /// Offers to save what is unsaved. False when the user wants the drawing kept open.
    bool MayClose(DrawingWindow& window);
    void Close(DrawingWindow& window);
    void Exit();

    ImportOptions importOptions_;
    int documentVersion_;
    Settings settings_;
    FrameBars bars_;
    std::vector<std::unique_ptr<DrawingWindow>> windows_;
    /// Compared only: the drawing that the bars were last given.
    const DrawingWindow* shown_ = nullptr;
    bool isBusy_ = false;
};

}  // namespace host
