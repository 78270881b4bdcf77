/*
 * Turns failures and tallies into the Japanese messages of the window. Texts are put together in
 * UTF-8 and converted to Shift JIS as the last step, so the helpers return std::string and only
 * the public functions return CString. A file error becomes its path and a reason, chosen by the
 * system's error number or, without one, by the file's format.
 */
#include "host/window/wording.h"

#include <cerrno>
#include <map>

#include "host/files/drawing_files.h"
#include "host/files/file_error.h"
#include "platform/base/code_page.h"

namespace host {
namespace {

/// A file of nonsense can name any number of kinds, and the message must fit the screen.
constexpr std::size_t kMostKindsTold = 20;

std::string FaultOfContents(Format format)
{
    switch (format) {
        case Format::kDocument: return "Quenda2 の図面ではないか、内容が壊れています。";
        case Format::kDxf: return "テキスト形式の DXF ではないか、途中で切れています。";
        case Format::kGml:
            return "FG-GML ではないか、途中で切れています。ファイル名にはメッシュ番号が必要です。";
        default: return "この形式のファイルは扱えません。";
    }
}

std::string ReasonOf(const FileError& failure)
{
    // Zero means that the system reported no error, so the contents are to blame and the format
    // picks the text. Numbers that call for the same advice share a case, and the rest show their
    // number so that it can be looked up.
    switch (failure.SystemError()) {
        case 0: return FaultOfContents(FormatOf(failure.File()));
        case ENOENT:
        case ENOTDIR: return "ファイルまたはフォルダが見つかりません。";
        case EACCES:
        case EPERM:
        case EROFS: return "アクセスが許可されていません。";
        case EISDIR: return "同じ名前のフォルダがあります。";
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return "ディスクの空きが足りません。";
        case ENOMEM: return "メモリが足りません。";
        default: return "入出力エラーです（番号 " + std::to_string(failure.SystemError()) + "）。";
    }
}

std::string KindInJapanese(const std::string& kind)
{
    // Built once, on the first call. The keys must match the tally's wording letter for letter,
    // since a kind that is not found is shown unchanged.
    static const std::map<std::string, std::string> names = {
        {"other", "その他の図形"},
        {"polyline", "折れ線"},
        {"arc", "円弧"},
        {"ellipse", "楕円"},
        {"curve", "曲線"},
        {"text", "文字"},
        {"leader", "引出線"},
        {"dimension", "寸法"},
        {"hatch", "ハッチング"},
        {"point mark", "点"},
        {"block", "ブロック"},
        {"image", "画像"},
        {"characters outside code page 932", "シフト JIS にない文字"},
        {"polyline bulges", "折れ線のふくらみ"},
        {"without a size or a finite place", "大きさか位置のない図形"},
    };
    const auto found = names.find(kind);
    return found == names.end() ? kind : found->second;
}

}  // namespace

CString InJapanese(const FileError& failure)
{
    return CString(sjis::FromUtf8(failure.File().string() + '\n' + ReasonOf(failure)));
}

CString InJapanese(const Tally& tally)
{
    std::string text;
    std::size_t told = 0;
    for (const auto& [kind, count] : tally) {
        // The count rises before the test, so exactly 20 kinds are all listed, and a 21st is
        // replaced by one closing line, however many follow.
        if (++told > kMostKindsTold) {
            text += "ほか\n";
            break;
        }
        text += KindInJapanese(kind) + "： " + std::to_string(count) + " 個\n";
    }
    // Drops the newline after the last line. An empty tally gives an empty string.
    return CString(sjis::FromUtf8(text)).TrimRight();
}

CString UnfinishedOperationText()
{
    return "操作を完了できませんでした。"_sjis;
}

}  // namespace host
