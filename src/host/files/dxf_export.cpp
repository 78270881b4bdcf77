/*
 * Builds a DXF database in memory and writes it to the file once it is complete. The unit and the
 * line type scale are set first, then come the layers, then the objects. Layers and objects get
 * their layer names from the same function, so an entity refers to its layer by the name in the
 * record. The tally joins objects that gave no entity with the number that the writing reports as
 * unsound.
 */
#include "host/files/dxf_export.h"

#include <algorithm>

#include "host/drawing_document.h"
#include "host/files/dxf_units.h"
#include "host/files/object_kinds.h"
#include "platform/base/file.h"
#include "platform/drawing_db/database.h"
#include "quenda2/exchange/dxf/line_data.h"

namespace host {
namespace {

constexpr int kObjectsPerProgressStep = 4096;
/// Saving the database takes about as long as filling it.
constexpr double kShareOfFilling = 0.5;

/// The name in the file; empty, which is the database's default, for a missing layer.
CString ExportNameOf(const CLayer* layer)
{
    if (!layer)
        return {};
    return layer->ExportName.IsEmpty() ? layer->Name : layer->ExportName;
}

OdDbLayer LayerRecord(const DrawingDocument& document, int index)
{
    OdDbLayer record;
    record.name = ExportNameOf(document.Layers.GetLayer(index));
    record.isOff = !document.Layers.IsVisible(index);
    record.isLocked = !document.Layers.IsEnable(index);
    if (CLineType2* lineType = document.LineTypeOfLayer(index)) {
        // A layer looks like an object that has its line type.
        LINE_DATA looks;
        // A temporary object does the conversion, so the layer gets its colour, weight and pattern
        // by the library's own rules for objects.
        CStroke().WriteDxfLayerAndLinetype(&looks, record.name, nullptr, document.Scale, lineType);
        record.colorIndex = looks.Color;
        record.lineWeight = looks.LineWeight;
        // An empty name leaves the record's default in place.
        if (!looks.LineType.IsEmpty())
            record.linetype = looks.LineType;
    }
    return record;
}

/// Leaves out the empty layers that only fill the table.
void AddLayers(const DrawingDocument& document, OdDbDatabase& database)
{
    int objects[CLayerActivation::kMaxLayers] = {};
    document.Store.StrokeList.CountStrokeEachLayer(objects);
    // The limit keeps the index within the array of counts above.
    const int count = std::min(document.Layers.GetCount(), CLayerActivation::kMaxLayers);
    for (int index = 0; index < count; ++index) {
        const OdDbLayer record = LayerRecord(document, index);
        // An empty layer is dropped only while it has its default name, which is LAYER5 for index
        // 4. One that was given another name is kept, though nothing lies on it.
        if (objects[index] > 0 || record.name != CString::Formatted("LAYER%d", index + 1))
            database.addLayer(record);
    }
}

/// Returns the objects that gave no entity.
Tally AddObjects(DrawingDocument& document, const OdDbDatabasePtr& database,
                 const Progress& progress)
{
    const ScopedDxfUnit unit(document.DxfUnit);
    const double unitsPerMetre = kMillimetresPerMetre / document.DxfUnit;
    // The origin is held in metres and the file counts in its own unit: 2.5 m becomes 2500 for a
    // unit of 1 mm, and stays 2.5 for a unit of 1000 mm.
    const CDPoint base(document.RealOrigin.x * unitsPerMetre,
                       document.RealOrigin.y * unitsPerMetre);
    Tally leftOut;
    int done = 0;
    for (CStroke* object : document.Store.StrokeList) {
        const CLayer* layer = document.Layers.GetLayer(object->GetProperty(kPropLayer));
        CLineType2* lineType = document.LineTypeOf(*object);
        // Comparing the number of entities before and after shows whether the object gave
        // anything; one object may give several.
        const std::size_t before = database->entities().size();
        object->WriteDxf(database, document.Scale, &document.PaperOrigin, &base,
                         ExportNameOf(layer), lineType ? &lineType->Pen : nullptr, lineType);
        if (database->entities().size() == before)
            ++leftOut[KindNameOf(*object)];
        if (++done % kObjectsPerProgressStep == 0)
            progress(kShareOfFilling * done / document.Store.StrokeList.GetCount());
    }
    return leftOut;
}

}  // namespace

Tally ExportDxf(DrawingDocument& document, const CString& path, const Progress& progress)
{
    const OdDbDatabasePtr database = OdDbDatabase::createObject();
    database->setINSUNITS(UnitCodeOf(document.DxfUnit));
    // The library's line-type scales are those for a drawing in metres.
    database->setLTSCALE(kMillimetresPerMetre / document.DxfUnit);
    AddLayers(document, *database.get());
    Tally leftOut = AddObjects(document, database, progress);

    // Opening with modeCreate empties an existing file, so it waits until the database is filled.
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    // The entry is made only for a count above zero, so an empty tally means that nothing was
    // reported lost.
    if (const int unsound = database->writeDxf(file); unsound > 0)
        leftOut["without a size or a finite place"] = static_cast<std::size_t>(unsound);
    file.Close();
    return leftOut;
}

}  // namespace host
