/*
 * Runs real dialogs from templates built in memory and operates them as a user would, with clicks,
 * typing and keys. RunModal takes a script that acts while the dialog is open and returns the
 * dialog's result; the form's members then show what data exchange brought back. Message boxes are
 * collected rather than answered by hand. Further tests cover owner drawing, mouse capture,
 * property sheets and the common colour and file dialogs.
 */
#include "platform/windows/dialog.h"

#include <gmock/gmock.h>

#include "platform/graphics/device_context.h"
#include "platform/windows/application.h"
#include "platform/windows/common_dialogs.h"
#include "platform/windows/controls.h"
#include "platform/windows/data_exchange.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/property_sheet.h"
#include "platform/windows/resources.h"
#include "platform/windows/window_dc.h"
#include "support/temporary_folder.h"
#include "support/user.h"

namespace {

using testing::ElementsAre;
using testing::Pair;
using enum ControlKind;

enum : UINT { kForm = 900, kPage, kPopup };
enum : int {
    kLength = 10,
    kCount,
    kFlag,
    kFirstRadio,
    kSecondRadio,
    kOtherGroup,
    kUnit,
    kColours,
    kList,
    kPreview,
    kSlider
};

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Texts are in UTF-8 here, while the tests compare what they read from windows with Shift_JIS. The
// lines of a combo or list box's text become its items, and WS_GROUP starts a new group of radio
// buttons.
ResourceTable MakeResources()
{
    ResourceTable table;
    table.strings[kForm] = "設定";
    table.dialogs[kForm] = {
        "試験",
        220,
        150,
        {
            {Label, IDC_STATIC, "長さ", 8, 11, 24, 9},
            {Edit, kLength, "", 34, 8, 50, 14},
            {Edit, kCount, "", 90, 8, 50, 14},
            {CheckBox, kFlag, "表示する", 148, 10, 60, 11},
            {RadioButton, kFirstRadio, "点", 14, 42, 30, 11, WS_GROUP},
            {RadioButton, kSecondRadio, "線", 46, 42, 30, 11},
            {RadioButton, kOtherGroup, "別", 90, 42, 30, 11, WS_GROUP},
            {GroupBox, IDC_STATIC, "種類", 8, 26, 76, 32},
            {ComboBox, kUnit, "mm\nm\n図上mm", 8, 64, 60, 14, CBS_DROPDOWNLIST},
            {ComboBox, kColours, "", 74, 63, 60, 16, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED},
            {ListBox, kList, "一\n二\n三", 8, 84, 60, 40},
            {Frame, kPreview, "", 74, 84, 60, 40},
            {Slider, kSlider, "", 140, 84, 70, 18},
            {PushButton, IDOK, "OK", 108, 130, 50, 14, BS_DEFPUSHBUTTON},
            {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 162, 130, 50, 14},
        }};
    table.dialogs[kPage] = {"距離", 160, 60, {{Edit, kLength, "", 8, 8, 50, 14}}};
    table.dialogs[kPopup] = {"", 49, 30, {{PushButton, IDOK, "", 1, 1, 20, 10, BS_OWNERDRAW}}, 0};
    return table;
}

class SwatchCombo : public CComboBox {
    void MeasureItem(MEASUREITEMSTRUCT* item) override { item->itemHeight = 20; }
    void DrawItem(DRAWITEMSTRUCT* item) override
    {
        // Without a selected item there is no item data to take a colour from.
        if (item->itemID != kNoItem)
            item->dc->FillSolidRect(item->rcItem, static_cast<COLORREF>(item->itemData));
    }
};

class Form : public CDialog {
public:
    Form() : CDialog(kForm) {}

    double length = 1.0 / 3;
    int count = 5;
    int flag = 0;
    // Index of the chosen button within its group; -1 means that none is chosen.
    int radio = -1;
    int otherRadio = 0;
    int unit = 1;
    SwatchCombo colours;
    CListBox list;
    CSliderCtrl slider;
    std::vector<std::pair<UINT, UINT>> notified;

