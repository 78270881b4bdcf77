// The DXF entities that are polylines to the library.

#include "platform/drawing_db/database.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/entity_writer.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/objects/line/line.h"

namespace {

constexpr int kSubclassMarker = 100;

/// Whether the group ends the groups of a POLYLINE itself.
bool EndsPolylineHead(const dxf::GroupReader& group)
{
    return group.Code() == dxf::kKeyword ||
           (group.Code() == kSubclassMarker &&
            (group.Text() == "VERTEX" || group.Text() == "SEQEND"));
}

}  // namespace

int CLine::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    struct Reader {
        const char* keyword;
        CLineType2* (CLine::*read)(CStdioFile*, dxfLTypes*, CString&);
        int result;
    };
    static constexpr Reader kReaders[] = {
        {"LINE", &CLine::SetDxfLine, 1},   {"POLYLINE", &CLine::SetDxfPolyline, 2},
        {"MLINE", &CLine::SetDxfMline, 3}, {"SOLID", &CLine::SetDxfSolid, 4},
        {"TRACE", &CLine::SetDxfTrace, 5},
    };

    for (const Reader& reader : kReaders) {
        if (keyword != reader.keyword)
            continue;
        std::unique_ptr<CLineType2> lineType((this->*reader.read)(file, tables, keyword));
        if (GetSize() < 2)
            return -1;
        SetLineType(tables, lineType.release());
        return reader.result;
    }
    return -1;
}

CLineType2* CLine::SetDxfLine(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    dxf::GroupReader group(file, keyword, Scale);
    dxf::EntityAttributes attributes(*this, tables);
    CDPoint start;
    CDPoint end;
    while (group.NextOfEntity()) {
        if (!group.TakePoint(dxf::kFirstPoint, start) && !group.TakePoint(dxf::kSecondPoint, end) &&
            !attributes.Take(group))
            attributes.TakeWeight(group);
    }
    AddPoints({start, end});
    return attributes.MakeLineType().release();
}

CLineType2* CLine::SetDxfPolyline(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    dxf::GroupReader group(file, keyword);
    dxf::EntityAttributes attributes(*this, tables);
    bool isClosed = false;
    while (group.Next() && !EndsPolylineHead(group)) {
        if (group.Code() == dxf::kFlags)
            isClosed = (group.Int() & dxf::kClosedFlag) != 0;
        else
            attributes.Take(group);
    }
    // Any other keyword ends the vertices, so a missing SEQEND costs nothing.
    while (keyword == "VERTEX")
        SetDxfVertex(file, tables, keyword);
    if (isClosed && GetSize() > 0)
        AddPt(*GetFirstPoint());
    return attributes.MakeLineType().release();
}

void CLine::SetDxfVertex(CStdioFile* file, dxfLTypes* /*tables*/, CString& keyword)
{
    dxf::GroupReader group(file, keyword, Scale);
    CDPoint vertex(kFarAway, kFarAway);
    while (group.NextOfEntity())
        group.TakePoint(dxf::kFirstPoint, vertex);
    keyword.Trim();
    if (!group.AtEndOfFile() && vertex.x != kFarAway && vertex.y != kFarAway)
        AddPt(vertex);
}

CLineType2* CLine::SetDxfMline(CStdioFile* file, dxfLTypes* /*tables*/, CString& keyword)
{
    dxf::GroupReader(file, keyword).Next();
    return nullptr;
}

CLineType2* CLine::SetDxfSolid(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    dxf::GroupReader group(file, keyword, Scale);
    dxf::EntityAttributes attributes(*this, tables);
    CDPoint first;
    CDPoint second;
    CDPoint third;
    CDPoint fourth;
    while (group.NextOfEntity()) {
        if (!group.TakePoint(dxf::kFirstPoint, first) &&
            !group.TakePoint(dxf::kSecondPoint, second) &&
            !group.TakePoint(dxf::kThirdPoint, third) &&
            !group.TakePoint(dxf::kFourthPoint, fourth))
            attributes.Take(group);
    }
    // The corners come in the order of a Z, and a triangle repeats its last.
    AddPoints({first, second, fourth});
    if (!ExactlyEqual(third, fourth))
        AddPt(third);
    return attributes.MakeLineType().release();
}

CLineType2* CLine::SetDxfTrace(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    return SetDxfSolid(file, tables, keyword);
}

void CLine::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                     const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    if (GetSize() < 2)
        return;
    const dxf::EntityWriter writer(*this, database, scale, origin, base, layer, pen, lineType);
    const auto polyline = writer.Append<OdDbPolyline>();
    polyline->reserveVerts(static_cast<unsigned>(GetSize()));
    for (const CDPoint* vertex : Points)
        polyline->addVertexAt(polyline->numVerts(), writer.Point<OdGePoint2d>(*vertex));
}
