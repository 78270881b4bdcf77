/*
 * Chooses the entities of a drawing that can be written as DXF and then writes them. Constructing
 * DxfEntities filters the entities, measures their extent, counts their records and registers
 * their layers and line types in the shared DxfTables. Write comes later, once those tables are in
 * the file, and sends each kept entity through EntityWriter. Both passes go through Visit, which
 * picks the overload for the entity's own class.
 */
#include "platform/drawing_db/private/dxf_entities.h"

#include <array>
#include <span>

#include "platform/drawing_db/private/dxf_values.h"

namespace {

using Handle = DxfOutput::Handle;

/// Calls `action` with the entity as its own class.
template <class Action>
void Visit(const OdDbEntity* entity, Action action)
{
    // An entity of any other class reaches no action, so the constructor does not keep it and it
    // counts as left out.
    if (const auto* polyline = dynamic_cast<const OdDbPolyline*>(entity))
        action(*polyline);
    else if (const auto* text = dynamic_cast<const OdDbText*>(entity))
        action(*text);
    else if (const auto* arc = dynamic_cast<const OdDbArc*>(entity))
        action(*arc);
    else if (const auto* circle = dynamic_cast<const OdDbCircle*>(entity))
        action(*circle);
}

const std::vector<OdGePoint2d>& Outline(const OdDbPolyline& polyline)
{
    return polyline.vertices();
}

std::array<OdGePoint2d, 2> Outline(const OdDbRoundEntity& round)
{
    // Takes the box of the whole circle, for an arc too, so an arc's box can be larger than the
    // arc. Centre (10, 5) with radius 2 gives (8, 3) and (12, 7).
    const OdGePoint3d centre = round.center();
    const double radius = round.radius();
    return {{{centre.x - radius, centre.y - radius}, {centre.x + radius, centre.y + radius}}};
}

std::array<OdGePoint2d, 1> Outline(const OdDbText& text)
{
    // Only the insertion point counts towards the extent; the width and height of the text do not.
    return {{{text.position().x, text.position().y}}};
}

bool IsFinite(const OdGePoint3d& point)
{
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

bool IsFinite(std::span<const OdGePoint2d> points)
{
    return std::ranges::all_of(
        points, [](const OdGePoint2d& p) { return IsFinite(OdGePoint3d(p.x, p.y)); });
}

bool IsAligned(const OdDbText& text)
{
    // Left and baseline together mean that the position alone places the text. In any other mode
    // the alignment point is needed as well, and is both checked and written.
    return text.horizontalMode() != OdDb::kTextLeft || text.verticalMode() != OdDb::kTextBase;
}

bool HasShape(const OdDbPolyline& polyline)
{
    return polyline.numVerts() >= 2;
}

bool HasShape(const OdDbCircle& circle)
{
    // An infinite radius passes here, but it makes the outline infinite, and the constructor
    // rejects the circle for that. A NaN radius fails the comparison.
    return IsFinite(circle.center()) && circle.radius() > 0;
}

bool HasShape(const OdDbArc& arc)
{
    return IsFinite(arc.center()) && arc.radius() > 0 &&
           std::isfinite(arc.endAngle() - arc.startAngle());
}

bool HasShape(const OdDbText& text)
{
    return !text.textString().IsEmpty() && IsFinite(text.position()) &&
           (!IsAligned(text) || IsFinite(text.alignmentPoint()));
}

// Writes one entity per call, as the action for Visit. It holds just two references and a handle,
// so the copy that Visit takes for each entity costs little.
class EntityWriter {
public:
    EntityWriter(DxfOutput& out, DxfTables& tables, Handle modelSpace)
        : out_(out), tables_(tables), modelSpace_(modelSpace)
    {}

    void operator()(const OdDbPolyline& polyline) const
    {
        // The polyline belongs to the model space, while its vertices and end mark name the
        // polyline itself as their owner.
        const Handle handle = Begin("POLYLINE", polyline);
        out_.Subclass("AcDb2dPolyline");
        out_.Integer(66, 1);  // vertices follow
        out_.Point(10, OdGePoint3d());
        out_.Integer(70, 0);  // open

        // Looked up once, since each vertex and the end mark repeat it.
        const std::string_view layer = tables_.Layer(polyline.layer());
        for (const OdGePoint2d& vertex : polyline.vertices()) {
            BeginOnLayer("VERTEX", handle, layer);
            out_.Subclass("AcDbVertex");
            out_.Subclass("AcDb2dVertex");
            out_.Point(10, OdGePoint3d(vertex.x, vertex.y));
        }
        // Ends the run of vertices that group 66 announced; a reader would otherwise take the next
        // entity for part of the polyline.
        BeginOnLayer("SEQEND", handle, layer);
    }

    void operator()(const OdDbCircle& circle) const { BeginRound("CIRCLE", circle); }

    void operator()(const OdDbArc& arc) const
    {
        // Reduced to one turn, the angles of a closed arc would be those of an empty one.
        const bool isClosed = arc.endAngle() - arc.startAngle() >= 2 * std::numbers::pi;
        BeginRound("ARC", arc);
        out_.Subclass("AcDbArc");
        // An arc from 0 to 2π is written as 0 to 360. If the end lies below the start, the
        // difference is negative and the arc counts as open.
        out_.Real(50, isClosed ? 0 : LegalDegrees(arc.startAngle()));
        out_.Real(51, isClosed ? 360 : LegalDegrees(arc.endAngle()));
    }

    void operator()(const OdDbText& text) const
    {
        Begin("TEXT", text);
        out_.Subclass("AcDbText");
        out_.Point(10, text.position());
        out_.Real(40, PositiveOr(text.height(), 1));
        out_.Text(1, text.textString().View());
        out_.Real(50, LegalDegrees(text.rotation()));
        out_.Real(41, LegalWidthFactor(text.widthFactor()));
        out_.Real(51, LegalSlant(text.oblique()));
        out_.Word(7, tables_.TextStyle(text.textStyle()));
        out_.Integer(72, text.horizontalMode());
        if (IsAligned(text))
            out_.Point(11, text.alignmentPoint());
        // DXF splits a text over two parts with the same subclass name, and the vertical mode
        // belongs to the second.
        out_.Subclass("AcDbText");
        out_.Integer(73, text.verticalMode());
    }

private:
    Handle BeginOnLayer(std::string_view type, Handle owner, std::string_view layer) const
    {
        const Handle handle = out_.BeginRecord(type, owner);
        out_.Subclass("AcDbEntity");
        out_.Word(8, layer);
        return handle;
    }

    /// Leaves out each attribute that has its default.
    Handle Begin(std::string_view type, const OdDbEntity& entity) const
    {
        // The constructor has already registered this layer and line type, so these lookups find
        // names that the tables section contains.
        const Handle handle = BeginOnLayer(type, modelSpace_, tables_.Layer(entity.layer()));
        if (const auto name = tables_.Linetype(entity.linetype()); name != DxfTables::kByLayer)
            out_.Word(6, name);
        // Colour 0 is written, as it stands for the colour of the block. Without group 62 the
        // reader takes the colour of the layer.
        if (entity.colorIndex() >= 0 && entity.colorIndex() < OdDb::kColorByLayer)
            out_.Integer(62, entity.colorIndex());
        if (entity.lineWeight() >= 0)
            out_.Integer(370, StandardLineWeight(entity.lineWeight()));
        if (const double scale = PositiveOr(entity.linetypeScale(), 1); scale != 1)
            out_.Real(48, scale);
        return handle;
    }

    void BeginRound(std::string_view type, const OdDbRoundEntity& round) const
    {
        // A DXF arc is a circle with angles added, so both types share this part and the arc
        // continues with its own subclass.
        Begin(type, round);
        out_.Subclass("AcDbCircle");
        out_.Point(10, round.center());
        out_.Real(40, round.radius());
    }

    DxfOutput& out_;
    DxfTables& tables_;
    Handle modelSpace_;
};

/// A polyline is followed by its vertices and an end mark.
std::size_t RecordsOf(const OdDbEntity& entity)
{
    const auto* polyline = dynamic_cast<const OdDbPolyline*>(&entity);
    // Must match what EntityWriter emits, because the handle seed is built from it: 3 vertices
    // make 5 records, namely POLYLINE, three VERTEX and SEQEND.
    return polyline ? polyline->vertices().size() + 2 : 1;
}

}  // namespace

DxfEntities::DxfEntities(const OdDbDatabase& database, DxfTables& tables) : tables_(tables)
{
    for (const OdDbEntityPtr& candidate : database.entities()) {
        Visit(candidate, [this](const auto& entity) {
            // The reference binds to the polyline's own vertices without a copy, and keeps the
            // temporary array of the other classes alive until the lambda ends.
            const auto& outline = Outline(entity);
            if (!HasShape(entity) || !IsFinite(outline))
                return;
            // A plain pointer into the database, which must therefore stay alive and unchanged
            // until Write is done.
            entities_.push_back(&entity);
            recordCount_ += RecordsOf(entity);
            for (const OdGePoint2d& point : outline)
                extent_.Include(point);
            // The results are not needed here; the calls make the tables list these names.
            // Registered only during Write, a new layer would come after the tables had been
            // written.
            tables_.Layer(entity.layer());
            tables_.Linetype(entity.linetype());
        });
    }
}

void DxfEntities::Write(DxfOutput& out, Handle modelSpace) const
{
    const EntityWriter writer(out, tables_, modelSpace);
    for (const OdDbEntity* entity : entities_)
        Visit(entity, writer);
}
