/*
 * Asks the user for files and hands the answers back as plain paths: a drawing to open, maps to
 * import or a target to write. Ask runs one file dialog, and an empty vector from it stands for a
 * cancel. The map question adds a second dialog for the zone and the scale, and the target
 * question completes the extension and then checks by itself whether a file would be replaced.
 */
#include "host/window/file_dialogs.h"

#include <limits>

#include "host/files/gml_import.h"
#include "host/window/resources.h"
#include "platform/base/code_page.h"
#include "platform/base/path.h"
#include "platform/windows/common_dialogs.h"
#include "platform/windows/data_exchange.h"
#include "platform/windows/dialog.h"
#include "platform/windows/message_box.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using enum CFileDialog::Purpose;

class MapDialog : public CDialog {
public:
    static constexpr int kTokyoZone = 9;

    int zoneIndex;
    int scale;

    // Zones count from 1 and the combo from 0, so the default zone 9 selects index 8. AskForMaps
    // adds the 1 back.
    explicit MapDialog(const ImportOptions& options)
        : CDialog(map_dialog::kTemplate),
          zoneIndex(options.zone.value_or(kTokyoZone) - 1),
          scale(options.scale.value_or(kMapScale))
    {}

private:
    void DoDataExchange(CDataExchange* dx) override
    {
        DDX_CBIndex(dx, map_dialog::kZone, zoneIndex);
        DDX_Text(dx, map_dialog::kScale, scale);
        DDV_MinMaxInt(dx, scale, 1, std::numeric_limits<int>::max());
    }
};

std::vector<fs::path> Ask(CFileDialog::Purpose purpose, const CString& filter,
                          const fs::path& start, const char* extension = "")
{
    CFileDialog dialog(purpose, filter, FromNativePath(start.native()), extension);
    std::vector<fs::path> files;
    if (dialog.DoModal() == IDOK) {
        for (const CString& path : dialog.GetPathNames())
            files.emplace_back(ToNativePath(path));
    }
    return files;
}

/// The filter of the dialog, and the extension.
std::pair<CString, const char*> KindOfFile(Format format)
{
    switch (format) {
        case Format::kDxf: return {"DXF ファイル (*.dxf)"_sjis, "dxf"};
        case Format::kPdf: return {"PDF ファイル (*.pdf)"_sjis, "pdf"};
        default: return {"Quenda2 の図面 (*.qnd)"_sjis, "qnd"};
    }
}

bool MayReplace(const fs::path& file)
{
    // With an error code, `exists` reports a failed lookup as false instead of throwing, so the
    // question comes only for a file that was found.
    std::error_code unknown;
    return !fs::exists(file, unknown) ||
           AfxMessageBox(
               CString(sjis::FromUtf8(file.native())) + "\nはすでにあります。置き換えますか？"_sjis,
               MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

}  // namespace

std::vector<fs::path> AskForDrawing(const fs::path& nearby)
{
    return Ask(Open, "図面 (*.qnd *.dxf)"_sjis, nearby.parent_path());
}

std::vector<fs::path> AskForMaps(const fs::path& nearby, ImportOptions& options)
{
    auto files = Ask(OpenSeveral, "基盤地図情報 (*.xml)"_sjis, nearby.parent_path());
    MapDialog dialog(options);
    // Without files the second dialog is not shown. A cancel in either one leaves `options`
    // untouched, and a cancel in the second also drops the files already chosen.
    if (files.empty() || dialog.DoModal() != IDOK)
        return {};
    options.zone = dialog.zoneIndex + 1;
    options.scale = dialog.scale;
    return files;
}

std::optional<fs::path> AskForTarget(Format format, fs::path nearby)
{
    const auto [filter, extension] = KindOfFile(format);
    const auto files = Ask(Save, filter, nearby.replace_extension(extension), extension);
    if (files.empty())
        return std::nullopt;
    // A name that already has the right format is returned as the dialog accepted it. Otherwise
    // the extension is appended, not exchanged: `plan.pdf` chosen for a DXF becomes
    // `plan.pdf.dxf`.
    if (FormatOf(files.front()) == format)
        return files.front();

    // The extension decides the format. The dialog has not seen the name that now results.
    const fs::path completed = files.front().native() + '.' + extension;
    return MayReplace(completed) ? std::optional(completed) : std::nullopt;
}

}  // namespace host
