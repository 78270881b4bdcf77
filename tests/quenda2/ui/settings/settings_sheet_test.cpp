/*
 * Drives the settings sheet with its pages for colours, grid and limits, and checks the values it
 * hands back. Values go in through a setter before the sheet opens, a script works the controls,
 * and the matching getter is read after it closes. Controls are looked up on the page that is
 * showing, so a script has to choose the tab first. The sheet remembers its last page in a static,
 * which the fixture sets to the first page for each test. The preview on the colour page is also
 * drawn directly, without a sheet.
 */
#include "quenda2/ui/settings/settings_sheet.h"

#include <array>
#include <tuple>

#include <gmock/gmock.h>

#include "platform/base/scoped_value.h"
#include "platform/windows/list_controls.h"
#include "quenda2/ui/settings/color_preview.h"
#include "support/host_frame_test.h"
#include "support/recording_dc.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
// The largest 32-bit int, which the sheet takes and returns as "no limit".
constexpr int kUnlimited = 2147483647;

class SettingsSheet : public HostFrameTest {
protected:
    /// A control of the page that is showing.
    CWnd* Control(int id) const { return sheet.GetPage(sheet.GetActiveIndex())->GetDlgItem(id); }

    // Takes a new screenshot for each call, so it shows the state at that moment. The coordinates
    // count from the preview's own corner.
    COLORREF PreviewAt(int x, int y) const
    {
        return user::PixelOf(user::Screenshot(Control(color_page::kPreview)), x, y);
    }

    CONFIGPARAMS Config() const
    {
        CONFIGPARAMS config;
        sheet.GetConfig(&config);
        return config;
    }

    std::array<int, 6> Limits() const
    {
        // The order is that of the setter: first limit, second limit, slider, value switch, value
        // and one more setting.
        std::array<int, 6> values{};
        sheet.GetPage3Settings(values[0], values[1], values[2], values[3], values[4], values[5]);
        return values;
    }

    // Comes before the sheet so that the page is already 0 when the sheet is built. The old value
    // returns when the test ends.
    ScopedValue<int> firstPage{CMyPropertySheet::Page, 0};
    CMyPropertySheet sheet;
};

TEST_F(SettingsSheet, PreviewsTheColoursThatTheUserPicks)
{
    using namespace color_page;
    const CONFIGPARAMS given{kWhite, kBlue, kRed, kGreen, 0, 1};
    sheet.SetConfig(&given);
    const INT_PTR result = user::RunModal(sheet, [&] {
        EXPECT_EQ(TextOf(&sheet), "環境設定");
        EXPECT_FALSE(sheet.GetDlgItem(ID_APPLY_NOW)->IsWindowVisible());
        user::Screenshot(&sheet, "settings_colours");
        user::ScreenshotOfOpenList(Control(kRubberBandColor), "settings_rubber_band");
        // These two pixels show the grid colour and the snap colour. The background is read at (2,
        // 2).
        EXPECT_EQ(PreviewAt(5, 20), kBlue);
        EXPECT_EQ(PreviewAt(20, 10), kGreen);

        user::ChooseItem(Control(kBackColor), 5);
        user::ChooseItem(Control(kGridColor), 2);
        user::ChooseItem(Control(kRubberBandColor), 1);
        user::ChooseItem(Control(kSnapColor), 0);
        user::Click(Control(kFlag1));
        user::Click(Control(kFlag2));
        // Leaving the page and coming back must not lose the choices just made, so the preview is
        // checked only after the round trip.
        user::ChooseTab(&sheet, 1);
        user::ChooseTab(&sheet, 0);
        EXPECT_EQ(PreviewAt(2, 2), RGB(0, 0, 128));
        EXPECT_EQ(PreviewAt(5, 20), kRed);
        EXPECT_EQ(PreviewAt(20, 10), kBlue);
        user::Screenshot(&sheet, "settings_colours_dark");
        user::Click(sheet.GetDlgItem(IDOK));
    });
    EXPECT_EQ(result, IDOK);
    // Both flags started out opposite, 0 and 1, and one click each has swapped them.
    EXPECT_THAT(Config(), testing::FieldsAre(RGB(0, 0, 128), kRed, kGreen, kBlue, 1, 0));
}

