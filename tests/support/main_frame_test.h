/*
 * Converts a small DXF drawing with the host's command line, opens the result in the main window,
 * and lets a test work it with clicks, keys, menu commands and dialogs, then read back lines,
 * selection, title and pixels. `Start` can run again within a test: the window is new, while the
 * files and the profile stay. The environment variable and the statics are process-wide, so both
 * are put back for the next test.
 */
#pragma once

#include "host/window/main_frame.h"
#include "platform/base/code_page.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/application.h"
#include "platform/windows/message_queue.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/ui/pickers/color_button.h"
#include "support/conversion_test.h"
#include "support/polylines.h"
#include "support/user.h"

/// The host's window with "plan.qnd" open, and a profile of its own. At 1:100, in paper
/// millimetres, the drawing holds these three lines; the last crosses the first at (30, 0).
class MainFrameTest : public ConversionTest {
protected:
    static inline const Path kBottom = {{0, 0}, {100, 0}};
    static inline const Path kTop = {{0, 50}, {100, 50}};
    static inline const Path kUpright = {{30, -10}, {30, 20}};
    static inline const std::vector<Path> kPlan = {kBottom, kTop, kUpright};

    void SetUp() override
    {
        // Set before the host first runs, so that no setting is read from or written to the usual
        // profile.
        qputenv("XDG_CONFIG_HOME", profile_.Native().c_str());
        // A unit of the file counts as a metre: 10 is 10,000 mm, or 100 mm on paper at 1:100. The
        // last line, from (3, -1) to (3, 2), thus becomes `kUpright`, from (30, -10) to (30, 20).
        WriteDxf("plan.dxf",
                 Section("ENTITIES", "0|LINE|10|0|20|0|11|10|21|0|0|LINE|10|0|20|5|11|10|21|5|"
                                     "0|LINE|10|3|20|-1|11|3|21|2|") +
                     "0|EOF|");
        ASSERT_EQ(Convert("plan.dxf", "plan.qnd", {"--scale", "100"}), 0) << errors;
        Start();
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", usualProfile_); }

    /// As in a new run of the program.
    void Start()
    {
        // Destroys the old window before the new one is built; the assignment alone would have
        // both alive for a while.
        frame.reset();
        frame = std::make_unique<host::MainFrame>(host::Arguments());
        frame->Start();
        frame->MoveWindow({0, 0, 1200, 700});
        frame->Open(std::vector<std::filesystem::path>{PathOf("plan.qnd")}, {});
        DispatchWaitingMessages();
    }

    // The reference is good until that window closes or `Start` runs again.
    host::EditedDrawing& Drawing() const { return frame->ActiveWindow()->drawing; }
    host::EditingView* View() const { return &frame->ActiveWindow()->view; }
    std::vector<Path> Lines() const { return PathsOf(Drawing().Store.StrokeList); }
    std::vector<Path> Selected() const { return PathsOf(Drawing().Selection()); }
    std::string Title() const
    {
        return sjis::ToUtf8(frame->ActiveWindow()->GetWindowText().View());
    }

    CPoint At(double x, double y) const { return View()->ViewInfo().PapToView(x, y); }
    COLORREF ColourAt(CPoint point) const
    {
        // Each call takes a new screenshot, so the colour is that of the moment.
        return user::PixelOf(user::Screenshot(View()), point.x, point.y);
    }
    CWnd* Combo(UINT bar, UINT id) const
    {
        return frame->GetDlgItem(static_cast<int>(bar))->GetDlgItem(static_cast<int>(id));
    }

    void Press(const char* key) const { user::PressKey(frame.get(), key); }
    void DeleteTopLine() const
    {
        // The middle of `kTop`. `kUpright` ends at y = 20, so no other line is near the click.
        user::Click(View(), At(50, 50));
        Press("Del");
    }
    /// Chooses a menu entry, and does `script` in the dialog that it opens.
    void InDialogOf(UINT command, const std::function<void(CWnd*)>& script) const
    {
        // In place before the command is chosen, so the dialog cannot open ahead of its script.
        const user::WhenDialogOpens opened(script);
        EXPECT_TRUE(user::ChooseCommand(frame.get(), command));
    }
    void ChooseFile(UINT command, const std::string& name) const
    {
        InDialogOf(command, [&](CWnd*) { user::PickFiles({folder.PathOf(name)}); });
    }

private:
    TemporaryFolder profile_;
    // Read while the fixture is constructed, before `SetUp` changes the variable.
    QByteArray usualProfile_ = qgetenv("XDG_CONFIG_HOME");

    // The statics that the window sets.
    template <class T>
    struct Kept : ScopedValue<T> {
        // Gives the variable its own present value, which changes nothing now but has it restored
        // at the end. Not explicit, so that a plain variable can initialize an entry of the array
        // below.
        Kept(T& variable) : ScopedValue<T>(variable, variable) {}
    };
    Kept<int> numbers_[5] = {CObjManage::nMaxUndoTimes, CMyObList::ViewRectCount,
                             CStroke::bShowVertex, CArc::m_bDrawSymbol, CEllipse::m_bDrawSymbol};
    Kept<CColorBtn::ColorTable> colours_ = CColorBtn::Colors;
    Kept<CColorBtn::RankTable> ranks_ = CColorBtn::MruRanks;

protected:
    CWinApp application{"Quenda2", &host::Resources()};
    user::MessageBoxes messages;
    // Declared last and so destroyed first, while the application still exists. The statics are
    // restored after that, so closing the window cannot change them again.
    std::unique_ptr<host::MainFrame> frame;
};
