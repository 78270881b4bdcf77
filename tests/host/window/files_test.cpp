/*
 * Opens, saves, imports, exports and closes drawings through the window's commands, with real
 * files in the test's folder. The message box answers come from `messages.answer`, and the
 * questions asked collect in `messages.texts`, so a test sets the answer before the command that
 * asks. Start() runs the program anew on plan.qnd, which shows what really reached the file. The
 * last tests cancel an import or close a drawing and check the window that remains.
 */
#include "host/files/file_error.h"
#include "platform/system/desktop.h"
#include "platform/windows/private/native_window.h"
#include "support/main_frame_test.h"

namespace {

using namespace host;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using WindowFiles = MainFrameTest;

TEST_F(WindowFiles, KnowsWhenTheDrawingDiffersFromItsFile)
{
    DeleteTopLine();
    EXPECT_EQ(Title(), "plan.qnd *");
    Press("Ctrl+S");
    EXPECT_EQ(Title(), "plan.qnd");
    // The saved state now lies ahead in the redo list, so going back makes the drawing differ from
    // its file and Ctrl+Y makes it match again.
    Press("Ctrl+Z");
    EXPECT_EQ(Title(), "plan.qnd *") << "It is as it was opened, but not as it was saved.";
    Press("Ctrl+Y");
    EXPECT_EQ(Title(), "plan.qnd");

    // Undoing and then deleting another line gives an operation with the same number as the saved
    // one but another result, so the number alone can't tell whether the drawing is saved.
    Press("Ctrl+Z");
    user::Click(View(), At(80, 0));
    Press("Del");
    EXPECT_EQ(Title(), "plan.qnd *") << "Another operation has the saved one's number.";

    Start();
    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright));
}

TEST_F(WindowFiles, AsksBeforeItDropsChanges)
{
    DeleteTopLine();
    messages.answer = IDCANCEL;
    Press("Ctrl+W");
    // The drawing's own window and the frame have to ask just as the command does, and Cancel must
    // stop each of the three.
    user::Close(frame->ActiveWindow());
    user::Close(frame.get());
    EXPECT_THAT(messages.texts,
                AllOf(testing::SizeIs(3), testing::Each("plan.qnd への変更を保存しますか？")));
    ASSERT_NE(frame->ActiveWindow(), nullptr);

    messages.answer = IDNO;
    Press("Ctrl+W");
    EXPECT_EQ(frame->ActiveWindow(), nullptr);
    // With no drawing open there is nothing to save, so the command is disabled.
    EXPECT_FALSE(user::ChooseCommand(frame.get(), kSaveCommand));
    // IDNO left the file as it was, so the line deleted before is there again.
    ChooseFile(kOpenCommand, "plan.qnd");
    EXPECT_EQ(Lines(), kPlan);

    DeleteTopLine();
    messages.answer = IDYES;
    frame->PostMessage(WM_CLOSE);
    DispatchWaitingMessages();
    // Closing the frame saves first and then ends the program; the restart shows that the deletion
    // was written.
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    Start();
    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright));
}

TEST_F(WindowFiles, AFailedSaveIsToldAndKeepsTheDrawingOpen)
{
    DeleteTopLine();
    std::filesystem::remove(PathOf("plan.qnd"));
    // A folder of the same name can't be replaced by a file, which makes the save fail after the
    // user has said yes. Quitting has to stop there, or the changes would be lost.
    std::filesystem::create_directory(PathOf("plan.qnd"));
    messages.answer = IDYES;

    Press("Ctrl+Q");

    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("保存しますか"),
                                            "ファイルを保存できません。\n\n" + PathOf("plan.qnd") +
                                                "\n同じ名前のフォルダがあります。"));
    ASSERT_NE(frame->ActiveWindow(), nullptr);
    EXPECT_EQ(Title(), "plan.qnd *");
}

TEST_F(WindowFiles, AFailedOpenIsToldAndChangesNothing)
{
    const std::string whole = folder.Read("plan.qnd");
    // Without its last 20 bytes the file opens but ends too early, so the failure comes while it
    // is read.
    folder.Write("cut.qnd", whole.substr(0, whole.size() - 20));
    DeleteTopLine();

    ChooseFile(kOpenCommand, "cut.qnd");

    EXPECT_THAT(messages.texts, ElementsAre(AllOf(HasSubstr("cut.qnd"), HasSubstr("壊れて"))));
    // The deletion can still be undone, so the failed open has not touched the open drawing or its
    // history.
    Press("Ctrl+Z");
    EXPECT_EQ(Lines(), kPlan);
    Press("Ctrl+W");
    // Closing one window leaves none active, so the failed open left no window behind.
    EXPECT_EQ(frame->MDIGetActive(), nullptr);
}