// A colour outside the palette selects no row, but the missing selection must not overwrite it:
// the preview shows it and OK returns it unchanged.
TEST_F(SettingsSheet, KeepsAColourThatItsPaletteLacks)
{
    const CONFIGPARAMS given{RGB(1, 2, 3), kBlue, kRed, kGreen, 0, 0};
    sheet.SetConfig(&given);
    user::RunModal(sheet, [&] {
        EXPECT_EQ(dynamic_cast<CComboBox&>(*Control(color_page::kBackColor)).GetCurSel(), -1);
        EXPECT_EQ(PreviewAt(2, 2), RGB(1, 2, 3));
        user::PressKey(&sheet, "Return");
    });
    EXPECT_EQ(Config().BackColor, RGB(1, 2, 3));
}

TEST_F(SettingsSheet, StaysOnAGridDistanceThatIsOutOfRange)
{
    using namespace grid_page;
    sheet.SetGridSettings(200, 20, 1, -1, 0);
    const INT_PTR result = user::RunModal(sheet, [&] {
        user::ChooseTab(&sheet, 1);
        user::Screenshot(&sheet, "settings_grid");
        // Just over the upper limit of 1000, which is itself accepted below. The refusal has to
        // stop the change of tab, so page 1 stays active.
        user::Type(Control(kFirstDistance), "1000.5");
        user::ChooseTab(&sheet, 2);
        ASSERT_EQ(sheet.GetActiveIndex(), 1);

        user::Type(Control(kFirstDistance), "1000");
        user::PressKey(&sheet, "Tab");
        EXPECT_TRUE(user::HasFocus(Control(kSecondDistance)));
        user::Type(Control(kSecondDistance), "-1");
        // OK checks the page as well. The sheet stays open on the negative distance, and this
        // gives the second of the two messages.
        user::PressKey(&sheet, "Return");
        ASSERT_TRUE(sheet.IsWindowVisible());

        user::Type(Control(kSecondDistance), "2.5");
        user::Click(Control(kFirstRadioGroup + 2));
        user::Click(Control(kSecondRadioGroup + 1));
        user::Click(Control(kCheck));
        user::Click(sheet.GetDlgItem(IDOK));
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(messages.texts.size(), 2U);

    std::tuple<double, double, int, int, int> grid;
    // Spreads the tuple into five references, which the getter fills in.
    std::apply([&](auto&... values) { sheet.GetGridSettings(values...); }, grid);
    // A radio group returns the position of the button clicked, so the third button gives 2 and
    // the second gives 1.
    EXPECT_EQ(grid, std::tuple(1000.0, 2.5, 2, 1, 1));
}

// An unlimited value shows the default, 10 or 50, in a disabled field, yet OK returns "no limit"
// and not the number shown. The value 0 lies outside the range of 1 to 30, but it passes because
// its switch is off.
TEST_F(SettingsSheet, ShowsNoLimitAsADisabledDefault)
{
    using namespace limits_page;
    sheet.SetPage3Settings(kUnlimited, kUnlimited, 3, 0, 0, 1);
    const INT_PTR result = user::RunModal(sheet, [&] {
        user::ChooseTab(&sheet, 2);
        user::Screenshot(&sheet, "settings_limits");
        EXPECT_EQ(TextOf(Control(kFirstLimit)), "10");
        EXPECT_EQ(TextOf(Control(kSecondLimit)), "50");
        for (const int edit : {kFirstLimit, kSecondLimit, kValue})
            EXPECT_FALSE(Control(edit)->IsWindowEnabled()) << edit;
        user::PressKey(&sheet, "Return");
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(Limits(), ElementsAre(kUnlimited, kUnlimited, 3, 0, 0, 1));
}

TEST_F(SettingsSheet, HasTheLimitsFollowTheirSwitches)
{
    using namespace limits_page;
    sheet.SetPage3Settings(kUnlimited, 70, 3, 0, 5, 0);
    user::RunModal(sheet, [&] {
        user::ChooseTab(&sheet, 2);
        user::Click(Control(kFirstUnlimited));
        user::Type(Control(kFirstLimit), "999");
        // Zero is below the range of 1 to 9999 and is reported once. The switch clicked next makes
        // this limit unlimited and disables the field, so the entry no longer stands in the way of
        // OK.
        user::Type(Control(kSecondLimit), "0");
        user::Click(Control(kSecondUnlimited));
        EXPECT_FALSE(Control(kSecondLimit)->IsWindowEnabled());
        user::Click(Control(kValueSwitch));
        user::Type(Control(kValue), "31");
        user::PressKey(&sheet, "Return");
        user::Type(Control(kValue), "30");
        // The arrow key acts on the control with the focus. One step to the right takes the slider
        // from 3 to 4.
        Control(kSlider)->SetFocus();
        user::PressKey(&sheet, "Right");
        user::PressKey(&sheet, "Return");
    });
    EXPECT_THAT(messages.texts, ElementsAre("1 から 9999 までの整数を入力してください。",
                                            "1 から 30 までの整数を入力してください。"));
    EXPECT_THAT(Limits(), ElementsAre(999, kUnlimited, 4, 1, 30, 0));
}

// Each of the six settings starts away from its default, so the result shows that the button
// restores them all. The first limit was unlimited, and its field has to become usable again.
TEST_F(SettingsSheet, RestoresTheDefaultLimits)
{
    sheet.SetPage3Settings(kUnlimited, 70, 9, 0, 5, 1);
    user::RunModal(sheet, [&] {
        user::ChooseTab(&sheet, 2);
        user::Click(Control(limits_page::kDefaults));
        EXPECT_TRUE(Control(limits_page::kFirstLimit)->IsWindowEnabled());
        user::Click(sheet.GetDlgItem(IDOK));
    });
    EXPECT_THAT(messages.texts, IsEmpty());
    EXPECT_THAT(Limits(), ElementsAre(10, 50, 5, 1, 10, 0));
}

TEST_F(SettingsSheet, OpensOnThePageWhereTheLastOneWasClosed)
{
    const INT_PTR result = user::RunModal(sheet, [&] {
        user::ChooseTab(&sheet, 2);
        user::PressKey(&sheet, "Esc");
    });
    EXPECT_EQ(result, IDCANCEL);

    // A second sheet, built after the first was cancelled, must open on page 2. The page is
    // remembered however the sheet is closed.
    CMyPropertySheet next;
    user::RunModal(next, [&] {
        EXPECT_EQ(next.GetActiveIndex(), 2);
        EXPECT_TRUE(next.GetPage(2)->IsWindowVisible());
    });
}

TEST(ColorPreview, DrawsRulersOnlyOnRequestAndTheCursorByTheFirstFlag)
{
    const DrawnSegment ruler{{0, 87}, {200, 87}};
    for (const int on : {0, 1}) {
        RecordingDC dc;
        DrawColorPreview(&dc, {0, 0, 200, 100}, {kBlack, kBlue, kRed, kGreen, on, 0}, on != 0);
        // The loop value serves as the expected count too: the ruler is drawn once when requested
        // and otherwise not at all.
        EXPECT_THAT(dc.Segments(), Contains(ruler).Times(on));
        EXPECT_THAT(dc.Segments(), Contains(DrawnSegment{{30, 85}, {175, 45}}));
        // The cursor is drawn last. Its final stroke runs from y 40 to 50 at x 175 and is centred
        // on (175, 45), the end of the segment above. Its pen is white when the first flag is set
        // and black when it is not.
        EXPECT_EQ(dc.Segments().back(), (DrawnSegment{{175, 40}, {175, 50}}));
        EXPECT_EQ(dc.calls.back().pen.Color(), on ? kWhite : kBlack);
    }
}

}  // namespace
