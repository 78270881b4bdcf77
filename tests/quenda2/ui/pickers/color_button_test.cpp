/*
 * Checks a button that shows a colour and opens a popup of twenty colour cells, along with the
 * tables behind the cells. Clicking the button opens the popup, and a choice there sets
 * CurrentColor. Colors and MruRanks are static and so shared by all buttons: Colors holds the cell
 * colours, and MruRanks holds a rank from 1, used last, to 20, unused for longest. The popup tests
 * compare these tables before and after a choice, the face tests draw the button alone, and the
 * storage tests take the tables through the profile and an archive.
 */
#include "quenda2/ui/pickers/color_button.h"

#include <gmock/gmock.h>

#include "platform/graphics/system_colors.h"
#include "platform/windows/resources.h"
#include "quenda2/resources/resource_ids.h"
#include "support/canvas.h"
#include "support/picker_test.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"
#include "support/user.h"

namespace {

using Ranks = CColorBtn::RankTable;

constexpr COLORREF kOchre = RGB(200, 150, 10);
constexpr COLORREF kGrey = RGB(128, 128, 128);
// The ranks after Reset, by cell: cell 0 has rank 1, cell 19 has rank 2, and so on inwards. Cell
// 10 has rank 20 and is therefore the first to be replaced.
constexpr Ranks kResetRanks = {1,  3,  5,  7,  9,  11, 13, 15, 17, 19,
                               20, 18, 16, 14, 12, 10, 8,  6,  4,  2};

CRect WindowRectOf(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect;
}

// Puts a colour button on a small dialog built from a resource table of its own. The members
// depend on their order: the link refers to the resources and the button sits on the dialog, so
// each is destroyed before the one it needs.
class ColorPopup : public PickerTest {
protected:
    void SetUp() override
    {
        resources.dialogs[1] = {
            "", 80, 30, {{ControlKind::PushButton, 10, "", 7, 7, 64, 14, BS_OWNERDRAW}}};
        ASSERT_TRUE(dialog.Create(1));
        dialog.ShowWindow(SW_SHOW);
        // The dialog creates a plain owner-drawn button, and subclassing attaches it to the
        // CColorBtn. This needs the dialog's window to exist already.
        ASSERT_TRUE(button.SubclassDlgItem(10, &dialog));
        button.CurrentColor = kOchre;
    }

    void Open(const std::function<void(CWnd* popup)>& script)
    {
        const user::WhenDialogOpens opened(script);
        user::Click(&button);
        // The popup holds the mouse capture while it is open. A capture left behind would keep the
        // mouse from the other windows, so each way of closing has to release it.
        EXPECT_EQ(CWnd::GetCapture(), nullptr);
    }

    // Two dialogs are nested here: the click on the button opens the popup, and the click inside
    // the popup opens the colour dialog. Each script is registered just before the click that
    // needs it.
    void PickInColourDialog(COLORREF colour)
    {
        Open([&](CWnd* popup) {
            const user::WhenDialogOpens opened([&](CWnd*) { user::PickColour(colour); });
            user::Click(popup->GetDlgItem(kOtherColorButton));
        });
    }

