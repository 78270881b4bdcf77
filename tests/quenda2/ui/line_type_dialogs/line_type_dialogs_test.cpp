/*
 * Drives three dialogs as a user would and checks what they leave behind: the list of line types,
 * the editor of one line type and the editor of its dash lengths. Data is handed to a dialog
 * first, RunModal then runs a script while the dialog is open, and the expectations read the data
 * afterwards. A dialog that opens from another one gets its own script. The list dialog works on a
 * copy that GetLTypeArray hands back, while the two editors write straight to the line type they
 * were given, and only once their input is accepted.
 */
#include <gmock/gmock.h>

#include "platform/base/items_as.h"
#include "quenda2/annotations/dimensions/linear_dimension.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/line_type_dialogs/dash_lengths_dialog.h"
#include "quenda2/ui/line_type_dialogs/line_type_dialog.h"
#include "quenda2/ui/line_type_dialogs/line_type_list_dialog.h"
#include "support/picker_test.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Clicks a button of `dialog`, and runs `script` in the dialog that this opens.
void Through(const CWnd* dialog, int button, const std::function<void(CWnd*)>& script)
{
    // The script has to be registered before the click, because the click is what opens the
    // dialog. The registration ends with this function, so it serves a single click.
    const user::WhenDialogOpens opened(script);
    user::Click(dialog->GetDlgItem(button));
}

int SelectionOf(const CWnd& dialog, int combo)
{
    // The reference cast throws if the control is not a combo box, so a wrong id cannot pass as
    // "no selection". A result of -1 means that no row is selected.
    return dynamic_cast<CComboBox&>(*dialog.GetDlgItem(combo)).GetCurSel();
}

class LineTypeListDialog : public PickerTest {
protected:
    // Gives entry 0 a known name. With the host's other entries the table then reads 実線, red,
    // blue, dashed, which is the starting point of the index arithmetic in the tests below.
    LineTypeListDialog() { table->At(0)->Name = "実線"_sjis; }

    /// What the host does; `script` ends with the list dialog still open.
    void EditAndConfirm(const std::function<void()>& script)
    {
        // The order matters: the dialog takes its copy of the table before it opens, and the
        // edited list goes back into the same table only after OK. If the result is not IDOK, the
        // assertion returns early and the table keeps its old content.
        dialog.SetLTypeArray(table);
        const INT_PTR result = user::RunModal(dialog, [&] {
            script();
            user::Click(dialog.GetDlgItem(IDOK));
        });
        ASSERT_EQ(result, IDOK);
        dialog.GetLTypeArray(table);
    }

    void Add(const char* name)
    {
        Through(&dialog, kAddLineTypeButton, [&](CWnd* editor) {
            // A new line type is offered under this default name, which the typed one replaces.
            EXPECT_EQ(editor->GetDlgItem(kLineTypeNameEdit)->GetWindowText(), "名称"_sjis);
            user::Type(editor->GetDlgItem(kLineTypeNameEdit), name);
            user::PressKey(editor, "Return");
        });
    }

    bool IsEnabled(int button) const { return dialog.GetDlgItem(button)->IsWindowEnabled(); }

    std::vector<CString> Names() const
    {
        std::vector<CString> names;
        for (const CLineType2* lineType : ItemsAs<CLineType2>(*table))
            names.push_back(lineType->Name);
        return names;
    }

    // Points at the host's own table, so what GetLTypeArray writes here is what the rest of the
    // host sees.
    CLTypeArray* table = &host.LineTypes();
    CLtypeListDlg dialog;
};