    BOOL OnCommand(UINT id, UINT code) override
    {
        // Recorded before the base class acts, so a command that closes the dialog is noted as
        // well.
        notified.emplace_back(id, code);
        return CDialog::OnCommand(id, code);
    }

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        // The controls are attached first. Each range check directly follows the exchange of its
        // own value, because a failed check sends the focus back to the control exchanged last.
        DDX_Control(dx, kColours, colours);
        DDX_Control(dx, kList, list);
        DDX_Control(dx, kSlider, slider);
        DDX_Text(dx, kLength, length);
        DDV_MinMaxDouble(dx, length, 0, 1000);
        DDX_Text(dx, kCount, count);
        DDV_MinMaxInt(dx, count, 1, 30);
        DDX_Check(dx, kFlag, flag);
        DDX_Radio(dx, kFirstRadio, radio);
        DDX_Radio(dx, kOtherGroup, otherRadio);
        DDX_CBIndex(dx, kUnit, unit);
    }

    // Paints into the frame control from the dialog's own paint handler, as a preview would.
    void OnPaint() override { CClientDC(GetDlgItem(kPreview)).FillSolidRect({0, 0, 20, 20}, kRed); }
};

class PlatformDialog : public testing::Test {
protected:
    // The application keeps a pointer to this table, so the table has to be declared first and
    // destroyed last.
    ResourceTable resources = MakeResources();
    CWinApp application{"test", &resources};
    user::MessageBoxes boxes;
    Form form;
};

TEST_F(PlatformDialog, ReadsWhatTheUserEnteredOnEnter)
{
    const INT_PTR result = user::RunModal(form, [&] {
        EXPECT_TRUE(user::HasFocus(form.GetDlgItem(kLength)));
        user::Click(form.GetDlgItem(kFlag));
        user::Click(form.GetDlgItem(kSecondRadio));
        user::ChooseItem(form.GetDlgItem(kUnit), 2);
        // Full-width digits and surrounding spaces are accepted and read as 12.
        user::Type(form.GetDlgItem(kCount), " １２ ");
        user::PressKey(&form, "Return");
    });

    EXPECT_EQ(result, IDOK);
    // This field was not edited, so the very same double must come back: showing it as text may
    // not round it.
    EXPECT_EQ(form.length, 1.0 / 3);
    EXPECT_EQ(form.count, 12);
    EXPECT_EQ(form.flag, 1);
    EXPECT_EQ(form.radio, 1);
    // Choosing a button in the first group leaves the second group alone.
    EXPECT_EQ(form.otherRadio, 0);
    EXPECT_EQ(form.unit, 2);
    EXPECT_FALSE(form.IsCreated());
}

