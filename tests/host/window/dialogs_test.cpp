/*
 * Opens the line type, settings and dimension style dialogs from the main window, fills them in as
 * a user would, and checks what the drawing, the toolbar and the painted pixels show afterwards.
 * Each test hands InDialogOf a handler that works the controls and ends with OK, so the
 * expectations after it see the accepted result. Undo and a restart are used to tell what outlives
 * the dialog.
 */
#include "quenda2/annotations/end_mark.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/dimensions/value_dialog.h"
#include "quenda2/ui/settings/settings_sheet.h"
#include "support/main_frame_test.h"
#include "support/sample_dimensions.h"

namespace {

using namespace host;

class WindowDialogs : public MainFrameTest {
protected:
    template <class Object>
    Object& Add(std::unique_ptr<Object> object) const
    {
        // The reference has to be bound before release(), which leaves the pointer null.
        Object& added = *object;
        Drawing().Store.StrokeList.AddTail(object.release());
        Drawing().UpdateAllViews();
        return added;
    }

    void AddLineTypes(std::initializer_list<const char*> names) const
    {
        for (const char* name : names)
            Drawing().LineTypes.Adopt(
                std::make_unique<CLineType2>(name, kStyleSolid, 1, kBlack, kWhite, 0));
    }

private:
    // Both are static and so shared between tests. Page 0 matters to the settings test, which
    // fills in the first page without choosing its tab.
    ScopedValue<int> firstPage_{CMyPropertySheet::Page, 0};
    ScopedValue<int> unit_{CSizeInput1::sTanni, kRealMillimetres};
};

// Deleting a line type moves the later ones down by one, and whatever names them has to follow:
// lines, layers, the rows of a text and also the line that at that moment exists only for undo.
TEST_F(WindowDialogs, DeletingALineTypeRenumbersAllThatNamesALaterOne)
{
    AddLineTypes({"unused", "live", "deleted", "layer", "row"});
    const std::vector<CStroke*> lines = ObjectsOf(Drawing().Store.StrokeList);
    // A drawing starts with one line type at 0, so the added ones are 1 to 5: "live" is 2,
    // "deleted" 3, "layer" 4 and "row" 5.
    lines[0]->SetLineType(2);
    lines[1]->SetLineType(3);
    Drawing().Layers.GetLayer(7)->SetDependLinetypeId(4);
    CText& text = Add(std::make_unique<CText>());
    text.MultitextLTypes = {5, kByLayer};
    DeleteTopLine();

    InDialogOf(kLineTypesCommand, [](CWnd* dialog) {
        user::ChooseItem(dialog->GetDlgItem(kLineTypeList), 2);
        // Item 2 is "live", which a line uses, so it can't be deleted. Item 1, "unused", can.
        EXPECT_FALSE(dialog->GetDlgItem(kDeleteLineTypeButton)->IsWindowEnabled());
        user::ChooseItem(dialog->GetDlgItem(kLineTypeList), 1);
        user::Click(dialog->GetDlgItem(kDeleteLineTypeButton));
        user::Click(dialog->GetDlgItem(IDOK));
    });
    Press("Ctrl+Z");

    EXPECT_EQ(Drawing().LineTypeOf(*lines[0])->Name, "live");
    EXPECT_EQ(Drawing().LineTypeOf(*lines[1])->Name, "deleted");
    EXPECT_EQ(Drawing().LineTypeOfLayer(7)->Name, "layer");
    EXPECT_THAT(text.MultitextLTypes, testing::ElementsAre(4, kByLayer));
    EXPECT_EQ(Title(), "plan.qnd *");
    // Five types are left, and the combo has one more item for by-layer.
    EXPECT_EQ(dynamic_cast<CComboBox*>(Combo(kLineTypeToolBar, kLineTypeCombo))->GetCount(), 6);
}

TEST_F(WindowDialogs, LineTypesCanBeKeptForNewDrawings)
{
    AddLineTypes({"kept one"});
    InDialogOf(kLineTypesCommand, [](CWnd* dialog) {
        user::Click(dialog->GetDlgItem(kUseForNewDrawingsCheck));
        user::Click(dialog->GetDlgItem(IDOK));
    });

    // The restart opens the stored plan again, while the DXF makes a new drawing, which gets the
    // kept type after its own.
    Start();
    EXPECT_EQ(Drawing().LineTypes.GetSize(), 1) << "A stored drawing has its own.";
    ChooseFile(kOpenCommand, "plan.dxf");
    ASSERT_EQ(Drawing().LineTypes.GetSize(), 2);
    EXPECT_EQ(Drawing().LineTypes.At(1)->Name, "kept one");
}

TEST_F(WindowDialogs, SettingsTakeEffectAndLastBetweenRuns)
{
    InDialogOf(kSettingsCommand, [](CWnd* dialog) {
        const auto& sheet = dynamic_cast<CPropertySheet&>(*dialog);
        user::ChooseItem(sheet.GetPage(0)->GetDlgItem(color_page::kBackColor), 0);
        user::Click(sheet.GetPage(0)->GetDlgItem(color_page::kFlag1));
        // A property page gets its controls when it is first shown, so the tab comes before
        // GetDlgItem.
        user::ChooseTab(dialog, 1);
        user::Click(sheet.GetPage(1)->GetDlgItem(grid_page::kFirstRadioGroup + kGridDots));
        user::ChooseTab(dialog, 2);
        user::Type(sheet.GetPage(2)->GetDlgItem(limits_page::kFirstLimit), "0");
        user::Click(dialog->GetDlgItem(IDOK));
    });

    for (const char* run : {"this run", "the next run"}) {
        SCOPED_TRACE(run);
        // On a black background the line at y = 50 turns white; (60, 30) holds a grid dot.
        EXPECT_EQ(ColourAt(At(55, 25)), kBlack);
        EXPECT_EQ(ColourAt(At(55, 50)), kWhite);
        EXPECT_EQ(ColourAt(At(60, 30)), RGB(192, 192, 192));
        DeleteTopLine();
        EXPECT_FALSE(user::ChooseCommand(frame.get(), kUndoCommand));
        // Drops the unsaved deletion and reads the settings back, so the second pass tests what
        // was stored.
        Start();
    }
}

TEST_F(WindowDialogs, TheValueDialogRestylesTheSelectedDimension)
{
    const CSizeObj& before = Add(SampleLinear());
    Press("Home");
    user::Click(View(), At(25, 70));

    InDialogOf(kDimensionStyleCommand, [](CWnd* dialog) {
        user::ChooseItem(dialog->GetDlgItem(value_dialog::kUnit), kRealMetres);
        user::Type(dialog->GetDlgItem(value_dialog::kValue), "0.25");
        user::ChooseItem(dialog->GetDlgItem(kDimensionLinePicker), kLineThrough);
        user::ChooseItem(dialog->GetDlgItem(kEndMarkPicker), kEndFilledCircle);
        user::Click(dialog->GetDlgItem(IDOK));
    });

    const auto& after = dynamic_cast<CSizeObj&>(*Drawing().Store.StrokeList.GetTail());
    // 0.25 m is 250 mm, which at 1:100 is 2.5 mm on paper.
    EXPECT_DOUBLE_EQ(after.SubExt, 2.5);
    EXPECT_EQ(after.DirectType, kLineThrough);
    EXPECT_EQ(after.MarkS->MarkType, kEndFilledCircle);
    EXPECT_EQ(after.MarkE->MarkType, kEndFilledCircle);
    Press("Ctrl+Z");
    // Restyling puts a new object in the list; undo brings back the very same old one, so `before`
    // stays valid throughout.
    EXPECT_EQ(Drawing().Store.StrokeList.GetTail(), &before);
    EXPECT_EQ(before.DirectType, kLineInside);
}

}  // namespace
