/*
 * Opens, saves, exports and closes the drawings of the main frame. OpenChosen and Save look for a
 * window that already has the file before Open and Write do the work under a progress bar. A
 * window joins `windows_` only after its file has been read and leaves it before it is destroyed,
 * so ActiveWindow does not return it in between. MayClose settles what happens to unsaved changes,
 * and Close relies on that having been done.
 */
#include <algorithm>
#include <cerrno>

#include "host/files/file_error.h"
#include "host/window/file_dialogs.h"
#include "host/window/main_frame.h"
#include "host/window/wording.h"
#include "platform/base/code_page.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/message_box.h"

namespace host {

namespace fs = std::filesystem;

fs::path MainFrame::ActiveFile() const
{
    const DrawingWindow* window = ActiveWindow();
    return window ? window->drawing.File() : fs::path();
}

DrawingWindow* MainFrame::WindowOf(const fs::path& file) const
{
    for (const auto& window : windows_) {
        // Compares the files themselves, not the spelling of their paths, so a relative path or a
        // link also matches. With the error code, a file that does not exist gives false instead
        // of an exception.
        if (std::error_code missing; fs::equivalent(window->drawing.File(), file, missing))
            return window.get();
    }
    return nullptr;
}

// `files` must hold at least one path, as the first names the drawing. The busy flag is set here
// too because a caller need not come through OnCommand. If Load throws, the new window is dropped
// before it reaches `windows_`.
void MainFrame::Open(std::span<const fs::path> files, const ImportOptions& options)
{
    const ScopedValue busy(isBusy_, true);
    auto window = std::make_unique<DrawingWindow>(fs::absolute(files.front()), bars_, settings_);
    const Report report = Load(*window, files, options);

    DrawingWindow& opened = *windows_.emplace_back(std::move(window));
    opened.view.Create(&opened);
    // ActiveWindow finds only what is in `windows_`, so the window is added before it is
    // activated; OnMDIActivate can then give its drawing to the bars.
    opened.MDIActivate();
    CString message =
        opened.drawing.Name() + CString::Formatted(" を開きました（図形 %d 個）。"_sjis,
                                                   opened.drawing.Store.StrokeList.GetCount());
    if (report.fittedScale && report.fitsSheet)
        message +=
            CString::Formatted("用紙に収まる縮尺 1:%d にしました。"_sjis, *report.fittedScale);
    else if (report.fittedScale)
        message += CString::Formatted("試した最大の縮尺 1:%d でも用紙に収まりません。"_sjis,
                                      *report.fittedScale);
    bars_.ShowMessage(message);
    if (!report.skipped.empty())
        AfxMessageBox("次のものは読み込めませんでした。\n\n"_sjis + InJapanese(report.skipped),
                      MB_ICONINFORMATION);
}

Report MainFrame::Load(DrawingWindow& window, std::span<const fs::path> files,
                       const ImportOptions& options)
{
    // Remembered before the new child is created, so that a failed load can bring the previous
    // drawing back to the front.
    DrawingWindow* before = ActiveWindow();
    EditedDrawing& drawing = window.drawing;
    window.Create(drawing.Name(), this);
    LoadLineTypesForNewDrawings(drawing.LineTypes);
    try {
        Report report = bars_.WithProgress([&](const Progress& progress) {
            return OpenDrawing(drawing, files, options, progress);
        });
        // Set after the reading, so that the version from the arguments holds whatever the file
        // brought with it.
        drawing.Version = documentVersion_;
        return report;
    } catch (...) {
        window.DestroyWindow();
        if (before)
            before->MDIActivate();
        throw;
    }
}

// Only a document is limited to one window. A DXF may be opened twice, since Save does not write
// back to it but asks for a document name.
void MainFrame::OpenChosen(const std::vector<fs::path>& files, const ImportOptions& options)
{
    if (files.empty())
        return;
    // Two windows would save over each other's work.
    if (DrawingWindow* open = WindowOf(files.front());
        open && FormatOf(files.front()) == Format::kDocument) {
        open->MDIActivate();
        return;
    }
    try {
        Open(files, options);
    } catch (const FileError& failure) {
        // ECANCELED stands for a cancelled operation, which needs no error message.
        if (failure.SystemError() != ECANCELED)
            AfxMessageBox("ファイルを開けません。\n\n"_sjis + InJapanese(failure), MB_ICONERROR);
    }
}

bool MainFrame::Write(DrawingWindow& window, const fs::path& file)
{
    // The library takes its tables from the current view. A dialog that is closed during a paint
    // returns only after it, and until then the user can bring another drawing to the top.
    window.MDIActivate();
    try {
        const Tally leftOut = bars_.WithProgress(
            [&](const Progress& progress) { return SaveDrawing(window.drawing, file, progress); });
        bars_.ShowMessage(CString(sjis::FromUtf8(file.native())) + " に保存しました。"_sjis);
        if (!leftOut.empty())
            AfxMessageBox(
                "次のものは、この形式には保存できませんでした。\n\n"_sjis + InJapanese(leftOut),
                MB_ICONEXCLAMATION);
        // A file that lacks something does not count as saved: Save then leaves the drawing marked
        // as changed, and MayClose keeps it open after a Yes.
        return leftOut.empty();
    } catch (const FileError& failure) {
        AfxMessageBox("ファイルを保存できません。\n\n"_sjis + InJapanese(failure), MB_ICONERROR);
        return false;
    }
}

// The result of Write is not used, so an export leaves the drawing's file name and its unsaved
// changes as they were.
void MainFrame::Export(DrawingWindow& window, Format format)
{
    if (const auto file = AskForTarget(format, window.drawing.File()))
        Write(window, *file);
}

void MainFrame::Save(DrawingWindow& window, bool asksForName)
{
    EditedDrawing& drawing = window.drawing;
    // A drawing read from `plan.dxf` has no document name yet, so even a plain save asks, and
    // proposes `plan.qnd`.
    const bool hasName = !asksForName && FormatOf(drawing.File()) == Format::kDocument;
    const auto file = hasName ? drawing.File() : AskForTarget(Format::kDocument, drawing.File());
    if (!file)
        return;
    // Writing to the window's own file is fine, but a file that another window holds is refused,
    // as the two would overwrite each other.
    if (const DrawingWindow* other = WindowOf(*file); other && other != &window)
        AfxMessageBox("そのファイルは別のウィンドウで開いています。"_sjis, MB_ICONERROR);
    else if (Write(window, *file))
        drawing.MarkSavedAs(*file);
}

bool MainFrame::MayClose(DrawingWindow& window)
{
    const EditedDrawing& drawing = window.drawing;
    if (!drawing.HasUnsavedChanges())
        return true;
    window.MDIActivate();
    const int answer = AfxMessageBox(drawing.Name() + " への変更を保存しますか？"_sjis,
                                     MB_YESNOCANCEL | MB_ICONQUESTION);
    if (answer == IDYES)
        Save(window, false);
    // After a Yes the save may have been cancelled, have failed or have left something out, so the
    // drawing is asked again instead of trusting the answer. After a Cancel the changes are still
    // there, which gives false.
    return answer == IDNO || !drawing.HasUnsavedChanges();
}

// `window` must be in `windows_`, as the place found is used unchecked. `closed` keeps the object
// alive to the end of the method, because the combos point into its drawing until OnMDIActivate
// has given the bars another one or null. That last call is explicit so that it also happens when
// no window remains to be activated.
void MainFrame::Close(DrawingWindow& window)
{
    const auto place = std::ranges::find(windows_, &window, &std::unique_ptr<DrawingWindow>::get);
    const std::unique_ptr<DrawingWindow> closed = std::move(*place);
    windows_.erase(place);
    closed->DestroyWindow();
    if (DrawingWindow* next = ActiveWindow())
        next->MDIActivate();
    OnMDIActivate();
}

void MainFrame::Exit()
{
    // Stops at the first drawing that the user wants to keep. Nothing is closed before all have
    // agreed; OnDestroy then closes them together.
    if (std::ranges::all_of(windows_, [this](const auto& window) { return MayClose(*window); }))
        DestroyWindow();
}

}  // namespace host