    ResourceTable resources;
    CDynLinkLibrary link{{&resources}};
    CDialog dialog;
    CColorBtn button;
};

TEST_F(ColorPopup, ACellGivesItsColourAndBecomesTheOneUsedLast)
{
    Open([](CWnd* popup) {
        const CWnd* cell = popup->GetDlgItem(kFirstColorCell + 7);
        // The screenshot starts at the popup's corner, so the middle of the cell is converted from
        // screen coordinates to an offset from that corner.
        const CSize middle = WindowRectOf(cell).CenterPoint() - WindowRectOf(popup).TopLeft();
        EXPECT_EQ(user::PixelOf(user::Screenshot(popup, "color_popup"), middle.cx, middle.cy),
                  RGB(0, 0, 255));
        user::Click(cell);
    });

    EXPECT_EQ(button.CurrentColor, RGB(0, 0, 255));
    EXPECT_EQ(user::PixelOf(user::Screenshot(&button), 20, 10), RGB(0, 0, 255));
    // Cell 7 had rank 8 and moves to 1. The ranks 1 to 7 each go up by one, and those from 9 on
    // stay, so the ranks remain a permutation of 1 to 20.
    EXPECT_EQ(CColorBtn::MruRanks,
              (Ranks{2, 3, 4, 5, 6, 7, 8, 1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST_F(ColorPopup, FillsEachCellToItsEdges)
{
    Open([](CWnd* popup) {
        const QImage picture = user::Screenshot(popup);
        const CPoint origin = WindowRectOf(popup).TopLeft();
        for (int cell = 0; cell < CColorBtn::kCellCount; ++cell) {
            CRect area = WindowRectOf(popup->GetDlgItem(kFirstColorCell + cell));
            area.OffsetRect(-origin.x, -origin.y);
            // Counts the pixels that differ from the cell's colour. One count per cell keeps a
            // failure to a single message.
            int others = 0;
            for (int y = area.top; y < area.bottom; ++y) {
                for (int x = area.left; x < area.right; ++x)
                    others += user::PixelOf(picture, x, y) != CColorBtn::Colors[cell];
            }
            EXPECT_EQ(others, 0) << "cell " << cell;
        }
        user::PressKey(popup, "Esc");
    });
}

TEST_F(ColorPopup, ANewColourReplacesTheCellUnusedForLongestAndAKnownOneNothing)
{
    // The tables are static, so the test sets a known state instead of relying on what came
    // before.
    CColorBtn::Reset();
    CColorBtn::ColorTable expected = CColorBtn::Colors;

    PickInColourDialog(RGB(255, 0, 0));
    EXPECT_EQ(CColorBtn::Colors, expected);
    // Red is already in cell 13, so only its rank changes, from 14 to 1. Cell 10 keeps rank 20
    // because only ranks below 14 move up.
    EXPECT_EQ(CColorBtn::MruRanks[13], 1);

    PickInColourDialog(RGB(1, 2, 3));
    // This colour is in no cell, so it takes over cell 10, which has rank 20. That cell gets rank
    // 1 and pushes red's cell to rank 2.
    expected[10] = RGB(1, 2, 3);
    EXPECT_EQ(CColorBtn::Colors, expected);
    EXPECT_EQ(CColorBtn::MruRanks[10], 1);
    EXPECT_EQ(CColorBtn::MruRanks[13], 2);
    EXPECT_EQ(button.CurrentColor, RGB(1, 2, 3));
}

TEST_F(ColorPopup, StaysOpenWhenTheColourDialogIsCancelled)
{
    const Ranks before = CColorBtn::MruRanks;
    Open([](CWnd* popup) {
        const user::WhenDialogOpens cancelled([](CWnd*) {});
        user::Click(popup->GetDlgItem(kOtherColorButton));
        EXPECT_TRUE(popup->IsWindowVisible());
        // The colour dialog takes the mouse for itself, so the popup must have the capture again
        // once that dialog is cancelled. Without it a press outside could not close the popup.
        EXPECT_EQ(CWnd::GetCapture(), popup);
        user::Click(popup->GetDlgItem(kNoColorButton));
    });

    EXPECT_EQ(button.CurrentColor, kNoColor);
    // Choosing no colour uses no cell, so the ranks stay as they were.
    EXPECT_EQ(CColorBtn::MruRanks, before);
    user::Screenshot(&dialog, "color_button_none");
}

TEST_F(ColorPopup, ClosesWithoutAChoiceOnAPressOutsideOnEscapeAndOnEnter)
{
    // An earlier choice must not come back.
    Open([](CWnd* popup) { user::Click(popup->GetDlgItem(kFirstColorCell + 3)); });
    button.CurrentColor = kOchre;

    const std::function<void(CWnd*)> ways[] = {
        [](CWnd* popup) {
            // The point lies 5 pixels left of the popup, so the press is outside its area.
            user::Press(popup, {-5, 20});
        },
        [](CWnd* popup) { user::PressKey(popup, "Esc"); },
        [](CWnd* popup) { user::PressKey(popup, "Return"); },
    };
    for (const auto& leave : ways) {
        Open([&](CWnd* popup) {
            leave(popup);
            EXPECT_FALSE(popup->IsWindowVisible());
        });
        EXPECT_EQ(button.CurrentColor, kOchre);
    }
}

TEST_F(ColorPopup, OpensUnderTheButtonOrAboveItAtTheBottomOfTheScreen)
{
    Open([&](CWnd* popup) {
        const CRect at = WindowRectOf(&button);
        EXPECT_EQ(WindowRectOf(popup).TopLeft(), CPoint(at.left, at.bottom));
    });

    // Only 80 pixels remain below the dialog's top edge, too few for the popup under the button,
    // so it has to end where the button begins.
    dialog.MoveWindow({{50, GetSystemMetrics(SM_CYSCREEN) - 80}, WindowRectOf(&dialog).Size()});
    Open([&](CWnd* popup) { EXPECT_EQ(WindowRectOf(popup).bottom, WindowRectOf(&button).top); });
}

using ColorButtonFace = PickerTest;

// Each case draws the button afresh in one state and looks at one telling pixel. A pushed button
// moves its arrow by one pixel right and down, which takes the tip from (54, 11) to (55, 12). A
// disabled one drops the swatch and draws the arrow in grey with white beside it.
TEST_F(ColorButtonFace, ShowsItsState)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const struct {
        const char* what;
        UINT state;
        CPoint at;
        COLORREF colour;
    } cases[] = {
        {"outer edge", 0, {59, 10}, kBlack},
        {"swatch outline", 0, {5, 4}, kBlack},
        {"swatch", 0, {43, 14}, kOchre},
        {"separator", 0, {49, 4}, kGrey},
        {"arrow's left end", 0, {52, 9}, kBlack},
        {"arrow's tip", 0, {54, 11}, kBlack},
        {"no focus", 0, {5, 3}, face},
        {"focus dot", ODS_FOCUS, {5, 3}, kBlack},
        {"pushed edge", ODS_SELECTED, {59, 10}, kWhite},
        {"pushed tip", ODS_SELECTED, {55, 12}, kBlack},
        {"no swatch", ODS_DISABLED, {20, 10}, face},
        {"grey arrow", ODS_DISABLED, {52, 9}, kGrey},
        {"etched arrow", ODS_DISABLED, {56, 9}, kWhite},
    };
    CColorBtn button;
    button.CurrentColor = kOchre;
    for (const auto& each : cases) {
        Canvas canvas(60, 20);
        DRAWITEMSTRUCT item = ItemToDraw(canvas, {0, 0, 60, 20}, 0, each.state);
        button.DrawItem(&item);
        EXPECT_EQ(canvas.GetPixel(each.at.x, each.at.y), each.colour) << each.what;
    }
}

TEST_F(ColorButtonFace, NamesWhatIsNoColour)
{
    CColorBtn button;
    const auto textFor = [&](int colour) {
        RecordingDC dc;
        DRAWITEMSTRUCT item = ItemToDraw(dc, {0, 0, 90, 20}, 0);
        // As a COLORREF, -1 is 0xFFFFFFFF and -2 is 0xFFFFFFFE. RGB leaves the top byte zero, so
        // neither can be mistaken for a real colour.
        button.CurrentColor = static_cast<COLORREF>(colour);
        button.DrawItem(&item);
        return dc.Text();
    };
    EXPECT_EQ(textFor(-1), "　（　無し　）"_sjis);
    EXPECT_EQ(textFor(-2), "　---"_sjis);
}

// Points the configuration folder at a temporary one, so that the profile starts empty and the
// user's own settings stay untouched. The old value is read by a member initialiser, which runs
// before the constructor body overwrites the variable.
class ColorTables : public PickerTest {
protected:
    ColorTables() { qputenv("XDG_CONFIG_HOME", folder_.Native().c_str()); }
    ~ColorTables() override { qputenv("XDG_CONFIG_HOME", previousFolder_); }

    static void Customise()
    {
        CColorBtn::Reset();
        CColorBtn::Colors[0] = RGB(1, 2, 3);
        // Exchanges the ranks 1 and 2 of the first and the last cell. The ranks stay a
        // permutation, which Load insists on.
        std::swap(CColorBtn::MruRanks[0], CColorBtn::MruRanks[19]);
    }
    static bool AreCustomised()
    {
        return CColorBtn::Colors[0] == RGB(1, 2, 3) && CColorBtn::MruRanks[0] == 2;
    }
    static bool AreReset()
    {
        return CColorBtn::Colors[0] == kBlack && CColorBtn::MruRanks == kResetRanks;
    }

private:
    TemporaryFolder folder_;
    QByteArray previousFolder_ = qgetenv("XDG_CONFIG_HOME");
};

TEST_F(ColorTables, LastInTheProfile)
{
    EXPECT_EQ(CColorBtn::Load(), 0);
    EXPECT_TRUE(AreReset());

    Customise();
    EXPECT_EQ(CColorBtn::Store(), 1);
    // Clears the tables between storing and loading, so that the customised values can only come
    // from the profile.
    CColorBtn::Reset();
    EXPECT_EQ(CColorBtn::Load(), 1);
    EXPECT_TRUE(AreCustomised());
}

// The colours take 80 bytes, four for each of 20 cells, so 79 and 81 are both wrong. Twenty ranks
// of 1 have the right length but repeat a rank. One bad entry resets both tables, even though
// Customise and Store have just written a good one beside it.
TEST_F(ColorTables, ADamagedProfileEntryCountsAsMissing)
{
    const struct {
        const char* entry;
        std::vector<BYTE> bytes;
    } cases[] = {
        {"ColorTable", std::vector<BYTE>(79, 7)},
        {"ColorTable", std::vector<BYTE>(81, 7)},
        {"MRU", {1, 2, 3}},
        {"MRU", std::vector<BYTE>(20, 1)},
    };
    for (const auto& each : cases) {
        Customise();
        CColorBtn::Store();
        AfxGetApp()->WriteProfileBinary("Color_Settings", each.entry, each.bytes);
        EXPECT_EQ(CColorBtn::Load(), 0) << each.bytes.size();
        EXPECT_TRUE(AreReset()) << each.bytes.size();
    }
}

TEST_F(ColorTables, AreAHundredBytesOfAnArchive)
{
    CColorBtn button;
    Customise();
    std::string bytes = StoredBytes(button);
    ASSERT_EQ(bytes.size(), 100U);
    // The length is given because the fourth byte is a zero, which would otherwise end the string.
    EXPECT_EQ(bytes.substr(0, 4), std::string("\1\2\3\0", 4));
    EXPECT_EQ(bytes.substr(80, 3), "\2\3\5");

    CColorBtn::Reset();
    // The cut falls among the ranks, after all the colours. Loading throws, and the colours
    // already read must not reach the tables.
    EXPECT_THROW(LoadFromBytes(button, bytes.substr(0, 90)), CException);
    EXPECT_TRUE(AreReset());

    LoadFromBytes(button, bytes);
    EXPECT_TRUE(AreCustomised());

    // The last byte is the rank of cell 19, and 21 is outside 1 to 20. The length is right, so
    // nothing is thrown, but the tables fall back to their reset state.
    bytes.back() = 21;
    LoadFromBytes(button, bytes);
    EXPECT_TRUE(AreReset());
}

}  // namespace
