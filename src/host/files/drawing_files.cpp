/*
 * Picks the reader or the writer by the extension of the file name and runs it inside WorkOn,
 * which is given the file concerned. Opening checks the whole list of files first. Saving writes
 * to a replacement file, and puts that in place only when the writer has returned without raising.
 */
#include "host/files/drawing_files.h"

#include <algorithm>
#include <utility>

#include <strings.h>

#include "host/drawing_document.h"
#include "host/files/document_file.h"
#include "host/files/dxf_export.h"
#include "host/files/dxf_import.h"
#include "host/files/file_error.h"
#include "host/files/gml_import.h"
#include "host/files/printing.h"
#include "platform/base/path.h"
#include "platform/base/replacement_file.h"

namespace host {
namespace {

namespace fs = std::filesystem;

constexpr std::pair<const char*, Format> kExtensions[] = {
    {".qnd", Format::kDocument}, {".dxf", Format::kDxf}, {".xml", Format::kGml},
    {".png", Format::kPng},      {".pdf", Format::kPdf},
};

Report Read(DrawingDocument& document, std::span<const fs::path> files,
            const ImportOptions& options, const Progress& progress)
{
    // This refuses an empty list too, so the calls of front() below have a file to look at.
    if (!CanOpen(files))
        throw std::runtime_error("this kind of file cannot be opened");
    if (FormatOf(files.front()) == Format::kGml)
        return ImportGml(document, files, options, progress);
    const CString path = FromNativePath(files.front().native());
    if (FormatOf(files.front()) == Format::kDxf)
        return ImportDxf(document, path, options, progress);

    Report report = LoadDocument(document, path);
    // A unit given by the caller wins over the stored one. It has to be set after the loading,
    // which overwrites DxfUnit with the value in the file.
    document.DxfUnit = options.dxfUnit.value_or(document.DxfUnit);
    return report;
}

Tally Write(DrawingDocument& document, Format format, const CString& path, const Progress& progress)
{
    switch (format) {
        case Format::kDxf: return ExportDxf(document, path, progress);
        case Format::kDocument: return StoreDocument(document, path);
        // Pictures and PDF report nothing as left out, so their tally is empty.
        case Format::kPng: DrawToPng(document, path); return {};
        case Format::kPdf: PrintToPdf(document, path); return {};
        default: throw std::runtime_error("this kind of file cannot be written");
    }
}

}  // namespace

Format FormatOf(const fs::path& file)
{
    for (const auto& [extension, format] : kExtensions) {
        // The extension includes its dot and is compared without regard to case: PLAN.DXF gives
        // kDxf, and a name without an extension ends at kUnknown.
        if (strcasecmp(file.extension().c_str(), extension) == 0)
            return format;
    }
    return Format::kUnknown;
}

bool CanOpen(std::span<const fs::path> files)
{
    if (files.empty())
        return false;
    const Format format = FormatOf(files.front());
    if (format == Format::kDocument || format == Format::kDxf)
        return files.size() == 1;
    // The first file is checked again with the rest, so a list that starts with a .png or an
    // unknown kind fails here.
    return std::ranges::all_of(files, [](auto& file) { return FormatOf(file) == Format::kGml; });
}

bool CanSave(const fs::path& file)
{
    const Format format = FormatOf(file);
    return format == Format::kDocument || format == Format::kDxf || format == Format::kPng ||
           format == Format::kPdf;
}

Report OpenDrawing(DrawingDocument& document, std::span<const fs::path> files,
                   const ImportOptions& options, const Progress& progress)
{
    // No files means nothing to read, and also no front() to name in an error.
    if (files.empty())
        return {};
    return WorkOn(files.front(), [&] { return Read(document, files, options, progress); });
}

Tally SaveDrawing(DrawingDocument& document, const fs::path& file, const Progress& progress)
{
    return WorkOn(file, [&] {
        ReplacementFile replacement(FromNativePath(file.native()));
        // The format comes from the name asked for, not from the path of the replacement.
        Tally leftOut = Write(document, FormatOf(file), replacement.Path(), progress);
        // An exception from Write skips this step, and the older file stays.
        replacement.Commit();
        return leftOut;
    });
}

}  // namespace host
