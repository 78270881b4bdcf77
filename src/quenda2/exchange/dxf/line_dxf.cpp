// The DXF entities that are polylines to the library.

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

#include "platform/drawing_db/database.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/entity_writer.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/exchange/dxf/object_plane.h"
#include "quenda2/exchange/dxf/polyline_entity.h"
#include "quenda2/objects/line/line.h"

namespace {

constexpr int kSubclassMarker = 100;

/// The number of vertices in each row of a polygon mesh.
constexpr int kMeshColumns = 72;
enum VertexGroup : int { kFirstCorner = 71, kCornerCount = 4 };

enum PolylineFlag : int {
    kSpacePolyline = 8,
    kPolygonMesh = 16,
    /// Each row of a polygon mesh returns to its first vertex; `dxf::kClosedFlag` closes columns.
    kRowsClosed = 32,
    kPolyfaceMesh = 64,
};

enum VertexFlag : int {
    /// A corner of the frame of a spline-fitted polyline, which lies off its curve.
    kFrameControlPoint = 16,
    kMeshVertex = 64,
    /// Alone, it makes the VERTEX a face of a polyface mesh; with `kMeshVertex`, one of its
    /// corners.
    kPolyfaceRecord = 128,
};

/// Whether the group ends the groups of a POLYLINE itself.
bool EndsPolylineHead(const dxf::GroupReader& group)
{
    return group.Code() == dxf::kKeyword ||
           (group.Code() == kSubclassMarker &&
            (group.Text() == "VERTEX" || group.Text() == "SEQEND"));
}

/// A VERTEX entity: a vertex, or a face of a polyface mesh.
struct VertexEntity {
    CDPoint at{kFarAway, kFarAway};
    int flags = 0;
    /// A face's corners, numbered from 1; negative before an edge that is not shown; 0 for none.
    std::array<int, kCornerCount> corners{};

    bool IsFace() const { return (flags & (kMeshVertex | kPolyfaceRecord)) == kPolyfaceRecord; }
    bool HasPlace() const { return at.x != kFarAway && at.y != kFarAway; }
};

/// Null when the file ends inside the entity.
std::optional<VertexEntity> ReadVertex(CStdioFile* file, CString& keyword, int scale)
{
    dxf::GroupReader group(file, keyword, scale);
    VertexEntity vertex;
    while (group.NextOfEntity()) {
        if (group.TakePoint(dxf::kFirstPoint, vertex.at))
            continue;
        if (group.Code() == dxf::kFlags)
            vertex.flags = group.Int();
        else if (group.Code() >= kFirstCorner && group.Code() < kFirstCorner + kCornerCount)
            vertex.corners[group.Code() - kFirstCorner] = group.Int();
    }
    keyword.Trim();
    if (group.AtEndOfFile())
        return std::nullopt;
    return vertex;
}

using Piece = std::vector<CDPoint>;

void Close(Piece& piece)
{
    if (!piece.empty())
        piece.push_back(piece.front());
}

/// A POLYLINE with its VERTEX entities, as the file gives them.
struct PolylineEntity {
    int flags = 0;
    int meshColumns = 0;
    dxf::ObjectPlane plane;
    std::vector<CDPoint> vertices;
    std::vector<VertexEntity> faces;

    /// The lines that show it. Those of a mesh have two vertices or more.
    std::vector<Piece> Pieces() &&
    {
        if ((flags & (kPolyfaceMesh | kPolygonMesh)) == 0)
            return {std::move(*this).Outline()};
        std::vector<Piece> pieces = flags & kPolyfaceMesh ? FaceOutlines() : RowsAndColumns();
        std::erase_if(pieces, [](const Piece& piece) { return piece.size() < 2; });
        return pieces;
    }

private:
    Piece Outline() &&
    {
        // Only a flat polyline has its vertices in its own plane; those in space are the world's.
        Piece outline = std::move(vertices);
        if ((flags & kSpacePolyline) == 0) {
            for (CDPoint& vertex : outline)
                vertex = plane.ToWorld(vertex);
        }
        if (flags & dxf::kClosedFlag)
            Close(outline);
        return outline;
    }

    /// A face's outline runs through its corners in turn. An edge that is not shown parts it.
    std::vector<Piece> FaceOutlines() const
    {
        std::vector<Piece> outlines;
        for (const VertexEntity& face : faces) {
            std::vector<std::pair<CDPoint, bool>> corners;  // with whether the edge on is shown
            for (const int number : face.corners) {
                const long long index = std::llabs(number);
                if (index < 1 || index > static_cast<long long>(vertices.size()))
                    continue;
                const CDPoint& corner = vertices[static_cast<std::size_t>(index - 1)];
                if (corners.empty() || corner != corners.back().first)
                    corners.emplace_back(corner, number > 0);
                else
                    corners.back().second = number > 0;
            }
            if (corners.size() > 1 && corners.front().first == corners.back().first)
                corners.pop_back();
            if (corners.size() < 2)
                continue;
            // Start after an edge that is not shown, so that each shown run is one piece.
            const auto hidden =
                std::ranges::find(corners, false, &std::pair<CDPoint, bool>::second);
            const bool isWhole = hidden == corners.end();
            if (!isWhole)
                std::rotate(corners.begin(), hidden + 1, corners.end());
            Piece piece;
            for (const auto& [corner, isShown] : corners) {
                piece.push_back(corner);
                if (!isShown)
                    outlines.push_back(std::exchange(piece, {}));
            }
            if (isWhole)
                Close(piece);
            outlines.push_back(std::move(piece));
        }
        return outlines;
    }

