/*
 * Imports map files in GML as objects of a drawing, one layer to a file. `PreLoadGML` finds a
 * common origin from the grid squares in the file names, and `LoadGML_Multi` passes that origin to
 * `LoadGML` for each file, so that neighbouring sheets meet. `LoadGML` reads the XML into a node
 * list, feeds the nodes in order to a `gml::MapBuilder` and takes over its objects. The plane zone
 * is state shared by the whole process, and has to be selected before anything is projected.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/array.h"
#include "platform/base/code_page.h"
#include "platform/base/numbers.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/exchange/gml/grid_square.h"
#include "quenda2/exchange/gml/map_builder.h"
#include "quenda2/exchange/xml/xml_lite_file.h"
#include "quenda2/progress/progress_dialog.h"

namespace {

// The results of `LoadGML`.
constexpr int kLoaded = 1;
// `LoadGML` empties its list before it returns this.
constexpr int kCancelled = 0;
constexpr int kFailed = -1;

// The cancel button is looked at on nodes 0, 200, 400 and so on, not on every node.
constexpr int kNodesPerPoll = 200;

/// So that a scale a little below a whole number counts as that number.
constexpr double kScaleAllowance = 0.01;

/// The objects' scale property, which is a whole number.
int ScaleProperty(double scale)
{
    // 2499.995 becomes 2500.005 and so 2500, while 2499.5 stays at 2499.
    return TruncateToInt(scale + kScaleAllowance);
}

/// A scale below 1:1 would put the drawing millions of kilometres across.
bool IsScale(double scale)
{
    // Finiteness is tested first, because infinity and NaN have no whole number to turn into.
    return std::isfinite(scale) && ScaleProperty(scale) >= 1;
}

CString FileName(const CString& path)
{
    // With neither separator in the path both searches give -1, and `Mid(0)` is the whole of it.
    return path.Mid(std::max(path.ReverseFind('\\'), path.ReverseFind('/')) + 1);
}

/// The file's name without its last four characters, which are ".xml".
CString LayerName(const CString& path)
{
    constexpr std::size_t kExtensionLength = 4;
    const CString file = FileName(path);
    const std::vector<std::string_view> characters = sjis::Characters(file.View());
    CString name;
    // The addition is on the left because `size() - 4` would wrap round for a shorter name.
    // "map01.xml" has 9 characters, so 0 to 4 are kept: "map01". Four characters or fewer give an
    // empty name.
    for (std::size_t i = 0; i + kExtensionLength < characters.size(); ++i)
        name.Append(characters[i]);
    return name;
}

/// The south-west corner of the square in a name such as "FG-GML-533946-Cntr-20250701-0001.xml".
std::optional<gml::Position> CornerNamedBy(const CString& path)
{
    const CString prefix = "FG-GML-";
    const CString file = FileName(path);
    const int dot = file.ReverseFind('.');
    const CString title = dot < 0 ? file : file.Left(dot);
    if (!title.View().starts_with(prefix.View()))
        return std::nullopt;

    // For the example above this leaves "533946-Cntr-20250701-0001", whose code is "533946":
    // latitude 53 * 2/3 + 4/12 = 35.667 and longitude 139 + 6/8 = 139.75.
    const CString rest = title.Mid(prefix.GetLength());
    gml::Position corner{};
    if (!MeshCodeToLatLon(rest.Left(rest.Find('-')), &corner.latitude, &corner.longitude))
        return std::nullopt;
    return corner;
}

/// The south-west corner of the box round all the squares that are named.
std::optional<gml::Position> CommonCorner(const CStringArray& paths)
{
    std::optional<gml::Position> common;
    for (const CString& path : paths) {
        if (const std::optional<gml::Position> corner = CornerNamedBy(path)) {
            // The first corner is compared with itself. Corners (35, 140) and (36, 139) give (35,
            // 139), which need not be the corner of a named square.
            const gml::Position other = common.value_or(*corner);
            common = {std::min(corner->latitude, other.latitude),
                      std::min(corner->longitude, other.longitude)};
        }
    }
    return common;
}

bool HasLayersFor(const CLayerActivation& layers, int fileCount)
{
    const int end = std::min(layers.GetCount(), CLayerActivation::kMaxLayers);
    // With layer 3 active and an end of 10, seven files fit, on layers 3 to 9.
    return layers.GetActive() >= 0 && fileCount <= end - layers.GetActive();
}

/// The table is asked for each time, as the host runs during a load and may replace it.
void NameLayer(int index, const CString& name)
{
    const CLayerActivation* layers = LayersOf(_GetCurrentView());
    if (CLayer* layer = layers ? layers->GetLayer(index) : nullptr)
        layer->SetExportName(name);
}

/// False when the user cancels.
bool Convert(const XmlNodeList& nodes, gml::MapBuilder& builder, CProgressDlg& progress)
{
    progress.SetRange(0, nodes.GetCount());
    int type = 0;
    CString text;
    for (int i = 0; i < nodes.GetCount(); ++i) {
        if (i % kNodesPerPoll == 0) {
            progress.SetPos(i);
            if (progress.CheckCancelButton())
                return false;
        }
        nodes.GetTypeValue(i, type, text);
        builder.Take(type, text);
    }
    return true;
}

}  // namespace

int CMyObList::PreLoadGML(const CStringArray* paths, int zone, CDPoint* origin)
{
    const std::optional<gml::Position> corner = paths ? CommonCorner(*paths) : std::nullopt;
    // The zone has to be selected before `Project` is called, which uses it. `origin` is written
    // only when everything has succeeded.
    if (!corner || !origin || !gml::SelectZone(zone))
        return 0;
    const std::optional<CDPoint> projected = gml::Project(*corner);
    if (!projected)
        return 0;
    *origin = *projected;
    return 1;
}

int CMyObList::LoadGML_Multi(const CStringArray* paths, int zone, CDPoint* origin, double scale)
{
    const CLayerActivation* layers = LayersOf(_GetCurrentView());
    if (!layers || !paths || !HasLayersFor(*layers, paths->GetSize()) || !IsScale(scale) ||
        !PreLoadGML(paths, zone, origin))
        return 0;

    // Read before the first load, since `layers` may no longer be valid after it.
    int layer = layers->GetActive();
    for (const CString& path : *paths) {
        NameLayer(layer, LayerName(path));
        OwnedList objects;
        // Cancelling and failing end alike here: the whole list is emptied, so objects from the
        // files before this one do not stay behind.
        if (objects->LoadGML(path, zone, origin, scale) != kLoaded) {
            DeleteAll();
            return 0;
        }
        // The layer is set while the objects are still in a list of their own, so those of earlier
        // files keep theirs.
        objects->SetProperty(kPropLayer, layer++);
        objects.MoveTo(*this);
    }
    return 1;
}

int CMyObList::LoadGML(const CString& path, int zone, const CDPoint* origin, double scale)
{
    if (!origin || !IsScale(scale) || !gml::SelectZone(zone))
        return kFailed;
    gml::MapBuilder builder(*origin, scale);

    CProgressDlg progress;
    progress.Create();
    progress.ShowWindow(SW_SHOW);
    progress.SetStatus("ファイルを読み込み中...\n"_sjis + FileName(path));
    CXmlLiteFile file;
    if (!file.SetRecordAll(true).ReadXmlFile(path))
        return kFailed;

    progress.SetStatus("ファイルを変換中...\n"_sjis + FileName(path));
    if (!Convert(*file.GetNodeList(), builder, progress)) {
        DeleteAll();
        return kCancelled;
    }
    builder.Objects().MoveTo(*this);
    // Comes after the move, as the builder's objects have to be in this list to receive the scale.
    ChangeProperty(kPropScale, ScaleProperty(scale));
    return kLoaded;
}
