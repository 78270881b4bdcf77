/*
 * Checks the dialog that asks for a dimension value and the combo that draws the dimension types.
 * The dialog is run modally or left open; accepted values arrive at the host's view as pairs of
 * value and unit, and refused ones produce a message instead. The chosen unit is kept in a static
 * member shared by all dialogs, so the fixture sets it and puts it back. The combo is drawn into a
 * recording device, and its line segments are compared.
 */
#include <gmock/gmock.h>

#include "platform/base/scoped_value.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/ui/dimensions/dimension_type_combo.h"
#include "quenda2/ui/dimensions/value_dialog.h"
#include "support/host_frame_test.h"
#include "support/recording_dc.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class DimensionValueDialog : public HostFrameTest {
protected:
    void OpenModeless()
    {
        ASSERT_TRUE(dialog.Create(value_dialog::kTemplate));
        dialog.ShowWindow(SW_SHOW);
    }

    std::string ReferenceFor(double length, int scale)
    {
        // The message carries the address of a local variable. That works because SendMessage
        // returns after the message has been handled; a posted one would find the variable gone.
        dialog.SendMessage(WM_DISPPARAM, reinterpret_cast<WPARAM>(&length), scale);
        return TextOf(&dialog.ParamStatic);
    }

    CWnd* Units() const { return dialog.GetDlgItem(value_dialog::kUnit); }

    // Declared before the dialog, so the unit is 0 when the dialog is constructed and is restored
    // after it is destroyed.
    ScopedValue<int> lastUnit{CSizeInput1::sTanni, 0};
    CSizeInput1 dialog{nullptr, "半径"_sjis};
};

TEST_F(DimensionValueDialog, SendsTheValueAndRemembersItsUnit)
{
    const INT_PTR result = user::RunModal(dialog, [&] {
        EXPECT_EQ(TextOf(&dialog), "半径の入力");
        EXPECT_EQ(TextOf(dialog.GetDlgItem(value_dialog::kValueLabel)), "半径＝");
        EXPECT_EQ(TextOf(dialog.GetDlgItem(value_dialog::kReferenceLabel)), "現在の半径");
        // 12.5 * 100 = 1250 in unit 0. Unit 1 is a thousand times larger, hence 1.25 further down.
        EXPECT_EQ(ReferenceFor(12.5, 100), "1250.000000");
        user::Screenshot(&dialog, "value_dialog");

        user::PressKey(&dialog, "7");
        user::PressKey(&dialog, "Tab");
        EXPECT_TRUE(user::HasFocus(Units()));
        user::ScreenshotOfOpenList(Units(), "value_units");
        user::ChooseItem(Units(), 1);
        EXPECT_EQ(ReferenceFor(12.5, 100), "1.250000");
        user::PressKey(&dialog, "Return");
    });
    EXPECT_EQ(result, IDOK);

    // A new dialog starts with the unit last accepted. It is left with Esc, so the view still has
    // the single pair from the first one.
    CSizeInput1 next;
    user::RunModal(next, [&] {
        EXPECT_EQ(next.GetTanni(), 1);
        user::PressKey(&next, "Esc");
    });
    EXPECT_THAT(view.values, ElementsAre(Pair(7, 1)));
}

TEST_F(DimensionValueDialog, SendsNothingThatItRefuses)
{
    OpenModeless();
    // 100000 is just past the limit, as 99999 is accepted in the next test.
    for (const char* text : {"100000", "-1", "abc"}) {
        user::Type(&dialog.ValueEdit, text);
        user::Click(dialog.GetDlgItem(IDOK));
    }
    EXPECT_EQ(messages.texts.size(), 3U);
    EXPECT_THAT(view.values, IsEmpty());
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DimensionValueDialog, CanStayOpenAndDoWithoutAUnit)
{
    // With the unit switched off, the reference value ignores the scale and the view receives -1
    // as the unit.
    dialog.EnableCombo(0);
    dialog.ReaveClose(0);
    OpenModeless();
    EXPECT_FALSE(Units()->IsWindowEnabled());
    EXPECT_EQ(ReferenceFor(12.5, 100), "12.500000");

    dialog.SetFocusValue(99999);
    user::PressKey(&dialog, "Return");
    // The value is set selected, so typing 3 replaces the 45 and does not extend it.
    dialog.SetFocusValue(45);
    user::PressKey(&dialog, "3");
    user::PressKey(&dialog, "Return");
    EXPECT_THAT(view.values, ElementsAre(Pair(99999, -1), Pair(3, -1)));
    EXPECT_TRUE(dialog.IsWindowVisible());
}

TEST_F(DimensionValueDialog, ShowsADefaultInItsUnitToFiveDecimals)
{
    OpenModeless();
    CSizeInput1::sTanni = 1;
    // 12.3456789 * 100 = 1234.56789 is divided by 1, 1000, 100 and 100000 for the units 0 to 3. A
    // unit of -1 falls back to the static one, which is 1 here, not to the 3 used just before.
    const std::pair<int, const char*> cases[] = {
        {0, "1234.56789"}, {1, "1.23457"}, {2, "12.34568"}, {3, "0.01235"}, {-1, "1.23457"}};
    for (const auto& [unit, text] : cases) {
        dialog.SetDefault(12.3456789, 100, unit);
        EXPECT_EQ(TextOf(&dialog.ValueEdit), text);
        EXPECT_EQ(dialog.GetTanni(), unit < 0 ? 1 : unit);
    }
    // The value is read from the rounded text, so the further decimals are lost.
    EXPECT_DOUBLE_EQ(dialog.GetValue(), 1.23457);
}

using DimensionTypeCombo = HostFrameTest;

TEST_F(DimensionTypeCombo, DrawsEachTypeBetweenTwoExtensionLines)
{
    CSizeTypeComboBox combo;
    ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, {0, 0, 120, 120},
                             &view, 1));
    combo.SetComboItems();
    ASSERT_EQ(combo.GetCount(), 4);
    user::ChooseItem(&combo, 2);
    user::ScreenshotOfOpenList(&combo, "dimension_types");

    // Both barbs lean outwards from their extension lines, as types 2 and 3 need. Type 1 has its
    // barbs between the lines, and type 0 has no dimension line.
    const DrawnSegment rightBarb{{75, 10}, {85, 5}};
    const DrawnSegment leftBarb{{25, 10}, {15, 5}};
    const std::vector<DrawnSegment> pictures[] = {
        {},
        {{{75, 10}, {25, 10}}, {{75, 10}, {65, 5}}, {{25, 10}, {35, 5}}},
        {{{75, 10}, {95, 10}}, {{25, 10}, {5, 10}}, rightBarb, leftBarb},
        {{{95, 10}, {5, 10}}, rightBarb, leftBarb},
    };
    for (int type = 0; type < 4; ++type) {
        RecordingDC dc;
        DRAWITEMSTRUCT item{
            .dc = &dc, .rcItem = {0, 0, 100, 20}, .itemData = combo.GetItemData(type)};
        combo.DrawItem(&item);
        // The extension lines stand at a quarter and three quarters of the 100 wide item and are
        // expected first, as the comparison includes the drawing order.
        std::vector<DrawnSegment> expected{{{25, 4}, {25, 18}}, {{75, 4}, {75, 18}}};
        expected.insert(expected.end(), pictures[type].begin(), pictures[type].end());
        EXPECT_EQ(dc.Segments(), expected) << type;
    }
}

}  // namespace
