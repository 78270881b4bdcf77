/*
 * Edits a line type through a working copy. Width, style and dash lengths gather in `Work`, while
 * the name and colours sit in `Name` and the colour buttons; `WriteTarget` brings both together on
 * OK, so cancelling leaves the target alone. The combo rows point to sample line types in `Items`,
 * which live from `FillCombos` to `OnDestroy`. The target has to be set before the dialog opens.
 */
#include "quenda2/ui/line_type_dialogs/line_type_dialog.h"

#include <algorithm>
#include <array>

#include "platform/windows/data_exchange.h"
#include "platform/windows/message_box.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/line_type_dialogs/dash_lengths_dialog.h"

namespace {

constexpr std::array<const char*, CLineType::kWidthClasses> kWidthNames = {
    "0.13mm ", "0.18mm ", "0.25mm ", "0.35mm ", "0.5 mm ",
    "0.7 mm ", "1.0 mm ", "1.4 mm ", "2.0 mm "};

/// The row shown for a line type that has no width class.
constexpr int kFallbackWidthRow = 1;

constexpr std::array kOfferedStyles = {kStyleSolid, kStyleDotted, kStyleDashed, kStyleDashDot,
                                       kStyleDashDotDot};

int RowOfStyle(int style)
{
    // A style that is not offered selects no row. `Work` still holds it, so it survives OK unless
    // another one is picked.
    const auto* found = std::ranges::find(kOfferedStyles, style);
    return found == kOfferedStyles.end() ? CB_ERR
                                         : static_cast<int>(found - kOfferedStyles.begin());
}

CLineType2 MakeItem(const char* name, int style, int widthIndex)
{
    CLineType2 item(name, kStyleSolid, widthIndex, kBlack, kWhite, 0);
    item.SetType(style);
    return item;
}

const CLineType2* ItemAt(const CComboBox& combo, int row)
{
    return static_cast<const CLineType2*>(combo.GetItemDataPtr(row));
}

}  // namespace

CLTypeSetDlg3::CLTypeSetDlg3(CWnd* parent) : CDialog(kLineTypeDialog, parent) {}

void CLTypeSetDlg3::SetTargetLineType(CLineType2* lineType)
{
    Target = lineType;
    Work = CLineType2(lineType);
}

BOOL CLTypeSetDlg3::OnInitDialog()
{
    // Name and colours have to be in place before the base call exchanges them; the combos can be
    // filled only after it, when they are attached to their controls.
    if (Target)
        ReadTarget();
    CDialog::OnInitDialog();
    FillCombos();
    WidthCombo.SetCurSel(WidthSel);
    StyleCombo.SetCurSel(StyleSel);
    return TRUE;
}

void CLTypeSetDlg3::ReadTarget()
{
    Name = Target->Name;
    ColorBtn.CurrentColor = Target->Color;
    RevColorBtn.CurrentColor = Target->RevColor;
    StyleSel = RowOfStyle(Target->Type);
    // Class 3 shows row 2. Without a class the fallback row is shown, but `Work` keeps the old
    // width until the user picks one.
    WidthSel = Target->WidthIndex > 0 ? Target->WidthIndex - 1 : kFallbackWidthRow;
}

void CLTypeSetDlg3::FillCombos()
{
    // The combos point into the vector, so it must not move.
    Items.reserve(kWidthNames.size() + kOfferedStyles.size());
    int widthIndex = 0;
    // Row r gets class r + 1, the reverse of the step in `ReadTarget`.
    for (const char* name : kWidthNames)
        WidthCombo.AddItemPtr(&Items.emplace_back(MakeItem(name, kStyleSolid, ++widthIndex)));
    for (const LineStyle style : kOfferedStyles)
        StyleCombo.AddItemPtr(&Items.emplace_back(MakeItem("", style, 1)));
}

void CLTypeSetDlg3::OnDestroy()
{
    // The rows go first, as they point into `Items`.
    WidthCombo.ResetContent();
    StyleCombo.ResetContent();
    Items.clear();
}

void CLTypeSetDlg3::DoDataExchange(CDataExchange* dx)
{
    DDX_Text(dx, kLineTypeNameEdit, Name);
    DDX_Control(dx, kLineColorButton, ColorBtn);
    DDX_Control(dx, kReverseColorButton, RevColorBtn);
    DDX_Control(dx, kLineWidthCombo, WidthCombo);
    DDX_Control(dx, kLineStyleCombo, StyleCombo);
}

BOOL CLTypeSetDlg3::OnCommand(UINT id, UINT code)
{
    if (id == kLineWidthCombo && code == CBN_SELCHANGE)
        TakeWidth();
    else if (id == kLineStyleCombo && code == CBN_SELCHANGE)
        TakeStyle();
    else if (id == kDashLengthsButton)
        EditLengths();
    else
        return CDialog::OnCommand(id, code);
    return TRUE;
}

void CLTypeSetDlg3::TakeWidth()
{
    WidthSel = WidthCombo.GetCurSel();
    if (const CLineType2* item = ItemAt(WidthCombo, WidthSel)) {
        Work.WidthIndex = item->WidthIndex;
        Work.WidthMm = item->WidthMm;
    }
}

void CLTypeSetDlg3::TakeStyle()
{
    StyleSel = StyleCombo.GetCurSel();
    if (const CLineType2* item = ItemAt(StyleCombo, StyleSel))
        Work.SetType(item->Type);
}

void CLTypeSetDlg3::EditLengths()
{
    CLineTypeSummary dialog;
    dialog.SetTargetLineType(&Work);
    // The answer is not needed, as the dialog writes its lengths into `Work` itself; the target
    // gets them with this dialog's OK.
    dialog.DoModal();
}

void CLTypeSetDlg3::OnOK()
{
    if (!UpdateData())
        return;
    if (!Work.IsValidSectionSetting()) {
        AfxMessageBox(
            "[ スタイルの詳細 ]ボタン をクリックして、長さの設定を確認してください。"_sjis);
        return;
    }
    if (Target)
        WriteTarget();
    EndDialog(IDOK);
}

void CLTypeSetDlg3::WriteTarget()
{
    Target->Name = Name;
    Target->Type = Work.Type;
    Target->WidthIndex = Work.WidthIndex;
    Target->WidthMm = Work.WidthMm;
    Target->SegCount = Work.SegCount;
    std::ranges::copy(Work.Segment, Target->Segment);
    Target->Color = ColorBtn.CurrentColor;
    Target->RevColor = RevColorBtn.CurrentColor;
    // Comes last, when all the fields it may draw on are set.
    Target->CreatePenDirect(FALSE);
}
