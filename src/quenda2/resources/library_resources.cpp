#include "quenda2/resources/library_resources.h"

#include "platform/windows/controls.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/resources.h"
#include "quenda2/resources/layer_icons.h"
#include "quenda2/resources/resource_ids.h"

namespace {

using enum ControlKind;

DialogTemplate ProgressDialog()
{
    return {"",
            186,
            99,
            {
                {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 68, 78, 50, 14, BS_DEFPUSHBUTTON},
                {Progress, kProgressBar, "", 10, 56, 166, 13},
                {Label, kProgressPercentage, " 0 %", 68, 44, 50, 9, SS_CENTER},
                {Label, kProgressStatus, "", 10, 8, 166, 33},
            },
            WS_CAPTION | WS_VISIBLE};
}

DialogTemplate ColorPopup()
{
    constexpr int kRows = 5;
    constexpr int kColumns = 4;
    constexpr int kPitch = 12;
    DialogTemplate popup{"", 49, 83, {}, WS_POPUP, "MS Sans Serif", 8};
    for (int cell = 0; cell < kRows * kColumns; ++cell) {
        popup.items.push_back({PushButton, kFirstColorCell + cell, "", 1 + cell % kColumns * kPitch,
                               12 + cell / kColumns * kPitch, 11, 10, BS_OWNERDRAW});
    }
    popup.items.push_back({PushButton, kOtherColorButton, "Color...", 1, 70, 47, 11});
    popup.items.push_back({PushButton, kNoColorButton, "+++", 1, 1, 47, 10, BS_OWNERDRAW});
    return popup;
}

DialogTemplate LineTypeListDialog()
{
    return {
        "線種の設定",
        250,
        184,
        {
            {ListBox, kLineTypeList, "", 7, 7, 179, 151, LBS_OWNERDRAWFIXED | WS_VSCROLL},
            {PushButton, kAddLineTypeButton, "<< 追加", 193, 7, 50, 14},
            {PushButton, kDeleteLineTypeButton, ">> 削除", 193, 25, 50, 14},
            {PushButton, kChangeLineTypeButton, "変更", 193, 43, 50, 14},
            {CheckBox, kUseForNewDrawingsCheck, "この設定を 新規図面で採用する。", 7, 164, 179, 12},
            {PushButton, IDOK, "OK", 193, 145, 50, 14, BS_DEFPUSHBUTTON},
            {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 193, 163, 50, 14},
        }};
}

DialogTemplate LineTypeDialog()
{
    constexpr DWORD kPictures = CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
    return {"線種の詳細設定",
            230,
            156,
            {
                {Label, IDC_STATIC, "線種名", 7, 10, 38, 9},
                {Edit, kLineTypeNameEdit, "", 47, 7, 176, 14},
                {GroupBox, IDC_STATIC, "線の色", 7, 26, 216, 40},
                {Label, IDC_STATIC, "標準色", 15, 47, 30, 9},
                {PushButton, kLineColorButton, "", 47, 44, 64, 14, BS_OWNERDRAW},
                {Label, IDC_STATIC, "反転色", 120, 47, 30, 9},
                {PushButton, kReverseColorButton, "", 152, 44, 64, 14, BS_OWNERDRAW},
                {Label, IDC_STATIC, "太さ", 7, 76, 38, 9},
                {ComboBox, kLineWidthCombo, "", 47, 72, 176, 16, kPictures},
                {Label, IDC_STATIC, "スタイル", 7, 97, 38, 9},
                {ComboBox, kLineStyleCombo, "", 47, 93, 176, 16, kPictures},
                {PushButton, kDashLengthsButton, "スタイルの詳細", 47, 113, 76, 14},
                {PushButton, IDOK, "OK", 119, 135, 50, 14, BS_DEFPUSHBUTTON},
                {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 173, 135, 50, 14},
            }};
}

DialogTemplate DashLengthsDialog()
{
    return {"スタイルの詳細",
            262,
            122,
            {
                // Wide enough for two repeats of the longest pattern.
                {Frame, kDashDiagramFrame, "", 7, 7, 248, 36},
                {Label, IDC_STATIC, "線分長", 25, 53, 50, 9},
                {Label, IDC_STATIC, "空白長", 105, 53, 50, 9},
                {Label, IDC_STATIC, "図上 mm単位", 185, 53, 70, 9, SS_RIGHT},
                {Label, IDC_STATIC, "L１", 7, 68, 16, 9},
                {Edit, kFirstLengthEdit, "", 25, 65, 50, 14},
                {Label, IDC_STATIC, "S１", 87, 68, 16, 9},
                {Edit, kFirstLengthEdit + 1, "", 105, 65, 50, 14},
                {Label, IDC_STATIC, "L２", 7, 86, 16, 9},
                {Edit, kFirstLengthEdit + 2, "", 25, 83, 50, 14},
                {Label, IDC_STATIC, "S２", 87, 86, 16, 9},
                {Edit, kFirstLengthEdit + 3, "", 105, 83, 50, 14},
                {Label, IDC_STATIC, "L３", 7, 104, 16, 9},
                {Edit, kFirstLengthEdit + 4, "", 25, 101, 50, 14},
                {Label, IDC_STATIC, "S３", 87, 104, 16, 9},
                {Edit, kFirstLengthEdit + 5, "", 105, 101, 50, 14},
                {PushButton, IDOK, "OK", 205, 83, 50, 14, BS_DEFPUSHBUTTON},
                {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 205, 101, 50, 14},
            }};
}

ResourceTable MakeResources()
{
    ResourceTable table;
    table.strings = {{kProductNameString, "KORVEL"}};
    table.dialogs = {
        {kProgressDialog, ProgressDialog()},         {kColorPopup, ColorPopup()},
        {kLineTypeListDialog, LineTypeListDialog()}, {kLineTypeDialog, LineTypeDialog()},
        {kDashLengthsDialog, DashLengthsDialog()},
    };
    table.bitmaps = LayerIcons();
    return table;
}

}  // namespace

const ResourceTable& LibraryResources()
{
    static const ResourceTable table = MakeResources();
    return table;
}
