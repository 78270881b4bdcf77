/*
 * Checks the lists that draw a small picture for each entry: colours, line ends, line types and
 * layers. Most tests skip the window and call DrawItem with a prepared DRAWITEMSTRUCT whose item
 * data is the style or the object to show. The drawing goes either to a RecordingDC, which keeps
 * the calls and their pens, or to a Canvas, whose pixels are read back. Tests of filling and
 * selecting first create the control on a dialog, because its entries live in the window.
 */
#include <gmock/gmock.h>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/scoped_selection.h"
#include "platform/windows/resources.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/pickers/arrow_combo.h"
#include "quenda2/ui/pickers/color_combos.h"
#include "quenda2/ui/pickers/layer_combo.h"
#include "quenda2/ui/pickers/line_type_combo.h"
#include "quenda2/ui/pickers/line_type_list_box.h"
#include "support/canvas.h"
#include "support/picker_test.h"
#include "support/recording_dc.h"
#include "support/user.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr CRect kItem(0, 0, 60, 20);

class PictureCombos : public PickerTest {
protected:
    void SetUp() override
    {
        resources.dialogs[1] = {"", 150, 30, {}, WS_CAPTION | WS_VISIBLE};
        ASSERT_TRUE(dialog.Create(1));
    }

    // The combo needs a window before any entry can be added. The height of 320 includes the
    // opened list.
    void Show(CComboBox& combo)
    {
        ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                 {10, 10, 210, 330}, &dialog, 10));
    }

    // Draws one entry without a window, so it also works on a control that was never created. The
    // object travels as item data, just as the control stores it, and `row` matters only to lists
    // that print a number.
    template <class Control>
    static void Draw(Control& control, CDC& dc, const void* object, UINT row = 0)
    {
        DRAWITEMSTRUCT item = ItemToDraw(dc, kItem, reinterpret_cast<DWORD_PTR>(object));
        item.itemID = row;
        control.DrawItem(&item);
    }

    ResourceTable resources;
    CDynLinkLibrary link{{&resources}};
    CDialog dialog;
};

TEST_F(PictureCombos, EachPaletteSelectsTheGivenColour)
{
    // Takes the palette, the colour to select, the number of entries and the expected row. The
    // last call asks for a colour that the palette lacks, and the combo is then left without a
    // selection.
    const auto check = [&](CDrawCombo&& combo, COLORREF colour, int count, int row) {
        Show(combo);
        EXPECT_EQ(combo.SetColorItems(static_cast<int>(colour)), count);
        EXPECT_EQ(combo.GetCount(), count);
        EXPECT_EQ(combo.GetCurSel(), row);
    };
    check(CBackColorCombo(), RGB(236, 234, 216), 8, 3);
    check(CGridColorCombo(), kBlack, 11, 6);
    check(CRubColorCombo(), RGB(128, 0, 0), 14, 8);
    check(CSnapColorCombo(), kWhite, 10, 9);
    check(CSnapColorCombo(), kBlack, 10, -1);
}

TEST_F(PictureCombos, APickedSwatchShowsInTheBox)
{
    CRubColorCombo combo;
    Show(combo);
    combo.SetColorItems(0);
    user::ScreenshotOfOpenList(&combo, "color_combo");

    user::ChooseItem(&combo, 2);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), kRed);
    EXPECT_EQ(user::PixelOf(user::Screenshot(&combo), 50, 12), kRed);

    // A value that is in no entry gives -1 and leaves the earlier selection, row 2, in place.
    EXPECT_EQ(combo.SelectItemData(12345), -1);
    EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST_F(PictureCombos, LineEndsAreStrokesAtTheLeftOfALine)
{
    // The base line runs from right to left and ends at x 10, where the strokes of the line end
    // are drawn. In style 1, for example, two strokes go from (10, 10) to (22, 15) and to (22, 5).
    // The order counts too, since the segments are compared as a list.
    const DrawnSegment line = {{50, 10}, {10, 10}};
    const std::pair<DWORD_PTR, std::vector<DrawnSegment>> cases[] = {
        {0, {line}},
        {1, {line, {{10, 10}, {22, 15}}, {{10, 10}, {22, 5}}}},
        {3, {line, {{10, 10}, {22, 5}}}},
        {4, {line, {{10, 5}, {22, 5}}}},
        {5, {line, {{4, 14}, {17, 3}}}},
        {8, {line, {{5, 15}, {16, 4}}, {{5, 5}, {16, 16}}}},
    };
    CArrowComboBox combo;
    Show(combo);
    for (const auto& [style, segments] : cases) {
        RecordingDC dc;
        DRAWITEMSTRUCT item = ItemToDraw(dc, kItem, style);
        combo.DrawItem(&item);
        EXPECT_EQ(dc.Segments(), segments) << style;
    }

    combo.SetComboItems();
    // The styles 0 to 8 make nine entries, and row 8 carries style 8 as its data.
    EXPECT_EQ(combo.GetCount(), 9);
    user::ChooseItem(&combo, 8);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 8U);
    user::ScreenshotOfOpenList(&combo, "arrow_combo");
}