TEST_F(WindowFiles, AnImportTellsWhatItSkippedAndIsSavedUnderANewName)
{
    WriteDxf("間取り.dxf",
             Section("ENTITIES", "0|LINE|10|0|20|0|11|10|21|0|0|3DFACE|10|0|") + "0|EOF|");
    const std::string source = folder.Read("間取り.dxf");
    ChooseFile(kOpenCommand, "間取り.dxf");
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("3DFACE： 1 個")));

    // Saving an import asks for a name as Save As does, so the DXF is never overwritten. The ".2"
    // isn't taken for an extension, and ".qnd" is added after it.
    ChooseFile(kSaveCommand, "間取り.2");

    EXPECT_EQ(Title(), "間取り.2.qnd");
    EXPECT_EQ(folder.Read("間取り.dxf"), source);
    Press("Ctrl+W");
    EXPECT_EQ(Lines(), kPlan);
    ChooseFile(kOpenCommand, "間取り.2.qnd");
    // Ten metres fit the sheet at 1:50.
    EXPECT_THAT(Lines(), ElementsAre(Path{{0, 0}, {200, 0}}));
}

TEST_F(WindowFiles, OneFileHasOneWindow)
{
    // The dot in the name makes sure that "plan.1", typed without its extension, is recognised as
    // the file that is already open.
    std::filesystem::rename(PathOf("plan.qnd"), PathOf("plan.1.qnd"));
    ChooseFile(kOpenCommand, "plan.1.qnd");
    const DrawingWindow* first = frame->ActiveWindow();
    ChooseFile(kOpenCommand, "plan.dxf");

    messages.answer = IDYES;
    // Replacing the file is agreed to first, and then refused because another window shows it.
    ChooseFile(kSaveAsCommand, "plan.1");
    EXPECT_THAT(messages.texts,
                ElementsAre(HasSubstr("置き換えますか"), HasSubstr("別のウィンドウ")));

    ChooseFile(kOpenCommand, "plan.1.qnd");
    EXPECT_EQ(frame->ActiveWindow(), first);
}

TEST_F(WindowFiles, ExportsAndPrintsWithoutCountingThatAsSaved)
{
    DeleteTopLine();
    ChooseFile(kPrintCommand, "sheet");
    ChooseFile(kExportDxfCommand, "out");

    // Neither printing nor exporting writes the drawing's own file, so the star stays.
    EXPECT_EQ(Title(), "plan.qnd *");
    EXPECT_THAT(folder.Read("sheet.pdf"), testing::StartsWith("%PDF"));
    ChooseFile(kOpenCommand, "out.dxf");
    // At 1:50, the scale at which the drawing fits the sheet.
    EXPECT_THAT(Lines(), ElementsAre(Path{{0, 0}, {200, 0}}, Path{{60, -20}, {60, 40}}));
    EXPECT_THAT(messages.texts, IsEmpty());
}

TEST_F(WindowFiles, WritesADrawingWithItsOwnTablesThoughAnotherHasComeToTheTop)
{
    DrawingWindow* other = frame->ActiveWindow();
    frame->Open(std::vector<std::filesystem::path>{kExample}, {});
    // Makes the other drawing differ in its version, so that a save which took its settings from
    // the active window would write other bytes.
    other->drawing.Version = kVersionOldest;
    ChooseFile(kSaveAsCommand, "undisturbed");

    InDialogOf(kSaveAsCommand, [&](CWnd*) {
        user::PickFiles({folder.PathOf("disturbed")});
        // The example's save is under way when the other drawing becomes the active one.
        other->MDIActivate();
    });

    // Compared inside EXPECT_TRUE, so a failure doesn't print two binary files.
    EXPECT_TRUE(folder.Read("disturbed.qnd") == folder.Read("undisturbed.qnd"));
}