    /// Rows of `meshColumns` vertices; a count that the vertices do not bear out makes one row.
    std::vector<Piece> RowsAndColumns() const
    {
        const std::size_t count = vertices.size();
        const std::size_t columns =
            meshColumns >= 1 && static_cast<std::size_t>(meshColumns) <= count
                ? static_cast<std::size_t>(meshColumns)
                : std::max<std::size_t>(count, 1);
        std::vector<Piece> lines;
        for (std::size_t first = 0; first < count; first += columns) {
            Piece& row = lines.emplace_back(
                vertices.begin() + static_cast<std::ptrdiff_t>(first),
                vertices.begin() + static_cast<std::ptrdiff_t>(std::min(first + columns, count)));
            if (flags & kRowsClosed)
                Close(row);
        }
        for (std::size_t column = 0; column < columns && count > columns; ++column) {
            Piece& line = lines.emplace_back();
            for (std::size_t at = column; at < count; at += columns)
                line.push_back(vertices[at]);
            if (flags & dxf::kClosedFlag)
                Close(line);
        }
        return lines;
    }
};

/// Reads the POLYLINE's own groups into `attributes`, and then its VERTEX entities.
PolylineEntity ReadPolylineEntity(CStdioFile* file, CString& keyword,
                                  dxf::EntityAttributes& attributes, int scale)
{
    PolylineEntity polyline;
    dxf::GroupReader group(file, keyword);
    while (group.Next() && !EndsPolylineHead(group)) {
        if (group.Code() == dxf::kFlags)
            polyline.flags = group.Int();
        else if (group.Code() == kMeshColumns)
            polyline.meshColumns = group.Int();
        else if (!polyline.plane.Take(group))
            attributes.Take(group);
    }
    // Any other keyword ends the vertices, so a missing SEQEND costs nothing.
    std::vector<CDPoint> frame;
    while (keyword == "VERTEX") {
        const std::optional<VertexEntity> vertex = ReadVertex(file, keyword, scale);
        if (!vertex)
            break;
        if (vertex->IsFace())
            polyline.faces.push_back(*vertex);
        else if (vertex->HasPlace())
            (vertex->flags & kFrameControlPoint ? frame : polyline.vertices).push_back(vertex->at);
    }
    // A fitted polyline is drawn through the vertices on its curve. Should a file hold only the
    // frame, the frame is all there is to show.
    if (polyline.vertices.empty())
        polyline.vertices = std::move(frame);
    return polyline;
}

}  // namespace

OwnedList dxf::ReadPolyline(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                            const CStroke& model)
{
    CLine head(&model);
    EntityAttributes attributes(head, tables);
    OwnedList lines;
    for (const Piece& piece :
         ReadPolylineEntity(file, keyword, attributes, head.GetScale()).Pieces()) {
        if (piece.size() >= 2)
            lines.Add(LineThrough(piece, head))
                ->SetLineType(tables, attributes.MakeLineType().release());
    }
    return lines;
}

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
        if (!group.TakePoint(dxf::kFirstPoint, start) && !group.TakePoint(dxf::kSecondPoint, end))
            attributes.Take(group);
    }
    AddPoints({start, end});
    return attributes.MakeLineType().release();
}

CLineType2* CLine::SetDxfPolyline(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    dxf::EntityAttributes attributes(*this, tables);
    const std::vector<Piece> pieces = ReadPolylineEntity(file, keyword, attributes, Scale).Pieces();
    // A mesh is not one line: `dxf::ReadPolyline` hands out its lines.
    if (pieces.size() == 1)
        AddPoints(pieces.front());
    return attributes.MakeLineType().release();
}

void CLine::SetDxfVertex(CStdioFile* file, dxfLTypes* /*tables*/, CString& keyword)
{
    const std::optional<VertexEntity> vertex = ReadVertex(file, keyword, Scale);
    if (vertex && !vertex->IsFace() && vertex->HasPlace())
        AddPt(vertex->at);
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
    dxf::ObjectPlane plane;
    CDPoint first;
    CDPoint second;
    CDPoint third;
    CDPoint fourth;
    while (group.NextOfEntity()) {
        if (!group.TakePoint(dxf::kFirstPoint, first) &&
            !group.TakePoint(dxf::kSecondPoint, second) &&
            !group.TakePoint(dxf::kThirdPoint, third) &&
            !group.TakePoint(dxf::kFourthPoint, fourth) && !plane.Take(group))
            attributes.Take(group);
    }
    // The corners come in the order of a Z, and a triangle repeats its last.
    AddPoints({first, second, fourth});
    if (!ExactlyEqual(third, fourth))
        AddPt(third);
    AddPt(first);
    plane.ToWorld(*this);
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