// Reads one pixel inside each shape. Styles 2 and 7 are filled with the pen's colour. Style 6
// shows the background, so its inside has to change with the selection.
TEST_F(PictureCombos, FilledLineEndsTakeThePensColourAndOpenOnesShowTheBackground)
{
    const struct {
        DWORD_PTR style;
        UINT state;
        CPoint inside;
        COLORREF colour;
    } cases[] = {
        {2, 0, {20, 8}, kRed},
        {7, 0, {10, 7}, kRed},
        {6, 0, {10, 7}, kWhite},
        {6, ODS_SELECTED, {10, 7}, RGB(230, 230, 210)},
    };
    CArrowComboBox combo;
    Show(combo);
    for (const auto& each : cases) {
        Canvas canvas(60, 20);
        // The combo draws with whatever pen is selected in the device context, so the red pen goes
        // in before DrawItem.
        const ScopedSelection pen(&canvas, CPen(PS_SOLID, 1, kRed));
        DRAWITEMSTRUCT item = ItemToDraw(canvas, kItem, each.style, each.state);
        combo.DrawItem(&item);
        EXPECT_EQ(canvas.GetPixel(each.inside.x, each.inside.y), each.colour) << each.style;
    }
}

// Each string is pixel row 10 of a 60 pixel wide item, with R for red. Ten pixels stay free on
// either side, so the sample covers x 10 to 49. Dashes are 10 long with gaps of 4: the dashed
// style has dashes from 10, 24 and 38, and a fourth would start at 52, past the margin. A style
// without a pattern of its own, kStyleByBlock, draws nothing.
TEST_F(PictureCombos, ALineSampleShowsItsStyleAndStopsAtTheMargin)
{
    const std::pair<int, const char*> cases[] = {
        {kStyleSolid, "..........RRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR.........."},
        {kStyleDashed, "..........RRRRRRRRRR....RRRRRRRRRR....RRRRRRRRRR............"},
        {kStyleDotted, "..........RRRRR.....RRRRR.....RRRRR.....RRRRR..............."},
        {kStyleDashDot, "..........RRRRRRRRRR....RRRR....RRRRRRRRRR....RRRR.........."},
        {kStyleDashDotDot, "..........RRRRRRRRRR....RRRR....RRRR....RRRRRRRRRR.........."},
        {kStyleByBlock, "............................................................"},
    };
    CLTypeCombo combo;
    for (const auto& [style, row] : cases) {
        const CLineType2 lineType("", style, 1, kRed, kWhite, 0);
        Canvas canvas(60, 20);
        Draw(combo, canvas, &lineType);
        EXPECT_EQ(canvas.Rows()[10], row) << style;
    }
}

TEST_F(PictureCombos, LineTypesFollowTheByLayerEntry)
{
    CLTypeCombo combo;
    Show(combo);
    combo.SetComboItems(&host.LineTypes());
    ASSERT_EQ(combo.GetCount(), 1 + TestHost::kLineTypeCount);
    // Entry 0 means "by layer", so a line type sits one row below its index in the table: row 2
    // holds line type 1.
    EXPECT_EQ(combo.GetItemDataPtr(2), host.LineTypes().At(1));
    // Filling the list moves the table's Current to the last line type. Code that relies on
    // Current has to set it again afterwards.
    EXPECT_EQ(host.LineTypes().Current, TestHost::kLineTypeCount - 1);
    user::ScreenshotOfOpenList(&combo, "line_type_combo");

    RecordingDC dc;
    Draw(combo, dc, combo.GetItemDataPtr(0));
    EXPECT_EQ(dc.Text(), "*レイヤ基本線種"_sjis);
    EXPECT_THAT(dc.Segments(), testing::IsEmpty());

    combo.SetComboItems(nullptr);
    // A null table is accepted, and the count goes from five to six.
    EXPECT_EQ(combo.GetCount(), 2 + TestHost::kLineTypeCount);
}

