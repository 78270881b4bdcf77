/*
 * Assembles the table of dialogs, strings, tool bars, bitmaps and menus that the application
 * object works from. The first call of Resources runs MakeResources, which calls a builder for
 * each settings page and for the value dialog, lays out the tool bars, and then lets the bitmap
 * and menu modules add their parts. Later calls return the same table. Dialogs are pure layout:
 * code reaches a control through its number, so a control that needs no access has IDC_STATIC.
 */
#include "host/window/resources.h"

#include "host/window/menu.h"
#include "host/window/tool_bar_bitmaps.h"
#include "platform/windows/controls.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/resources.h"

namespace host {
namespace {

using enum ControlKind;

// Owner-drawn combos hold pictures instead of text, so their owner must paint each item. The fixed
// variant gives all items one height.
constexpr DWORD kPictures = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL;
// The three settings pages share this size, so that they fit the same sheet. Controls keep 8 units
// from the sides, so the usable width ends at 244.
constexpr int kPageWidth = 252;
constexpr int kPageHeight = 132;

DialogTemplate ColorPage()
{
    using namespace color_page;
    // The preview lines up with the combos beside it: it starts at 8 like the first and ends at 8
    // + 79 = 87, where the last one ends at 71 + 16.
    return {"画面の色",
            kPageWidth,
            kPageHeight,
            {
                {Label, IDC_STATIC, "背景", 8, 12, 54, 9},
                {ComboBox, kBackColor, "", 64, 8, 56, 16, kPictures},
                {Label, IDC_STATIC, "グリッド", 8, 33, 54, 9},
                {ComboBox, kGridColor, "", 64, 29, 56, 16, kPictures},
                {Label, IDC_STATIC, "ラバーバンド", 8, 54, 54, 9},
                {ComboBox, kRubberBandColor, "", 64, 50, 56, 16, kPictures},
                {Label, IDC_STATIC, "選択した図形", 8, 75, 54, 9},
                {ComboBox, kSnapColor, "", 64, 71, 56, 16, kPictures},
                {CheckBox, kFlag1, "線を反転色で描く（暗い背景向け）", 8, 98, 200, 11},
                {CheckBox, kFlag2, "円と楕円の中心を表示する", 8, 113, 200, 11},
                {Frame, kPreview, "", 132, 8, 112, 79},
            }};
}

DialogTemplate GridPage()
{
    using namespace grid_page;
    // A radio button's number is the base of its set plus the enumerator it stands for, so the
    // lines button is kFirstRadioGroup + 2. The enumerators must therefore stay consecutive from
    // 0, in step with the numbers reserved for the set. WS_GROUP on the first button of each set
    // keeps the two choices apart, and on the check box it ends the second set.
    return {
        "グリッド",
        kPageWidth,
        kPageHeight,
        {
            {GroupBox, IDC_STATIC, "間隔", 8, 6, 236, 36},
            {Label, IDC_STATIC, "主グリッド", 16, 24, 42, 9},
            {Edit, kFirstDistance, "", 60, 21, 40, 14},
            {Label, IDC_STATIC, "mm", 103, 24, 16, 9},
            {Label, IDC_STATIC, "補助グリッド", 128, 24, 50, 9},
            {Edit, kSecondDistance, "", 180, 21, 40, 14},
            {Label, IDC_STATIC, "mm", 223, 24, 16, 9},
            {GroupBox, IDC_STATIC, "表示", 8, 46, 114, 60},
            {RadioButton, kFirstRadioGroup + kGridHidden, "表示しない", 16, 61, 98, 11, WS_GROUP},
            {RadioButton, kFirstRadioGroup + kGridDots, "点", 16, 75, 98, 11},
            {RadioButton, kFirstRadioGroup + kGridLines, "線", 16, 89, 98, 11},
            {GroupBox, IDC_STATIC, "間隔の基準", 130, 46, 114, 60},
            {RadioButton, kSecondRadioGroup + kGridOnPaper, "用紙上の寸法", 138, 61, 98, 11,
             WS_GROUP},
            {RadioButton, kSecondRadioGroup + kGridInRealSize, "実寸", 138, 75, 98, 11},
            {CheckBox, kCheck, "グリッドにスナップする", 8, 113, 200, 11, WS_GROUP},
        }};
}

DialogTemplate LimitsPage()
{
    using namespace limits_page;
    // Each limit has an edit and, on the same row, a check box for no limit. The label before the
    // slider is right-aligned and ends at 118, so that it sits 4 units from the slider, just as
    // the one behind does: 122 + 98 = 220, and that label starts at 224.
    return {"操作",
            kPageWidth,
            kPageHeight,
            {
                {Label, IDC_STATIC, "クリックで選べる範囲", 8, 13, 86, 9},
                {Label, IDC_STATIC, "狭い", 98, 13, 20, 9, SS_RIGHT},
                {Slider, kSlider, "", 122, 8, 98, 20},
                {Label, IDC_STATIC, "広い", 224, 13, 20, 9},
                {Label, IDC_STATIC, "元に戻せる回数", 8, 38, 130, 9},
                {Edit, kFirstLimit, "", 146, 35, 40, 14},
                {CheckBox, kFirstUnlimited, "無制限", 194, 37, 50, 11},
                {Label, IDC_STATIC, "ドラッグ中に描く図形の数", 8, 57, 130, 9},
                {Edit, kSecondLimit, "", 146, 54, 40, 14},
                {CheckBox, kSecondUnlimited, "無制限", 194, 56, 50, 11},
                {CheckBox, kValueSwitch, "ホイールの拡大率を指定する", 8, 75, 134, 11},
                {Edit, kValue, "", 146, 73, 40, 14},
                {Label, IDC_STATIC, "％", 194, 76, 20, 9},
                {CheckBox, kCheck, "頂点を表示する", 8, 94, 134, 11},
                {PushButton, kDefaults, "標準に戻す", 184, 110, 60, 14},
            }};
}

DialogTemplate ValueDialog()
{
    using namespace value_dialog;
    // Both units in real size come first, then both on paper. The combo does not sort, so this
    // order fixes the index of each choice: metres on paper are index 3.
    constexpr const char* kUnits = "mm（実寸）\nm（実寸）\nmm（用紙）\nm（用紙）";
    // The caption and three of the labels are empty here. Those labels have numbers of their own
    // in place of IDC_STATIC, so that code can set their text.
    return {"",
            228,
            108,
            {
                {Label, kValueLabel, "", 8, 11, 72, 9, SS_RIGHT},
                {Edit, kValue, "", 84, 8, 66, 14},
                {ComboBox, kUnit, kUnits, 154, 8, 66, 14, CBS_DROPDOWNLIST},
                {Label, kReferenceLabel, "", 8, 29, 72, 9, SS_RIGHT},
                {Label, kReference, "", 86, 29, 134, 9},
                {Label, IDC_STATIC, "寸法線", 8, 48, 72, 9, SS_RIGHT},
                {ComboBox, kDimensionLinePicker, "", 84, 44, 90, 16, kPictures},
                {Label, IDC_STATIC, "端部の記号", 8, 68, 72, 9, SS_RIGHT},
                {ComboBox, kEndMarkPicker, "", 84, 64, 90, 16, kPictures},
                {PushButton, IDOK, "OK", 116, 86, 50, 14, BS_DEFPUSHBUTTON},
                {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 170, 86, 50, 14},
            }};
}

// The command serves twice, as what the button sends and as the number of its picture. A new
// button thus needs a bitmap under the same command in AddToolBarBitmaps.
ToolBarButton Button(Command command, const char* tip)
{
    return {command, tip, command};
}

ResourceTable MakeResources()
{
    // A button left at its defaults is a gap. The combos below give only their control number, and
    // so have neither tip nor picture.
    constexpr ToolBarButton kGap;
    ResourceTable table;
    table.strings = {
        {kSettingsCaptionString, "環境設定"},
        {kBooleanProgressString, "図形演算"},
        {kHatchProgressString, "ハッチング"},
    };
    // This assignment replaces all dialogs in the table, so it has to come before
    // AddMenuResources, which adds one more.
    table.dialogs = {
        {color_page::kTemplate, ColorPage()},
        {grid_page::kTemplate, GridPage()},
        {limits_page::kTemplate, LimitsPage()},
        {value_dialog::kTemplate, ValueDialog()},
    };
    table.toolBars[kPointToolBar] = {
        Button(kOpenCommand, "開く"),
        Button(kSaveCommand, "上書き保存"),
        kGap,
        Button(kUndoCommand, "元に戻す"),
        Button(kRedoCommand, "やり直し"),
        kGap,
        Button(kFitCommand, "全体表示"),
        kGap,
        {kPointModeCombo},
    };
    // The button and three gaps fill the 50 pixels between the two combos.
    table.toolBars[kLineTypeToolBar] = {
        {kLineTypeCombo}, kGap, Button(kLineTypesCommand, "線種の設定"), kGap, kGap, {kLayerCombo},
    };
    table.toolBars[kScaleToolBar] = {
        {kScaleCombo}, kGap, {kPaperCombo}, kGap, Button(kSettingsCommand, "環境設定"),
    };
    AddToolBarBitmaps(table);
    AddMenuResources(table);
    return table;
}

}  // namespace

const ResourceTable& Resources()
{
    // Built on the first call and not at program start, so it does not depend on the order in
    // which other statics are initialised. The language runs the initialiser once even if threads
    // race, and the reference stays valid until the program's statics are destroyed.
    static const ResourceTable table = MakeResources();
    return table;
}

}  // namespace host