// Adding at row 2 gives 実線, red, 中心線, blue, dashed, and deleting row 0 then leaves red, 中心線, blue,
// dashed. The old indices therefore map as 0 to kByLayer, 1 to 0, 2 to 2 and 3 to 3. Index 2 comes
// out unchanged because the insertion and the deletion cancel out.
TEST_F(LineTypeListDialog, AddingAndDeletingRenumbersTheDrawing)
{
    OwnedList objects;
    for (const int lineType : {0, 1, 2, 3, kByLayer})
        objects.Add(std::make_unique<CLine>(lineType, 0, 100, 0));
    CStroke* dimension = objects.Add(std::make_unique<CSizeLine>());
    dimension->SetProperty(kPropLineType, 2);
    // A dimension carries a second line type, which has to be renumbered as well: 1 becomes 0.
    dimension->Set2ndProperty(kPropLineType, 1);
    CText* text = objects.Add(std::make_unique<CText>(3, 0, 100, 0));
    // A text also holds a list of line types. The deleted 0 turns into kByLayer, while the
    // negative entry -2 is no index into the table and must pass through untouched.
    text->MultitextLTypes = {1, 0, -2};

    EditAndConfirm([&] {
        user::ChooseItem(&dialog.List, 2);
        Add("中心線");
        EXPECT_EQ(dialog.GetSel(), 2);
        user::ChooseItem(&dialog.List, 0);
        user::Click(dialog.GetDlgItem(kDeleteLineTypeButton));
        EXPECT_EQ(dialog.GetSel(), 0);
        user::Click(dialog.GetDlgItem(kUseForNewDrawingsCheck));
    });
    // The dialog still knows the mapping from old to new indices after it has closed, so the
    // objects can be renumbered once the table has been replaced.
    dialog.RenumLinetypeId(objects.get());

    EXPECT_THAT(Names(), ElementsAre("red", "中心線"_sjis, "blue", "dashed"));
    // Entry 1 is the added line type, which carries the Id -1.
    EXPECT_EQ(table->At(1)->Id, -1);
    EXPECT_EQ(dialog.UseForNewDrawings, 1);
    std::vector<int> lineTypes;
    for (const CStroke* object : objects)
        lineTypes.push_back(object->GetProperty(kPropLineType));
    EXPECT_THAT(lineTypes, ElementsAre(kByLayer, 0, 2, 3, kByLayer, 2, 3));
    EXPECT_THAT(text->MultitextLTypes, ElementsAre(0, kByLayer, -2));
    EXPECT_EQ(dimension->Get2ndProperty(kPropLineType), 0);
}

// The cancelled editor must leave no entry behind, so exactly one name is added. The script ends
// without OK and GetLTypeArray still delivers the edited list, so it is up to the caller to look
// at the modal result first.
TEST_F(LineTypeListDialog, WithoutASelectionANewLineTypeGoesLastUnlessItIsCancelled)
{
    dialog.SetLTypeArray(table);
    dialog.SetSel(-1);
    user::RunModal(dialog, [&] {
        Through(&dialog, kAddLineTypeButton, [](CWnd* editor) { user::PressKey(editor, "Esc"); });
        Add("last");
    });
    dialog.GetLTypeArray(table);
    EXPECT_THAT(Names(), ElementsAre("実線"_sjis, "red", "blue", "dashed", "last"));
}

// The list has one row more than the table: with four line types, row 4 is empty and allows
// neither change nor deletion. NoDelete blocks the deletion of row 1 but not its editing.
TEST_F(LineTypeListDialog, OffersOnlyWhatTheSelectedRowAllows)
{
    table->At(1)->NoDelete = 1;
    const struct {
        int row;
        bool change, remove;
    } cases[] = {{1, true, false}, {4, false, false}, {3, true, true}};
    EditAndConfirm([&] {
        EXPECT_EQ(dialog.List.GetCount(), 5);
        for (const auto& each : cases) {
            user::ChooseItem(&dialog.List, each.row);
            EXPECT_EQ(IsEnabled(kChangeLineTypeButton), each.change) << each.row;
            EXPECT_EQ(IsEnabled(kDeleteLineTypeButton), each.remove) << each.row;
        }
        user::Screenshot(&dialog, "line_type_list");
    });
}

// The first attempt removes "dashed", the row above the empty one. After that "blue" is next in
// line, and its NoDelete flag stops the second and third attempts.
TEST_F(LineTypeListDialog, DeletingFromTheEmptyRowTakesTheRowAboveButNeverOneInUse)
{
    table->At(2)->NoDelete = 1;
    EditAndConfirm([&] {
        user::ChooseItem(&dialog.List, 4);
        // The command is sent directly because the button is disabled while the empty row is
        // selected.
        for (int attempt = 0; attempt < 3; ++attempt)
            dialog.OnCommand(kDeleteLineTypeButton, BN_CLICKED);
    });
    EXPECT_THAT(Names(), ElementsAre("実線"_sjis, "red", "blue"));
}

