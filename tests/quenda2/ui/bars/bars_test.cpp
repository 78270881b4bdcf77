/*
 * Runs the tool bars and the status bar inside a host frame, with simulated typing and list
 * choices. Text typed into a combo reaches the frame as a notification, and the test then calls
 * the bar as a host would; the bar adds or selects an entry, or refuses with a message. Scales and
 * sheets live in arrays that the fixture shares with the scale bar, so a typed scale can be
 * checked both in the combo and in the array.
 */
#include <gmock/gmock.h>

#include "platform/base/items_as.h"
#include "quenda2/ui/bars/line_type_tool_bar.h"
#include "quenda2/ui/bars/point_tool_bar.h"
#include "quenda2/ui/bars/scale_tool_bar.h"
#include "quenda2/ui/bars/status_bar.h"
#include "support/host_frame_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr DWORD kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP;

// Gives null if the bar has no such child or the child is not a combo box.
CComboBox* ComboOf(const CWnd& bar, int id)
{
    return dynamic_cast<CComboBox*>(bar.GetDlgItem(id));
}

class ToolBars : public HostFrameTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the bars are created in its frame. Each bar has to exist
        // before its combos can be made in it.
        HostFrameTest::SetUp();
        ASSERT_TRUE(points.MyCreate(&frame, host::kPointToolBar, "points", 1, kBarStyle) &&
                    lineTypes.MyCreate(&frame, host::kLineTypeToolBar, "types", 2, kBarStyle) &&
                    scale.MyCreate(&frame, host::kScaleToolBar, "scale", 3, kBarStyle));
        ASSERT_TRUE(points.CreateCombo1() && lineTypes.CreateCombo() && scale.CreateCombo1() &&
                    scale.CreateCombo2());
        for (const int denominator : {50, 100}) {
            scales.Add(new CCombo1Info(CString::Formatted("1:%d", denominator),
                                       CCombo1Info::kScaleKind, denominator));
        }
        // Index 1 is 1:100, the scale that the combo must return to after a refusal.
        scales.SetCurrent(1);
        sheets.Add(new CPaperSpec{.Name = "表紙"_sjis});
        sheets.Add(new CPaperSpec{.Name = "平面図 A3 横"_sjis});
        sheets.SetActiveId(1);
        scale.UpdateScaleCombo(&scales, &sheets);
        // Handles the messages left over from creation, so that they do not mix with what a test
        // provokes.
        DispatchWaitingMessages();
    }

    void TearDown() override
    {
        // Walks the array as it is at the end, so scales that a test added by typing are deleted
        // too.
        for (const CCombo1Info* entry : ItemsAs<CCombo1Info>(scales))
            delete entry;
    }

    /// Types the text and Enter, and answers the notification as a host does.
    template <class Bar>
    void Enter(Bar& bar, UINT comboId, const char* text)
    {
        // Cleared so that the assertion below sees exactly one notification, from this entry. If
        // that assertion fails, it leaves this helper and the calling test goes on.
        frame.commands.clear();
        const CWnd* combo = bar.GetDlgItem(static_cast<int>(comboId));
        user::Type(combo, text);
        user::PressKey(combo, "Return");
        ASSERT_THAT(frame.commands, ElementsAre(Pair(comboId, kComboTextEntered)));
        bar.OnKeyEnter();
    }

    void EnterMode(const char* text) { Enter(points, kPointModeCombo, text); }
    void EnterScale(const char* text) { Enter(scale, kScaleCombo, text); }
    CComboBox* Modes() { return ComboOf(points, kPointModeCombo); }

    CCombo1Array scales;
    CUserFieldArray sheets;
    CPointToolBar points;
    CLTypeToolBar lineTypes;
    CScaleToolBar scale;
};

TEST_F(ToolBars, OfferTheBuiltInPointModes)
{
    EXPECT_EQ(points.GetComboStr(), "端点＋交点"_sjis);
    user::ScreenshotOfOpenList(Modes(), "point_modes");

    // Pairs of kind and value in list order. Kind 2 appears twice, with the values 2 and 4.
    const std::pair<int, double> expected[] = {{6, 0}, {0, 0}, {5, 0}, {1, 0},
                                               {4, 0}, {2, 2}, {2, 4}};
    ASSERT_EQ(Modes()->GetCount(), 7);
    for (int item = 0; item < 7; ++item) {
        user::ChooseItem(Modes(), item);
        EXPECT_EQ(std::pair(points.GetComboInfo()->Kind, points.GetComboInfo()->Value),
                  expected[item]);
        EXPECT_EQ(points.OnChangeOnlineMode(), item == 1 ? 2 : 3);
    }
    EXPECT_THAT(frame.commands.back(), Pair(kPointModeCombo, CBN_SELCHANGE));
}