TEST_F(WindowFiles, ImportsAMapInTheZoneAndScaleThatItAsksFor)
{
    const std::string name = "FG-GML-533946-Cntr-20250701-0001.xml";
    std::filesystem::copy(std::filesystem::path(kExample).replace_filename(name), PathOf(name));
    // Lives outside the handler because the map dialog opens only after the file dialog has
    // closed.
    std::optional<user::WhenDialogOpens> options;

    InDialogOf(kImportMapCommand, [&](CWnd*) {
        // Has to be set up before the files are picked, as picking them brings up the next dialog.
        options.emplace([](CWnd* dialog) {
            user::Type(dialog->GetDlgItem(map_dialog::kScale), "5000");
            // Items count from 0, so item 7 is zone 8.
            user::ChooseItem(dialog->GetDlgItem(map_dialog::kZone), 7);
            user::Screenshot(dialog, "map_dialog");
            user::ScreenshotOfOpenList(dialog->GetDlgItem(map_dialog::kZone), "map_zones");
            user::Click(dialog->GetDlgItem(IDOK));
        });
        user::PickFiles({folder.PathOf(name)});
    });

    EXPECT_EQ(Title(), name);
    EXPECT_EQ(Drawing().Scale, 5000);
    // The square starts at 139.75 degrees east, 1.25 degrees or 113 km east of zone 8's meridian.
    EXPECT_NEAR(Drawing().RealOrigin.x, 113'000, 1000);
    EXPECT_FALSE(Lines().empty());
}

TEST_F(WindowFiles, TheCommandRefusesWhatItCannotShow)
{
    // The file names alone decide here: a picture can't be shown, and a map needs a zone. The plan
    // could be shown and fails only for want of a display.
    EXPECT_EQ(RunHost({"view", "a.png"}), kExitWrongUsage);
    EXPECT_EQ(RunHost({"view", "a.xml"}), kExitWrongUsage);
    EXPECT_EQ(RunHost({"view", PathOf("plan.qnd")}), kExitFailure);
    EXPECT_EQ(errors, "quenda-host: view needs a display\n");
}

/// Clicks the cancel button of the progress dialog as soon as one is up.
class Canceller : public CWnd {
public:
    // The first message starts a chain: WindowProc posts the next one itself until the dialog is
    // up, and these are handled while Open() is still reading.
    explicit Canceller(const CWnd& frame) : frame_(frame) { PostMessage(WM_USER); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != WM_USER)
            return CWnd::WindowProc(message, wParam, lParam);
        // Messages are dispatched before the dialog opens too.
        constexpr int kMaxAttempts = 10'000;
        // GetLastActivePopup returns the frame itself as long as it has no popup, so any other
        // window is the dialog.
        const CWnd* dialog = FromHandle(GetLastActivePopup(frame_.m_hWnd));
        if (dialog != &frame_)
            user::Click(dialog->GetDlgItem(IDCANCEL));
        else if (++attempts_ < kMaxAttempts)
            PostMessage(WM_USER);
        return 0;
    }

private:
    const CWnd& frame_;
    int attempts_ = 0;
};

class WindowsThatGo : public MainFrameTest {
protected:
    void ExpectPlanShownMaximised() const
    {
        ASSERT_NE(frame->ActiveWindow(), nullptr);
        EXPECT_EQ(Title(), "plan.qnd");
        EXPECT_TRUE(WidgetOf(frame->ActiveWindow())->isMaximized());
        // The frame adds the drawing's name in brackets only while that drawing's window is
        // maximised.
        EXPECT_EQ(sjis::ToUtf8(frame->GetWindowText().View()), "Quenda2 - [plan.qnd]");
    }
};

TEST_F(WindowsThatGo, ACancelledImportLeavesTheOpenDrawingMaximisedUnderItsName)
{
    const std::string name = "FG-GML-533946-Cntr-20250701-0001.xml";
    std::filesystem::copy(std::filesystem::path(kExample).replace_filename(name), PathOf(name));
    ImportOptions options;
    options.zone = 9;
    // Has to exist before Open(), which doesn't return until the import has ended.
    const Canceller canceller(*frame);

    EXPECT_THROW(frame->Open(std::vector<std::filesystem::path>{PathOf(name)}, options), FileError);
    ExpectPlanShownMaximised();
}

TEST_F(WindowsThatGo, ClosingADrawingLeavesTheOtherMaximisedUnderItsName)
{
    frame->Open(std::vector<std::filesystem::path>{PathOf("plan.dxf")}, {});
    Press("Ctrl+W");
    ExpectPlanShownMaximised();
}

}  // namespace
