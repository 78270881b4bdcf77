/*
 * Turns one DXF entity into library objects, choosing a reader by looking the keyword up in a
 * table. The chosen function takes its objects from the entity's groups and returns them as a
 * list; an unlisted entity is skipped. The functions work on one `Entity`, whose `keyword` is
 * overwritten as groups are read and ends up naming the next entity. Meanwhile the tables point at
 * a local record of looks, which decides at the end whether the objects are kept.
 */
#include "quenda2/exchange/dxf/entity_reader.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/base/scoped_value.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/polyline_entity.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/curve/closed_spline.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/text/text.h"

namespace dxf {
namespace {

// What `CLine::SetFromDxf` returns for a POLYLINE.
enum PolylineResult : int { kRefused = -1, kReadPolyline = 2 };

/// An entity whose keyword has just been read.
struct Entity {
    CStdioFile* file;
    dxfLTypes* tables;
    CString& keyword;
    const CStroke* block;
    /// What the object's reader returned.
    int& result;

    int ReadInto(CStroke& object) const
    {
        // The block's properties go in before the read, so that whatever the groups set comes on
        // top of them.
        if (block)
            object.SetProperty(block);
        return result = object.SetFromDxf(file, tables, keyword);
    }

    void Skip() const { GroupReader(file, keyword).SkipEntity(); }
};

template <class Object>
std::unique_ptr<CStroke> ReadAs(const Entity& entity)
{
    auto object = std::make_unique<Object>();
    if (entity.ReadInto(*object) < 0)
        return nullptr;
    return object;
}

OwnedList ReadPolyline(const Entity& entity)
{
    CLine model;
    if (entity.block)
        model.SetProperty(entity.block);
    OwnedList lines = dxf::ReadPolyline(entity.file, entity.tables, entity.keyword, model);
    // A mesh gives several lines, so `ReadInto` does not serve here and the result is set by hand.
    entity.result = lines->IsEmpty() ? kRefused : kReadPolyline;
    // SEQEND is an entity of its own. Its groups are passed over here, or the caller would take it
    // for the next entity.
    if (entity.keyword == "SEQEND")
        entity.Skip();
    return lines;
}

std::unique_ptr<CStroke> ReadSpline(const Entity& entity)
{
    auto spline = std::make_unique<CSpline>();
    const int result = entity.ReadInto(*spline);
    if (result < 0)
        return nullptr;
    // The closed spline is built from the open one, which the assignment deletes only afterwards.
    if (result == kDxfClosedSpline)
        spline = std::make_unique<CClosedSpline>(spline.get());
    spline->SetLocusArray(&kOrigin, 1);
    return spline;
}

std::unique_ptr<CStroke> ReadText(const Entity& entity)
{
    auto text = std::make_unique<CText>();
    if (entity.block) {
        text->FontName = CSizeObj::defTextFont;
        text->CharSet = CSizeObj::defTextCharset;
    }
    if (entity.ReadInto(*text) < 0)
        return nullptr;
    return text;
}

std::unique_ptr<CStroke> ReadDimension(const Entity& entity)
{
    return std::unique_ptr<CStroke>(
        CSizeObj::GetSizeObjFromDxf(entity.file, entity.tables, entity.keyword, entity.result));
}

/// The one object that `read` makes, if any.
template <std::unique_ptr<CStroke> (*read)(const Entity&)>
OwnedList One(const Entity& entity)
{
    OwnedList objects;
    objects.Add(read(entity));
    return objects;
}

// `One` wraps a reader of a single object, so that it fits the same signature as `ReadPolyline`.
struct Reader {
    std::string_view keyword;
    OwnedList (*read)(const Entity&);
};

// MLINE is not here: its reader keeps nothing, and stops inside the entity.
constexpr Reader kReaders[] = {
    {"LINE", One<ReadAs<CLine>>},
    {"POLYLINE", ReadPolyline},
    {"SOLID", One<ReadAs<CLine>>},
    {"TRACE", One<ReadAs<CLine>>},
    {"CIRCLE", One<ReadAs<CArc>>},
    {"ARC", One<ReadAs<CArc>>},
    {"ELLIPSE", One<ReadAs<CEllipse>>},
    {"SPLINE", One<ReadSpline>},
    {"TEXT", One<ReadText>},
    {"MTEXT", One<ReadText>},
    {"DIMENSION", One<ReadDimension>},
    {"LEADER", One<ReadAs<CPulloutLine>>},
};

}  // namespace

OwnedList ReadEntity(CStdioFile* file, dxfLTypes* tables, CString& keyword, const CStroke* block,
                     int* result, DxfLooks* looks)
{
    int unwanted = 0;
    const Entity entity = {file, tables, keyword, block, result ? *result : unwanted};
    entity.result = 0;
    // Declared before `listening`, so that it outlives the time in which the tables point at it.
    DxfLooks said = looks ? *looks : DxfLooks();
    std::optional<ScopedValue<DxfLooks*>> listening;
    if (tables)
        listening.emplace(tables->Looks, &said);

    OwnedList objects;
    // The whole name must match: LWPOLYLINE does not find POLYLINE, and is skipped with a result
    // of 0.
    const auto reader = std::ranges::find(kReaders, keyword.View(), &Reader::keyword);
    if (reader != std::end(kReaders))
        objects = reader->read(entity);
    else
        entity.Skip();
    if (looks)
        *looks = said;
    // Tested only after the read, so that an invisible entity is still consumed and its looks
    // still reach the caller.
    if (said.isInvisible)
        return {};
    return objects;
}

}  // namespace dxf