TEST_F(ToolBars, TakeTypedPointModes)
{
    // The built-in modes fill items 0 to 6, so the first typed one becomes item 7. Typing "/3"
    // again selects item 7 instead of adding another. "1.5m" is converted to 1500, in the same
    // unit as "2.5mm". "端" alone selects item 1, although item 0 begins with the same character. "
    // /4" becomes a new item 11, although item 6 already has kind 2 and value 4.
    const struct {
        const char* text;
        int item, kind;
        double value;
    } cases[] = {{"/3", 7, 2, 3}, {"2.5mm", 8, 3, 2.5}, {"1.5m", 9, 3, 1500}, {"-2mm", 10, 3, -2},
                 {"端", 1, 0, 0}, {"/3", 7, 2, 3},      {" /4", 11, 2, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EnterMode(c.text);
        ASSERT_EQ(Modes()->GetCurSel(), c.item);
        EXPECT_EQ(points.GetComboInfo()->Kind, c.kind);
        EXPECT_EQ(points.GetComboInfo()->Value, c.value);
        EXPECT_EQ(Modes()->GetWindowText(), points.GetComboStr());
    }
    EXPECT_THAT(messages.texts, IsEmpty());
}

TEST_F(ToolBars, RefuseWhatIsNoPointMode)
{
    // The "%s" must come back unchanged in the message, which shows that typed text is not taken
    // as a format string.
    for (const std::string text : {"abc", "/abc", "%s"}) {
        EnterMode(text.c_str());
        // The exchange empties the list, so each round sees its own message alone.
        EXPECT_THAT(std::exchange(messages.texts, {}),
                    ElementsAre("「" + text + "」 認識できない形式です"));
        EXPECT_EQ(TextOf(Modes()), "端点");
    }
    EXPECT_EQ(Modes()->GetCount(), 7);
}

TEST_F(ToolBars, AskBeforeTheyDropTypedPointModes)
{
    // 23 typed modes and the 7 built-in ones make 30 items, which is reached without a question.
    for (int length = 1; length <= 23; ++length)
        EnterMode(CString::Formatted("%dmm", length));
    EXPECT_THAT(messages.texts, IsEmpty());

    // The next entry asks first. Cancel keeps all 30 items and falls back to "端点"; OK drops the
    // typed ones and adds the new one, 7 + 1 = 8.
    messages.answer = IDCANCEL;
    EnterMode("/7");
    EXPECT_EQ(Modes()->GetCount(), 30);
    EXPECT_EQ(TextOf(Modes()), "端点");

    messages.answer = IDOK;
    EnterMode("/7");
    EXPECT_EQ(Modes()->GetCount(), 8);
    EXPECT_EQ(points.GetComboInfo()->Value, 7);
    EXPECT_EQ(messages.texts.size(), 2U);
}

TEST_F(ToolBars, AddANewScaleAndOnlySelectAKnownOne)
{
    EnterScale("500");
    EXPECT_EQ(TextOf(ComboOf(scale, kScaleCombo)), "1:500");
    EXPECT_EQ(scales.GetCurrentScale(), 500);

    // The caption drops the fraction, while the stored scale keeps it.
    EnterScale("1:500.5");
    EXPECT_EQ(scales.GetCaption(3), "1:500");
    EXPECT_EQ(scales.GetCurrentScale(), 500.5);

    // A known scale is merely selected in the combo. The array's current scale remains 500.5 until
    // OnChangeCurrentScale applies the selection and returns its index.
    EnterScale("50");
    EXPECT_EQ(scale.GetComboStr(), "1:50");
    EXPECT_EQ(scales.GetCurrentScale(), 500.5);
    EXPECT_EQ(scale.OnChangeCurrentScale(), 0);
    EXPECT_EQ(scales.GetCurrentScale(), 50);
    EXPECT_EQ(scales.GetSize(), 4);
    user::ScreenshotOfOpenList(ComboOf(scale, kScaleCombo), "scales");
}

TEST_F(ToolBars, ReturnToTheCurrentScaleAfterARefusal)
{
    // A numerator other than 1, a denominator below 1, plain text, and a number above 2147483647,
    // the largest 32-bit int. None of them may add an entry.
    for (const std::string text : {"2:1", "1:0.5", "x", "1:3000000000"}) {
        EnterScale(text.c_str());
        EXPECT_THAT(std::exchange(messages.texts, {}),
                    ElementsAre("「" + text + "」 この縮尺は指定できません。"));
        EXPECT_EQ(TextOf(ComboOf(scale, kScaleCombo)), "1:100");
    }
    EXPECT_EQ(scales.GetSize(), 2);
}

TEST_F(ToolBars, ListTheSheets)
{
    EXPECT_EQ(TextOf(ComboOf(scale, kPaperCombo)), "平面図 A3 横");
    user::ScreenshotOfOpenList(ComboOf(scale, kPaperCombo), "sheets");
    user::ChooseItem(ComboOf(scale, kPaperCombo), 0);
    EXPECT_EQ(scale.OnChangeActivePaper(), 0);
}

TEST_F(ToolBars, ListTheLineTypesAndLayersAnewEachTime)
{
    CComboBox* types = ComboOf(lineTypes, kLineTypeCombo);
    CComboBox* layers = ComboOf(lineTypes, kLayerCombo);
    // Filling twice shows that the old entries are replaced: the counts below would otherwise
    // double.
    for (const int selection : {0, 1}) {
        lineTypes.UpdateLTypeCombo(selection, &document.LineTypes);
        lineTypes.UpdateLayerCombo(selection + 1, &document.Layers);
    }
    EXPECT_EQ(types->GetCount(), document.LineTypes.GetSize() + 1);
    EXPECT_EQ(layers->GetCount(), 256);
    EXPECT_EQ(lineTypes.GetLTypeSelection(), 1);
    EXPECT_EQ(lineTypes.GetLayerSelection(), 2);
    user::Screenshot(&frame, "tool_bars");
    user::ScreenshotOfOpenList(types, "bar_line_types");
    user::ScreenshotOfOpenList(layers, "bar_layers");

    user::ChooseItem(layers, 5);
    EXPECT_EQ(lineTypes.GetLayerSelection(), 5);
    EXPECT_THAT(frame.commands.back(), Pair(kLayerCombo, CBN_SELCHANGE));

    lineTypes.SetLayerString();
    // Unlike UpdateLayerCombo, this call adds to the existing list: 256 + 256 = 512.
    EXPECT_EQ(layers->GetCount(), 512);
}

TEST_F(ToolBars, KeepTheirButtonsClearOfTheCombos)
{
    // The combo's id also names a tool bar item that keeps the space for it, and its left edge is
    // what is checked.
    for (const auto& [id, left] : {std::pair(kLineTypeCombo, 0), std::pair(kLayerCombo, 230)}) {
        CRect gap;
        lineTypes.GetItemRect(lineTypes.CommandToIndex(id), &gap);
        EXPECT_EQ(gap.left, left);
    }
    EXPECT_TRUE(user::ChooseCommand(&lineTypes, host::kLineTypesCommand));
    EXPECT_THAT(frame.commands, ElementsAre(Pair(host::kLineTypesCommand, 0)));
}

TEST_F(ToolBars, DoWithoutTables)
{
    lineTypes.UpdateLTypeCombo(0, nullptr);
    lineTypes.UpdateLayerCombo(0, nullptr);
    scale.UpdateScaleCombo(nullptr, nullptr);
    // The entry is still notified, but with no table to add to, the fixture's array keeps its two
    // scales.
    EnterScale("20");
    EXPECT_EQ(lineTypes.GetLTypeSelection(), -1);
    EXPECT_EQ(scale.OnChangeCurrentScale(), -1);
    EXPECT_EQ(scale.OnChangeActivePaper(), -1);
    EXPECT_EQ(scales.GetSize(), 2);

    CPointToolBar bar;
    EXPECT_EQ(bar.CreateCombo1(), 0);
    EXPECT_EQ(bar.GetComboInfo(), nullptr);
    // A resource id that does not exist makes creation fail with 0.
    EXPECT_EQ(bar.MyCreate(&frame, 9999, "none", 4, kBarStyle), 0);
}

using StatusBarProgress = HostFrameTest;

TEST_F(StatusBarProgress, FillsTheSecondPaneWhileItLasts)
{
    CMyStatusBar bar;
    // Without a window there is nothing to place the control in, so creation returns 0, and SetPos
    // must tolerate the missing control.
    EXPECT_EQ(bar.CreateProgress(0, 10, 0), 0);
    bar.SetPos(5);
    ASSERT_TRUE(bar.Create(&frame));
    bar.AddPanes({160, 120});
    bar.SetPaneText(0, "読み込み中"_sjis);
    // Looks the control up afresh at each use, because creating and destroying the progress
    // changes which control exists, if any.
    const auto control = [&] { return dynamic_cast<CProgressCtrl*>(bar.GetDlgItem(122)); };

    ASSERT_EQ(bar.CreateProgress(0, 200, 50), 1);
    EXPECT_EQ(control()->GetPos(), 50);
    CRect pane;
    CRect shown;
    bar.GetItemRect(1, &pane);
    control()->GetClientRect(&shown);
    EXPECT_EQ(shown.Size(), pane.Size());
    user::Screenshot(&bar, "status_bar");

    // A range beyond 16 bits is scaled down, here to 25000.
    ASSERT_EQ(bar.CreateProgress(0, 100'000, 0), 1);
    // Positions are divided by the same 4 as the range: 50,000 / 4 = 12,500.
    bar.SetPos(50'000);
    EXPECT_EQ(control()->GetPos(), 12'500);

    bar.DestroyProgress();
    // The second call finds no control and must do nothing.
    bar.DestroyProgress();
    EXPECT_EQ(control(), nullptr);
}

}  // namespace