TEST_F(PictureCombos, LineTypesAreNotReadOnceTheLastDrawingIsClosed)
{
    // With no drawing left, the pointers kept as item data could refer to a table that is gone.
    // Both controls must therefore draw nothing at all, even for a pointer that is still valid
    // here.
    childWindow.SetParent(nullptr);
    CLTypeCombo combo;
    CLTypeListBox list;
    RecordingDC dc;
    Draw(combo, dc, host.LineTypes().At(0));
    Draw(list, dc, host.LineTypes().At(0));
    EXPECT_THAT(dc.calls, testing::IsEmpty());
}

// NoDelete marks a line type as in use, and its name is drawn in red. The names are recorded in
// the order of drawing, so the first is the marked one.
TEST_F(PictureCombos, TheListNamesALineTypeInUseInRed)
{
    CLTypeListBox list;
    RecordingDC dc;
    host.LineTypes().At(TestHost::kBlue)->NoDelete = 1;
    Draw(list, dc, host.LineTypes().At(TestHost::kBlue));
    Draw(list, dc, host.LineTypes().At(TestHost::kRed));

    const std::vector<DrawCall> names = dc.Calls(DrawCall::kText);
    ASSERT_EQ(names.size(), 2U);
    EXPECT_EQ(names[0].textColor, kRed);
    EXPECT_EQ(names[1].textColor, kBlack);
}

TEST_F(PictureCombos, ALayerShowsItsNumberNameAndLineType)
{
    host.Layers().GetLayer(0)->SetDependLinetypeId(TestHost::kRed);
    host.LineTypes().SetCurrent(TestHost::kBlue);
    const std::pair<int, CPen> cases[] = {
        {TestHost::kDashed, {PS_DASH, 0, kBlack}},
        {99, {PS_SOLID, 0, kRed}},  // The active layer's stands in.
    };
    CLayerCombo combo;
    CLayer* layer = host.Layers().GetLayer(2);
    for (const auto& [lineType, pen] : cases) {
        layer->SetDependLinetypeId(lineType);
        RecordingDC dc;
        Draw(combo, dc, layer, 2);
        // The number shown counts from 1, so row 2 reads [3].
        EXPECT_EQ(dc.Text(), "[3]レイヤ3"_sjis);
        ASSERT_EQ(dc.Calls(DrawCall::kLine).size(), 1U);
        EXPECT_EQ(dc.Calls(DrawCall::kLine)[0].pen, pen);
        // Looking up the layer's line type must not leave the table's current one changed.
        EXPECT_EQ(host.LineTypes().Current, TestHost::kBlue);
    }
}

TEST_F(PictureCombos, ALayersIconsShowWhetherItIsVisibleAndEditable)
{
    CLayerActivation& layers = host.Layers();
    layers.SetVisible(1, FALSE);
    layers.SetEnable(2, FALSE);
    CLayerCombo combo;
    Show(combo);
    combo.SetComboItems(&layers);
    ASSERT_EQ(combo.GetCount(), 256);
    user::ScreenshotOfOpenList(&combo, "layer_combo");

    // Names the icon at a position by comparing one pixel. Pixel (6, 9) of the icon appears at row
    // 11 of the item, since icons start 2 pixels down. The first match wins, so this works only
    // while the icons differ at that point, and 0 means that none matched.
    const auto iconAt = [](const Canvas& canvas, int left) -> UINT {
        for (const UINT id : {kVisibleIcon, kHiddenIcon, kEditableIcon, kLockedIcon}) {
            CBitmap icon;
            if (LoadResourceBitmap(id, icon) &&
                icon.GetPixel(6, 9) == canvas.GetPixel(left + 6, 11))
                return id;
        }
        return 0;
    };
    // Row 0 is untouched. Row 1 is hidden and differs in the first icon alone, and row 2 is locked
    // and differs in the second alone, so the two settings show independently.
    const std::pair<UINT, UINT> expected[] = {{138, 137}, {139, 137}, {138, 140}};
    for (int row = 0; row < 3; ++row) {
        Canvas canvas(60, 20);
        Draw(combo, canvas, combo.GetItemDataPtr(row));
        EXPECT_EQ(std::pair(iconAt(canvas, 2), iconAt(canvas, 20)), expected[row]) << row;
    }
}

}  // namespace
