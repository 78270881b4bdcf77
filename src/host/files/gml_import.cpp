/*
 * Loads GML files into one document, in the order given and one layer to a file. ImportGml checks
 * the options and opens each file as a test before it changes the document. It then sets the
 * origin and the scale, which LoadOntoLayer passes to the library for each file, so they must be
 * in place before the loop. Centring the sheet and counting the objects wait until the last file
 * is in.
 */
#include "host/files/gml_import.h"

#include <memory>

#include "host/drawing_document.h"
#include "host/files/file_error.h"
#include "host/files/object_kinds.h"
#include "platform/base/array.h"
#include "platform/base/code_page.h"
#include "platform/base/file.h"
#include "platform/base/path.h"

namespace host {
namespace {

namespace fs = std::filesystem;

/// The library draws ordinary contours with the first line type and every fifth with the second.
void AddIndexContourLineType(DrawingDocument& document)
{
    constexpr int kWidthIndex = 4;  // 0.35 mm
    document.LineTypes.Adopt(
        std::make_unique<CLineType2>("計曲線"_sjis, kStyleSolid, kWidthIndex, kBlack, kWhite, 1));
}

/// The library does not tell why a file cannot be opened.
void RequireReadable(std::span<const fs::path> files)
{
    for (const fs::path& file : files)
        WorkOn(file, [&] { CFile(FromNativePath(file.native()), CFile::modeRead).Close(); });
}

CDPoint CommonOrigin(std::span<const fs::path> files, int zoneIndex)
{
    CStringArray paths;
    for (const fs::path& file : files)
        paths.Add(FromNativePath(file.native()));
    CDPoint origin;
    // All paths go in together and give a single origin, so the layers share one coordinate
    // system.
    if (!CMyObList().PreLoadGML(&paths, zoneIndex, &origin))
        throw FileError(files.front(),
                        "no file is named for its grid square, as in "
                        "FG-GML-533946-Cntr-20250701-0001.xml, or PROJ lacks its data");
    return origin;
}

void LoadOntoLayer(DrawingDocument& document, const fs::path& file, int zoneIndex, int layer)
{
    const CString path = FromNativePath(file.native());
    OwnedList objects;
    const int result = objects->LoadGML(path, zoneIndex, &document.RealOrigin, document.Scale);
    if (result == 0)
        throw FileError(file, "cancelled", ECANCELED);
    if (result != 1)
        throw FileError(file, "it is cut off, or is not XML");
    // The layer is set while the objects are still in a list of their own. After the move they
    // would be mixed with those of earlier files.
    objects->SetProperty(kPropLayer, layer);
    objects.MoveTo(document.Store.StrokeList);

    const CString name(sjis::FromUtf8(file.stem().native()));
    document.Layers.SetLayerCaption(layer, name);
    document.Layers.GetLayer(layer)->SetExportName(name);
}

}  // namespace

// The list of files must not be empty, since errors that concern no single file are raised about
// the first.
Report ImportGml(DrawingDocument& document, std::span<const fs::path> files,
                 const ImportOptions& options, const Progress& progress)
{
    constexpr std::size_t kLayers = CLayerActivation::kMaxLayers;
    if (!options.zone)
        throw FileError(files.front(), "FG-GML needs a plane zone");
    // Indices start at 0, so this one names the first file too many.
    if (files.size() > kLayers)
        throw FileError(files[kLayers], "no layer is left for it");
    RequireReadable(files);

    // Zones count from 1 in the options and from 0 in the library calls: zone 9 becomes index 8.
    const int zoneIndex = *options.zone - 1;
    document.RealOrigin = CommonOrigin(files, zoneIndex);
    document.Scale = options.scale.value_or(kMapScale);
    document.DxfUnit = options.dxfUnit.value_or(document.DxfUnit);
    AddIndexContourLineType(document);

    // File by file, where `LoadGML_Multi` would tell neither its progress nor which file failed.
    int layer = 0;
    for (const fs::path& file : files) {
        // The share is that of files already done: four files report 0, 0.25, 0.5 and 0.75.
        progress(layer / static_cast<double>(files.size()));
        WorkOn(file, [&] { LoadOntoLayer(document, file, zoneIndex, layer++); });
    }
    document.CentreSheetOnObjects();

    Report report;
    for (const CStroke* object : document.Store.StrokeList)
        ++report.taken[KindNameOf(*object)];
    return report;
}

}  // namespace host
