/*
 * Builds the main menu and the dialog for reading FG-GML as plain data. AddMenuResources calls the
 * two builders in the unnamed namespace and files each result in the caller's table under its own
 * number. No command is handled here: an entry only carries a number from Command, and its effect
 * is up to whoever receives that number.
 */
#include "host/window/menu.h"

#include "host/window/resources.h"
#include "platform/windows/controls.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/resources.h"

namespace host {
namespace {

std::vector<PopupMenu> MainMenu()
{
    // An entry left at its defaults stands for the line between two groups.
    constexpr MenuEntry kLine;
    // The ampersand marks the letter that picks an entry by keyboard, so letters should differ
    // within one menu. Two shortcuts for one command share a string, parted by a semicolon, as for
    // redo.
    return {
        {"ファイル(&F)",
         {
             {kOpenCommand, "開く(&O)...", "Ctrl+O"},
             {kSaveCommand, "上書き保存(&S)", "Ctrl+S"},
             {kSaveAsCommand, "名前を付けて保存(&A)...", "Ctrl+Shift+S"},
             {kCloseCommand, "閉じる(&C)", "Ctrl+W"},
             kLine,
             {kImportMapCommand, "基盤地図情報の読み込み(&G)..."},
             {kExportDxfCommand, "DXF に書き出し(&D)..."},
             {kPrintCommand, "PDF に印刷(&P)...", "Ctrl+P"},
             kLine,
             {kExitCommand, "終了(&X)", "Ctrl+Q"},
         }},
        {"編集(&E)",
         {
             {kUndoCommand, "元に戻す(&U)", "Ctrl+Z"},
             {kRedoCommand, "やり直し(&R)", "Ctrl+Y; Ctrl+Shift+Z"},
             kLine,
             {kDeleteCommand, "削除(&D)", "Del"},
             {kCancelCommand, "選択の解除(&C)", "Esc"},
         }},
        {"表示(&V)", {{kFitCommand, "全体表示(&A)", "Home; Ctrl+0"}}},
        {"設定(&S)",
         {
             {kLineTypesCommand, "線種の設定(&L)..."},
             {kDimensionStyleCommand, "寸法の体裁(&D)..."},
             {kSettingsCommand, "環境設定(&O)..."},
         }},
    };
}

DialogTemplate MapDialog()
{
    using enum ControlKind;
    // One zone per line, with no newline after the last. The lines follow the zone numbers and the
    // combo has no CBS_SORT, so an index counted from 0 is the zone less one: index 8 is zone 9.
    constexpr const char* kZones = "1 系（長崎、鹿児島の西の島々）\n"
                                   "2 系（長崎を除く九州）\n"
                                   "3 系（山口、島根、広島）\n"
                                   "4 系（四国）\n"
                                   "5 系（兵庫、鳥取、岡山）\n"
                                   "6 系（兵庫を除く近畿、福井、三重）\n"
                                   "7 系（石川、富山、岐阜、愛知）\n"
                                   "8 系（新潟、長野、山梨、静岡）\n"
                                   "9 系（関東、福島）\n"
                                   "10 系（福島を除く東北）\n"
                                   "11 系（北海道の西部）\n"
                                   "12 系（北海道の中部）\n"
                                   "13 系（北海道の東部）\n"
                                   "14 系（小笠原諸島）\n"
                                   "15 系（沖縄諸島）\n"
                                   "16 系（先島諸島）\n"
                                   "17 系（大東諸島）\n"
                                   "18 系（沖ノ鳥島）\n"
                                   "19 系（南鳥島）";
    // The numbers after each text are x, y, width and height. The combo ends at 74 + 158 = 232 and
    // the cancel button at 182 + 50 = 232, which leaves a margin of 8 in the width of 240.
    return {
        "基盤地図情報の読み込み",
        240,
        70,
        {
            {Label, IDC_STATIC, "平面直角座標系", 8, 11, 62, 9},
            {ComboBox, map_dialog::kZone, kZones, 74, 8, 158, 14, CBS_DROPDOWNLIST | WS_VSCROLL},
            {Label, IDC_STATIC, "縮尺", 8, 30, 62, 9},
            {Label, IDC_STATIC, "1 :", 74, 30, 12, 9},
            {Edit, map_dialog::kScale, "", 88, 27, 50, 14},
            {PushButton, IDOK, "OK", 128, 48, 50, 14, BS_DEFPUSHBUTTON},
            {PushButton, IDCANCEL, "ｷｬﾝｾﾙ", 182, 48, 50, 14},
        }};
}

}  // namespace

void AddMenuResources(ResourceTable& table)
{
    table.menus[kMainMenu] = MainMenu();
    table.dialogs[map_dialog::kTemplate] = MapDialog();
}

}  // namespace host