TEST_F(PlatformDialog, RefusesBadValuesAndStaysOpen)
{
    // The last value is too large for an int and gets the message for a malformed number, not the
    // one for the range.
    const struct {
        int control;
        const char* typed;
        const char* message;
    } cases[] = {
        {kLength, "1200", "0 から 1000 までの数値を入力してください。"},
        {kLength, "1x", "数値を入力してください。"},
        {kLength, "nan", "数値を入力してください。"},
        {kLength, "", "数値を入力してください。"},
        {kCount, "0", "1 から 30 までの整数を入力してください。"},
        {kCount, "2.5", "整数を入力してください。"},
        {kCount, "99999999999", "整数を入力してください。"},
    };
    const INT_PTR result = user::RunModal(form, [&] {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.typed);
            user::Type(form.GetDlgItem(each.control), each.typed);
            user::Click(form.GetDlgItem(IDOK));
            // Taking the texts out empties the list, so each round sees just its own message.
            EXPECT_THAT(std::exchange(boxes.texts, {}), ElementsAre(each.message));
            EXPECT_TRUE(user::HasFocus(form.GetDlgItem(each.control)));
            // 1 is valid in both fields, so the next round fails only because of its own entry.
            user::Type(form.GetDlgItem(each.control), "1");
        }
        user::PressKey(&form, "Esc");
        EXPECT_FALSE(form.IsWindowVisible());
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(PlatformDialog, StartsWithItsFirstEditReadyToBeTypedOver)
{
    user::RunModal(form, [&] {
        // The edit's text starts out selected, so the key replaces it; otherwise 7 would be mixed
        // with the digits of a third.
        user::PressKey(&form, "7");
        user::PressKey(&form, "Return");
    });
    EXPECT_EQ(form.length, 7);
}

TEST_F(PlatformDialog, DoesNotCheckADisabledControl)
{
    // 0 is outside the range of 1 to 30, so an enabled control would make UpdateData fail.
    form.count = 0;
    ASSERT_TRUE(form.Create(kForm));
    form.GetDlgItem(kCount)->EnableWindow(FALSE);
    EXPECT_TRUE(form.UpdateData());
}

TEST_F(PlatformDialog, CannotRunWithoutItsTemplate)
{
    EXPECT_EQ(CDialog(12345).DoModal(), -1);
}

TEST_F(PlatformDialog, ListsNotifyOnlyWhatTheUserDoes)
{
    user::RunModal(form, [&] {
        form.colours.AddItem(kRed);
        form.colours.AddItem(kBlue);
        EXPECT_EQ(form.colours.GetCurSel(), -1);
        form.colours.SetCurSel(0);
        form.list.SetCurSel(0);
        // Deleting the selected item leaves nothing selected, and the two remaining items move up.
        form.list.DeleteString(0);
        EXPECT_EQ(form.list.GetCurSel(), -1);
        // None of the calls made by the program so far may have sent a notification.
        EXPECT_TRUE(form.notified.empty());

        user::ChooseItem(&form.colours, 1);
        user::DoubleClickItem(&form.list, 1);

        EXPECT_THAT(form.notified,
                    ElementsAre(Pair(kColours, CBN_SELENDOK), Pair(kColours, CBN_SELCHANGE),
                                Pair(kList, LBN_SELCHANGE), Pair(kList, LBN_DBLCLK)));
        EXPECT_EQ(form.colours.GetItemData(form.colours.GetCurSel()), kBlue);
        EXPECT_EQ(form.list.GetText(form.list.GetCurSel()), "三"_sjis);
        form.list.InsertItemPtr(0, nullptr);
        // An item inserted in front moves the selection along with its text, from 1 to 2.
        EXPECT_EQ(form.list.GetCurSel(), 2);
    });
}

TEST_F(PlatformDialog, FindsAnItemByPrefixRoundTheEnd)
{
    ASSERT_TRUE(form.Create(kForm));
    const auto* units = dynamic_cast<CComboBox*>(form.GetDlgItem(kUnit));
    // The search begins after the given index and ignores case: from 0 it finds "m" at 1. For "mm"
    // neither 1 nor 2 has the prefix, so it wraps round and ends at 0 itself.
    EXPECT_EQ(units->FindString(0, "M"), 1);
    EXPECT_EQ(units->FindString(0, "mm"), 0);
    EXPECT_EQ(units->FindString(-1, "km"), -1);
}

TEST_F(PlatformDialog, ShowsWhatItsOwnerDraws)
{
    user::RunModal(form, [&] {
        form.colours.AddItem(kRed);
        form.colours.AddItem(kBlue);
        form.colours.SetCurSel(1);
        form.slider.SetRange(0, 10);
        form.slider.SetSelection(0, 10);
        form.slider.SetTicFreq(1);
        user::Screenshot(&form, "platform_dialog");

        EXPECT_EQ(user::PixelOf(user::Screenshot(&form.colours), 20, 12), kBlue);
        EXPECT_EQ(user::PixelOf(user::Screenshot(form.GetDlgItem(kPreview)), 10, 10), kRed);
        const QImage open = user::ScreenshotOfOpenList(&form.colours, "platform_open_list");
        // Rows are 20 pixels high as measured, so y = 17 is still in the first one and y = 24 is
        // in the second.
        EXPECT_EQ(user::PixelOf(open, 20, 17), kRed);
        EXPECT_EQ(user::PixelOf(open, 20, 24), kBlue);
    });
}

/// Holds the mouse, hands presses on to its button and closes on a press outside.
class Popup : public CDialog {
public:
    Popup() : CDialog(kPopup) {}

protected:
    BOOL OnInitDialog() override
    {
        // From here on clicks reach this dialog even when they land on another window, which lets
        // it notice a press outside.
        SetCapture();
        return TRUE;
    }
    void OnLButtonDown(UINT /*flags*/, CPoint point) override
    {
        // Null means a point outside the dialog, and the dialog itself a point on its bare
        // surface, where a press does nothing.
        CWnd* child = ChildWindowFromPoint(point);
        if (!child)
            EndDialog(IDNO);
        else if (child != this)
            child->SendMessage(WM_LBUTTONDOWN);
    }
};

TEST_F(PlatformDialog, WithTheCaptureGetsTheClicksOfOtherWindows)
{
    ASSERT_TRUE(form.Create(kForm));
    form.ShowWindow(SW_SHOW);
    Popup popup;

    EXPECT_EQ(user::RunModal(popup, [&] { user::Click(popup.GetDlgItem(IDOK)); }), IDOK);
    // The same object runs a second time, so the first run must have left no state or capture
    // behind.
    EXPECT_EQ(user::RunModal(popup, [&] { user::Click(&form, {2, 2}); }), IDNO);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

class LengthPage : public CPropertyPage {
public:
    LengthPage() : CPropertyPage(kPage) {}

    double length = 7;
    int applied = 0;

protected:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_Text(dx, kLength, length);
        DDV_MinMaxDouble(dx, length, 0, 1000);
    }
    // The count is at least 1, so the page always reports success while keeping track of its
    // calls.
    BOOL OnApply() override { return ++applied; }
};

TEST_F(PlatformDialog, SheetChecksAPageBeforeLeavingItAndAppliesTheVisitedOnes)
{
    LengthPage pages[3];
    CPropertySheet sheet(kForm);
    for (LengthPage& page : pages)
        sheet.AddPage(&page);

    const INT_PTR result = user::RunModal(sheet, [&] {
        EXPECT_EQ(sheet.GetWindowText(), "設定"_sjis);
        // -1 fails the page's range check, so the sheet shows one message and stays on page 0
        // until the value is mended.
        user::Type(pages[0].GetDlgItem(kLength), "-1");
        user::ChooseTab(&sheet, 2);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        user::Type(pages[0].GetDlgItem(kLength), "8");
        user::ChooseTab(&sheet, 2);
        user::Screenshot(&sheet, "platform_sheet");
        user::Type(pages[2].GetDlgItem(kLength), "9");
        user::PressKey(&sheet, "Tab");
        EXPECT_TRUE(user::HasFocus(sheet.GetDlgItem(IDOK)));
        user::PressKey(&sheet, "Return");
    });

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(boxes.texts.size(), 1U);
    // Page 1 was never opened: it keeps its initial 7 and is not applied.
    EXPECT_THAT((std::array{pages[0].length, pages[1].length, pages[2].length}),
                ElementsAre(8, 7, 9));
    EXPECT_THAT((std::array{pages[0].applied, pages[1].applied, pages[2].applied}),
                ElementsAre(1, 0, 1));
}

TEST(CommonDialogs, GiveTheColourThatWasPicked)
{
    CColorDialog dialog(kRed, CC_FULLOPEN);
    {
        // An action that picks nothing leads to a cancelled dialog. The block ends this helper
        // before the next one is set up.
        const user::WhenDialogOpens cancel([](CWnd*) {});
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    }
    const user::WhenDialogOpens pick([](CWnd*) { user::PickColour(RGB(1, 2, 3)); });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
}

TEST(CommonDialogs, GiveThePathsThatWerePicked)
{
    const TemporaryFolder folder;
    const std::vector<CString> files = {folder.Write("a.xml", ""), folder.Write("表.xml", "")};
    CFileDialog open(CFileDialog::Purpose::OpenSeveral, "GML (*.xml)");
    {
        const user::WhenDialogOpens pick([&](CWnd*) { user::PickFiles(files); });
        EXPECT_EQ(open.DoModal(), IDOK);
        EXPECT_EQ(open.GetPathNames(), files);
    }
    CFileDialog save(CFileDialog::Purpose::Save, "Drawings (*.qnd)", {}, "qnd");
    // The name is given without an extension, and the dialog adds the default one.
    const user::WhenDialogOpens pick([&](CWnd*) { user::PickFiles({folder.PathOf("図面")}); });
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_THAT(save.GetPathNames(), ElementsAre(folder.PathOf("図面.qnd")));
}

}  // namespace