TEST_F(LineTypeListDialog, ADoubleClickChangesTheCopyAndNotTheDrawingsTable)
{
    dialog.SetLTypeArray(table);
    const INT_PTR result = user::RunModal(dialog, [&] {
        const user::WhenDialogOpens opened([](CWnd* editor) {
            user::Type(editor->GetDlgItem(kLineTypeNameEdit), "表の罫線");
            user::Click(editor->GetDlgItem(IDOK));
        });
        user::DoubleClickItem(&dialog.List, 1);
        user::PressKey(&dialog, "Return");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(table->At(1)->Name, "red");

    // Given a null pointer, GetLTypeArray creates a table and stores it in the pointer. The caller
    // owns that table, hence the unique_ptr.
    CLTypeArray* made = nullptr;
    dialog.GetLTypeArray(made);
    const std::unique_ptr<CLTypeArray> edited(made);
    EXPECT_EQ(edited->At(1)->Name, "表の罫線"_sjis);
    edited->InitLType();
}

// Without SetLTypeArray there is no list to hand back, so the table stays as it is and every index
// asked for here maps to itself: 2 stays 2.
TEST_F(LineTypeListDialog, OneThatWasGivenNoTableChangesNothing)
{
    dialog.GetLTypeArray(table);
    EXPECT_EQ(table->GetSize(), TestHost::kLineTypeCount);
    EXPECT_EQ(dialog.GetNewLTypeIndex(2), 2);
}

class LineTypeDialog : public PickerTest {
protected:
    INT_PTR Run(const std::function<void()>& script)
    {
        dialog.SetTargetLineType(&lineType);
        return user::RunModal(dialog, script);
    }

    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    CLineType2 lineType{"外形線"_sjis, kStyleSolid, 1, kBlack, kWhite, 0};
    CLTypeSetDlg3 dialog;
    user::MessageBoxes messages;
};

// The row in the width list is not the width index: 9 selects row 8 and 0 selects row 1. A width
// index or a style that the lists do not offer leaves the combo without a selection.
TEST_F(LineTypeDialog, OpensWithTheLineTypesWidthAndStyle)
{
    const struct {
        int widthIndex, style, widthRow, styleRow;
    } cases[] = {
        {9, kStyleDashed, 8, 2},
        {0, kStyleDotted, 1, 1},
        {10, kStyleByBlock, -1, -1},
    };
    for (const auto& each : cases) {
        lineType.WidthIndex = each.widthIndex;
        lineType.Type = each.style;
        Run([&] {
            EXPECT_EQ(SelectionOf(dialog, kLineWidthCombo), each.widthRow);
            EXPECT_EQ(SelectionOf(dialog, kLineStyleCombo), each.styleRow);
        });
    }
}

TEST_F(LineTypeDialog, GivesTheWidthAndColoursOnOkAlone)
{
    const auto edit = [&] {
        user::ChooseItem(dialog.GetDlgItem(kLineWidthCombo), 5);
        Through(&dialog, kLineColorButton,
                [](CWnd* popup) { user::Click(popup->GetDlgItem(kFirstColorCell + 3)); });
        Through(&dialog, kReverseColorButton,
                [](CWnd* popup) { user::Click(popup->GetDlgItem(kFirstColorCell + 6)); });
    };
    // The first run makes all the changes but ends with the dialog open, which counts as
    // cancelling, so the line type has to equal this copy afterwards.
    const CLineType2 before = lineType;
    EXPECT_EQ(Run(edit), IDCANCEL);
    EXPECT_EQ(lineType, before);

    Run([&] {
        edit();
        user::Screenshot(&dialog, "line_type");
        user::ScreenshotOfOpenList(dialog.GetDlgItem(kLineWidthCombo), "line_widths");
        user::ScreenshotOfOpenList(dialog.GetDlgItem(kLineStyleCombo), "line_styles");
        user::PressKey(&dialog, "Return");
    });
    // Row 5 of the width list stands for 0.7 mm and a pen 3 wide. The pen takes the colour of cell
    // 3, and cell 6 goes to RevColor.
    EXPECT_EQ(lineType.WidthMm, 0.7);
    EXPECT_EQ(lineType.Pen, CPen(PS_SOLID, 3, RGB(255, 0, 0)));
    EXPECT_EQ(lineType.RevColor, RGB(0, 255, 255));
}

// The first OK is refused with a message and writes nothing, so the style is still solid. Opening
// the lengths dialog is enough to lift the refusal, even if it is left with Esc, and the second OK
// stores the style with the lengths 5 and 1.
TEST_F(LineTypeDialog, ADashedStyleIsRefusedUntilItHasLengths)
{
    const INT_PTR result = Run([&] {
        user::ChooseItem(dialog.GetDlgItem(kLineStyleCombo), 2);
        user::Click(dialog.GetDlgItem(IDOK));
        EXPECT_EQ(lineType.Type, kStyleSolid);
        Through(&dialog, kDashLengthsButton, [](CWnd* lengths) { user::PressKey(lengths, "Esc"); });
        user::Click(dialog.GetDlgItem(IDOK));
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(
        messages.texts,
        ElementsAre("[ スタイルの詳細 ]ボタン をクリックして、長さの設定を確認してください。"));
    EXPECT_EQ(lineType.Type, kStyleDashed);
    EXPECT_THAT(lineType.Pattern(), ElementsAre(5, 1));
}

// The first control must have the focus as soon as the dialog opens, since the check comes before
// each Tab.
TEST_F(LineTypeDialog, TabVisitsTheControlsFromTheTop)
{
    Run([&] {
        for (const int id :
             {kLineTypeNameEdit, kLineColorButton, kReverseColorButton, kLineWidthCombo,
              kLineStyleCombo, kDashLengthsButton, IDOK, IDCANCEL}) {
            EXPECT_TRUE(user::HasFocus(dialog.GetDlgItem(id))) << id;
            user::PressKey(&dialog, "Tab");
        }
    });
}

// A dash-dot style uses four lengths, so the fourth field is enabled and the fifth is not. The
// value 1200 is refused, and the valid 2.5 beside it is not stored either: the pattern changes as
// a whole or not at all. The upper limit of 1000 itself is accepted.
TEST(DashLengthsDialog, TakesTheLengthsInUseAndRefusesOneOutOfRange)
{
    CLineType2 lineType("", kStyleDashDot, 1, kBlack, kWhite, 0);
    CLineTypeSummary dialog;
    dialog.SetTargetLineType(&lineType);
    user::MessageBoxes messages;

    const INT_PTR result = user::RunModal(dialog, [&] {
        EXPECT_TRUE(dialog.GetDlgItem(kFirstLengthEdit + 3)->IsWindowEnabled());
        EXPECT_FALSE(dialog.GetDlgItem(kFirstLengthEdit + 4)->IsWindowEnabled());
        user::Type(dialog.GetDlgItem(kFirstLengthEdit + 1), "2.5");
        user::Type(dialog.GetDlgItem(kFirstLengthEdit + 2), "1200");
        user::PressKey(&dialog, "Return");
        EXPECT_THAT(lineType.Pattern(), ElementsAre(5, 1, 1, 1));
        user::Type(dialog.GetDlgItem(kFirstLengthEdit + 2), "1000");
        user::PressKey(&dialog, "Return");
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(messages.texts, ElementsAre(HasSubstr("0 から 1000 まで")));
    EXPECT_THAT(lineType.Pattern(), ElementsAre(5, 2.5, 1000, 1));
}

TEST(DashLengthsDialog, DrawsADiagramOfThePattern)
{
    // Each list holds the x positions where the colour changes, a dash start and a dash end in
    // turn. For the dashed style the dashes cover 20 to 70, 120 to 170 and 220 to 270, and the
    // last one, begun at 320, is cut off at 352 instead of reaching 370.
    const std::pair<int, std::vector<int>> cases[] = {
        {kStyleSolid, {}},
        {kStyleDashed, {20, 70, 120, 170, 220, 270, 320, 352}},
        {kStyleDashDot, {20, 80, 100, 120, 140, 200, 220, 240, 260, 320, 340, 352}},
        {kStyleDashDotDot, {20, 80, 100, 120, 140, 160, 180, 240, 260, 280, 300, 320, 340, 352}},
    };
    for (const auto& each : cases) {
        CLineType2 lineType("", each.first, 1, kBlack, kWhite, 0);
        CLineTypeSummary dialog;
        dialog.SetTargetLineType(&lineType);
        QImage diagram;
        user::RunModal(dialog, [&] {
            diagram = user::Screenshot(dialog.GetDlgItem(kDashDiagramFrame));
            user::Screenshot(&dialog, "dash_lengths");
        });

        std::vector<int> dashEnds;
        const int y = diagram.height() - 20;
        // Compares each pixel with its left neighbour along one row. The bounds leave out the
        // first and the last column of the picture.
        for (int x = 2; x < diagram.width() - 1; ++x) {
            if (diagram.pixel(x, y) != diagram.pixel(x - 1, y))
                dashEnds.push_back(x);
        }
        EXPECT_EQ(dashEnds, each.second) << each.first;
    }
}

}  // namespace
