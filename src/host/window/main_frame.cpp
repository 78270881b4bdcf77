/*
 * Runs the main window: starts it, routes its commands and keeps the bars on the active drawing.
 * OnCommand is the gate that posts combo notifications back as commands, turns away a command
 * while another runs, and gives the rest to Run. Run handles what concerns the frame and passes
 * what needs a drawing to RunOn. `windows_` owns the open drawings, and ActiveWindow tells which
 * of them a command is meant for.
 */
#include "host/window/main_frame.h"

#include <stdexcept>

#include "host/window/dimension_style.h"
#include "host/window/file_dialogs.h"
#include "host/window/wording.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/application.h"
#include "platform/windows/message_box.h"
#include "quenda2/ui/line_type_dialogs/line_type_list_dialog.h"
#include "quenda2/ui/pickers/color_button.h"

namespace host {
namespace {

// Pairs a notification code of one combo with the command that OnCommand posts for it.
struct ComboNotification {
    UINT combo;
    UINT code;
    Command command;
};

constexpr ComboNotification kComboNotifications[] = {
    {kPointModeCombo, CBN_SELCHANGE, kPointModeChosenCommand},
    {kPointModeCombo, kComboTextEntered, kPointModeTypedCommand},
    {kLineTypeCombo, CBN_SELCHANGE, kLineTypeChosenCommand},
    {kLayerCombo, CBN_SELCHANGE, kLayerChosenCommand},
    {kScaleCombo, CBN_SELCHANGE, kScaleChosenCommand},
    {kScaleCombo, kComboTextEntered, kScaleTypedCommand},
    {kPaperCombo, CBN_SELCHANGE, kPaperChosenCommand},
};

// This is a range test, so the combo commands must keep their values between these two, with no
// other command among them.
bool IsComboCommand(UINT command)
{
    return command >= kPointModeChosenCommand && command <= kPaperChosenCommand;
}

}  // namespace

MainFrame::MainFrame(const Arguments& arguments)
    : importOptions_(arguments.import), documentVersion_(arguments.documentVersion)
{}

// The window has to go while the members still exist: OnDestroy closes the drawings through
// `windows_` and `bars_`, and its override is out of reach once the base destructor runs.
MainFrame::~MainFrame()
{
    if (IsCreated())
        DestroyWindow();
}

void MainFrame::Start()
{
    if (!Create(AfxGetApp()->GetName(), kMainMenu) || !bars_.Create(this))
        throw std::runtime_error("the window cannot be created");
    AfxGetApp()->m_pMainWnd = this;
    CColorBtn::Load();
    settings_.Load();
    settings_.Apply();
    ShowWindow(SW_SHOW);
}

// Close takes its window out of `windows_`, which ends the loop. It does not ask about unsaved
// changes; Exit does that before it destroys the frame.
void MainFrame::OnDestroy()
{
    while (!windows_.empty())
        Close(*windows_.back());
}

// The active child alone is not enough to go by: Load creates a child before Open adds it to
// `windows_`, and Close removes it from there before destroying it.
DrawingWindow* MainFrame::ActiveWindow() const
{
    // One that is still being read, or is being closed, does not count.
    for (const auto& window : windows_) {
        if (window.get() == MDIGetActive())
            return window.get();
    }
    return nullptr;
}

void MainFrame::OnMDIActivate()
{
    DrawingWindow* window = ActiveWindow();
    // Stores the new window and compares it with the old one in one step, so the bars are refilled
    // only on a real change. When no drawing is left they get null and let go of the last one.
    if (std::exchange(shown_, window) != window)
        bars_.Show(window ? &window->drawing : nullptr);
}

void MainFrame::OnUpdateCommand(CCmdUI& command)
{
    DrawingWindow* window = ActiveWindow();
    switch (command.m_nID) {
        case kOpenCommand:
        case kImportMapCommand:
        case kSettingsCommand:
        case kExitCommand: break;
        case kUndoCommand: command.Enable(window && window->drawing.Store.CanUndo()); break;
        case kRedoCommand: command.Enable(window && window->drawing.Store.CanRedo()); break;
        case kDeleteCommand:
            command.Enable(window && !window->drawing.Selection().IsEmpty());
            break;
        // What is not listed above needs an open drawing, except for the combo commands, which the
        // bars also accept without one.
        default: command.Enable(window || IsComboCommand(command.m_nID)); break;
    }
}

BOOL MainFrame::OnCommand(UINT id, UINT code)
{
    // A combo notifies at once, even in the middle of a paint. A posted command ends that first.
    for (const ComboNotification& notification : kComboNotifications) {
        // The posted command returns through this method with code 0 and then passes the test
        // below.
        if (notification.combo == id && notification.code == code)
            return PostMessage(WM_COMMAND, notification.command);
    }
    // A modal dialog or a progress bar can let further messages in before the current command
    // ends. Such commands are dropped, not queued, and so is the exit command that OnClose sends.
    if (code != 0 || isBusy_)
        return FALSE;

    const ScopedValue busy(isBusy_, true);
    try {
        // Cleared before the command runs, so that a message the command itself shows stays
        // visible.
        bars_.ShowMessage("");
        Run(id);
    } catch (const std::exception&) {
        // The open drawings can still be saved.
        AfxMessageBox(UnfinishedOperationText(), MB_ICONERROR);
    }
    return TRUE;
}

// The paper combo is left out of the combo branch because its command acts on the view, in RunOn.
// The active window is looked up anew at the end, as the command may have opened or closed one.
void MainFrame::Run(UINT command)
{
    if (command == kOpenCommand) {
        OpenChosen(AskForDrawing(ActiveFile()), importOptions_);
    } else if (command == kImportMapCommand) {
        // The dialog works on a copy. Only the zone is carried over to the next import, while a
        // scale entered here holds for this one. After a cancel the copy is unchanged and
        // OpenChosen gets no files.
        ImportOptions options = importOptions_;
        const auto files = AskForMaps(ActiveFile(), options);
        importOptions_.zone = options.zone;
        OpenChosen(files, options);
    } else if (command == kSettingsCommand) {
        EditSettings();
    } else if (command == kExitCommand) {
        Exit();
    } else if (IsComboCommand(command) && command != kPaperChosenCommand) {
        bars_.OnComboCommand(command);
    } else if (DrawingWindow* window = ActiveWindow()) {
        RunOn(*window, command);
    }
    // Else a combo would keep the keys for itself.
    if (DrawingWindow* window = ActiveWindow())
        window->view.SetFocus();
}

void MainFrame::RunOn(DrawingWindow& window, UINT command)
{
    EditedDrawing& drawing = window.drawing;
    switch (command) {
        case kSaveCommand: Save(window, false); break;
        case kSaveAsCommand: Save(window, true); break;
        case kExportDxfCommand: Export(window, Format::kDxf); break;
        case kPrintCommand: Export(window, Format::kPdf); break;
        case kUndoCommand: drawing.Undo(); break;
        case kRedoCommand: drawing.Redo(); break;
        case kDeleteCommand: drawing.DeleteSelection(); break;
        case kCancelCommand: window.view.Cancel(); break;
        case kFitCommand: window.view.Fit(); break;
        case kPaperChosenCommand: window.view.FitSheet(); break;
        case kLineTypesCommand: EditLineTypes(drawing); break;
        case kDimensionStyleCommand: EditDimensionStyle(window.view); break;
        case kCloseCommand:
            // Close discards changes without asking, so MayClose comes first. `window` and
            // `drawing` no longer exist afterwards and must not be used below.
            if (MayClose(window))
                Close(window);
            break;
        default: break;
    }
}

void MainFrame::EditLineTypes(EditedDrawing& drawing)
{
    drawing.Store.UsedLineType(&drawing.LineTypes);
    CLtypeListDlg dialog(this);
    dialog.SetLTypeArray(&drawing.LineTypes);
    const bool isConfirmed = dialog.DoModal() == IDOK;
    // Comes before the test, so the state of CColorBtn is stored even when the dialog is
    // cancelled.
    CColorBtn::Store();
    if (!isConfirmed)
        return;
    // The types for new drawings are stored from `drawing.LineTypes`, so the drawing has to take
    // over the dialog's list first.
    drawing.TakeLineTypes(dialog);
    if (dialog.UseForNewDrawings)
        StoreLineTypesForNewDrawings(drawing.LineTypes);
}

void MainFrame::EditSettings()
{
    if (!settings_.Edit())
        return;
    settings_.Apply();
    settings_.Store();
    // The settings are shared by all windows, so the inactive ones are updated as well.
    for (const auto& window : windows_)
        window->drawing.UpdateAllViews();
}

}  // namespace host
