/*
 * Compares the places of DXF entities with those that ezdxf computes, above all for entities seen
 * from behind, whose own plane mirrors the x axis of the world. A Python script makes the entities
 * and prints their points and groups; JudgedLines or JudgedPolylines parses that, the groups go
 * through the readers, and the points, scaled by OnPaper, are the expected result. Further tests
 * cover block inserts, dimensions, and polylines that stand for meshes, where one entity can yield
 * several lines. Small cases without a script check hidden face edges and unusual extrusions.
 */
#include <cmath>
#include <sstream>

#include "quenda2/annotations/dimensions/linear_dimension.h"
#include "quenda2/exchange/dxf/entity_reader.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/text/text.h"
#include "support/dxf_text.h"
#include "support/ezdxf.h"
#include "support/matchers.h"
#include "support/polylines.h"
#include "support/project_files.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

/// What ezdxf wrote: each line the points it gives, and then the groups of the entity.
struct Judged {
    // The entity type as ezdxf names it, which is also the keyword for DxfText.
    std::string kind;
    Path points;
    // Codes and values joined by "|". The text is taken up to the next blank, so the scripts may
    // use only entities whose groups contain none.
    std::string groups;
};

std::vector<Judged> JudgedLines(const std::string& lines)
{
    std::vector<Judged> judged;
    std::istringstream in(lines);
    // The loop ends when no further kind can be read. The same object is used for each line, so
    // its points are set to the new count before they are filled.
    for (Judged each; in >> each.kind;) {
        int count = 0;
        in >> count;
        each.points.assign(static_cast<std::size_t>(count), {});
        for (CDPoint& p : each.points)
            in >> p.x >> p.y;
        in >> each.groups;
        judged.push_back(each);
    }
    return judged;
}

/// The points of a file unit by unit, as the library reads them: one unit is 10 mm on the paper.
Path OnPaper(Path points)
{
    // Works on the parameter's own copy, so the parsed points keep the units of the file.
    for (CDPoint& p : points)
        p = p * 10;
    return points;
}

/// Prints, for each entity that the script passes to `show`, its kind, its points in the world's
/// coordinates and its groups.
constexpr std::string_view kShow = R"(
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.math import Vec3
behind = {'extrusion': (0, 0, -1)}
def show(e, points):
    t = TagCollector(dxfversion=doc.dxfversion)
    e.export_dxf(t)
    print(e.dxftype(), len(points), *('%.12g %.12g' % (p[0], p[1]) for p in points),
          '|'.join(f'{c}|{v}' for c, v in t.tags[1:]))
)";

class ObjectPlane : public testing::Test {
protected:
    OwnedList Read(const Judged& entity)
    {
        DxfText text(entity.kind.c_str(), (entity.groups + "|0|NEXT").c_str());
        OwnedList objects = dxf::ReadEntity(&text, host.Tables(), text.keyword);
        EXPECT_EQ(text.keyword, "NEXT");
        return objects;
    }

    // Returns a reference into the list, so the list must outlive it. A temporary list lasts until
    // the end of the full expression, which is enough for a single check; the tests that look at
    // an object several times keep the list in a variable. An object of another class makes
    // dynamic_cast throw and fails the test.
    template <class Object>
    Object& Only(const OwnedList& objects)
    {
        EXPECT_EQ(objects->GetCount(), 1);
        return dynamic_cast<Object&>(*objects->GetHead());
    }

    TestHost host;
};

// Seen from behind, an arc runs clockwise: its start in the world is its end in its own plane.
TEST_F(ObjectPlane, PutsEntitiesSeenFromBehindWhereEzdxfPutsThem)
{
    // With the extrusion (0, 0, -1), a point (3, 4) of the entity's plane is (-3, 4) in the world,
    // so the scripts convert through the entity's own coordinate system. An ellipse keeps its
    // centre and axis in world coordinates, and only the sense in which it runs is reversed. The
    // order of the entities here fixes the indices used below.
    std::string script(kShow);
    script += R"(
arc = msp.add_arc((3, 4), 2, 30, 100, dxfattribs=behind)
show(arc, [arc.ocs().to_wcs(arc.dxf.center), arc.end_point, arc.start_point])
circle = msp.add_circle((3, 4), 2, dxfattribs=behind)
show(circle, [circle.ocs().to_wcs(circle.dxf.center)])
ellipse = msp.add_ellipse((3, 4), (2, 1), 0.5, 0.3, 2.0, dxfattribs=behind)
show(ellipse, [ellipse.dxf.center, ellipse.end_point, ellipse.start_point])
for kind in ('SOLID', 'TRACE'):
    corners = {'vtx0': (1, 1), 'vtx1': (4, 1), 'vtx2': (1, 3), 'vtx3': (5, 4)}
    solid = msp.new_entity(kind, {**behind, **corners})
    show(solid, solid.wcs_vertices(close=True))
polyline = msp.add_polyline2d([(1, 1), (4, 1), (4, 3)], close=True, dxfattribs=behind)
ocs = polyline.ocs()
show(polyline, [ocs.to_wcs(p) for p in [*polyline.points(), polyline[0].dxf.location]])
text = msp.add_text('AB', dxfattribs={**behind, 'insert': (3, 4), 'rotation': 30, 'height': 1})
ocs = text.ocs()
show(text, [ocs.to_wcs(text.dxf.insert), ocs.to_wcs(text.dxf.insert + Vec3.from_deg_angle(30))])
)";
    const std::vector<Judged> entities = JudgedLines(RunEzdxf(kExample, script));
    // The checks below index up to entities[6], so a missing line has to end the test here.
    ASSERT_EQ(entities.size(), 7U);

    // Kept in a variable because arc refers into the list for the next checks.
    const OwnedList arcs = Read(entities[0]);
    auto& arc = Only<CArc>(arcs);
    // The script prints the end before the start, in the order that the mirrored arc has here.
    EXPECT_THAT(Path({arc.Ori, arc.StartPt, arc.EndPt}),
                ElementsAreArray(OnPaper(entities[0].points)));
    // From 30 to 100 degrees is 70 degrees. If only the centre and ends were mirrored and the ends
    // not swapped, the arc would cover the other 290 degrees.
    EXPECT_NEAR(arc.GetLength(), 20 * ToRadians(70), 1e-9);
    EXPECT_EQ(Only<CArc>(Read(entities[1])).Ori, OnPaper(entities[1].points)[0]);

    const OwnedList ellipses = Read(entities[2]);
    auto& ellipse = Only<CEllipse>(ellipses);
    EXPECT_THAT(Path({ellipse.Ori, ellipse.GetStart(), ellipse.GetEnd()}),
                ElementsAreArray(OnPaper(entities[2].points)));

    // These three all become a closed CLine, and their last point repeats the first.
    for (const Judged& entity : {entities[3], entities[4], entities[5]}) {
        SCOPED_TRACE(entity.kind);
        EXPECT_THAT(PathOf(Only<CLine>(Read(entity))), ElementsAreArray(OnPaper(entity.points)));
    }

    // A text cannot be drawn mirror-written: it reads forwards in the place where it shows.
    const Path textPoints = OnPaper(entities[6].points);
    const OwnedList texts = Read(entities[6]);
    auto& text = Only<CText>(texts);
    // Its base line lies 0.13 of its cell above the foot of the cell, where the library anchors it.
    const CDPoint up(-std::sin(text.Angle), std::cos(text.Angle));
    EXPECT_EQ(text.Org + up * (0.13 * text.CharHeight), textPoints[0]);
    // The two points are one unit apart, 10 mm on paper, so dividing by 10 leaves a unit vector.
    const CDPoint along = (textPoints[1] - textPoints[0]) / 10;
    // A rotation of 30 degrees shows in the mirror as 150 degrees. Text that still reads forwards
    // has to run the opposite way, at -30 degrees, so both its cosine and its sine have the
    // opposite sign.
    EXPECT_NEAR(std::cos(text.Angle), -along.x, 1e-9);
    EXPECT_NEAR(std::sin(text.Angle), -along.y, 1e-9);
    // As the direction is reversed, the insertion point that was at the beginning of the text is
    // now at its end, and left alignment becomes right.
    EXPECT_EQ(text.Position & kAlignHorizontalMask, static_cast<UINT>(kAlignRight));
}

TEST_F(ObjectPlane, MirrorsAnInsertAndItsGridAsEzdxfDoes)
{
    std::string script(kShow);
    script += R"(
block = doc.blocks.new('B')
block.add_line((0, 0), (1, 0))
block.add_line((0, 0), (0, 2))
grid = {'column_count': 2, 'column_spacing': 5, 'row_count': 2, 'row_spacing': 3}
for attributes in ({'rotation': 30, 'xscale': 2}, grid):
    insert = msp.add_blockref('B', (3, 4), dxfattribs={**behind, **attributes})
    lines = [line for each in insert.multi_insert() for line in each.virtual_entities()]
    show(insert, [p for line in lines for p in (line.dxf.start, line.dxf.end)])
)";
    OwnedList blocks;
    // The same two lines as the block in the script: (0, 0) to (1, 0) and (0, 0) to (0, 2).
    DxfText definition("BLOCK", "2|B|70|0|0|LINE|11|1|0|LINE|11|0|21|2|0|ENDBLK");
    // The block must be in the list before an INSERT is read, since the insert looks for its
    // definition there by name.
    blocks.Add(std::make_unique<CBlock>())
        ->SetBlockFromDxf(&definition, host.Tables(), definition.keyword, blocks.get());

    for (const Judged& insert : JudgedLines(RunEzdxf(kExample, script))) {
        SCOPED_TRACE(insert.groups);
        DxfText text("INSERT", (insert.groups + "|0|NEXT").c_str());
        // The returned list belongs to the caller, and OwnedList takes it over.
        const OwnedList copies(
            CBlock::GetDxfInsertBlock(&text, host.Tables(), text.keyword, blocks.get()));
        const Path ends = OnPaper(insert.points);
        std::vector<Path> lines;
        // Start and end points come in pairs. Written as i + 1 < size, the test needs no
        // subtraction, which would wrap round for an empty path.
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2)
            lines.push_back({ends[i], ends[i + 1]});
        // The order of the copies is left open. The insert turned by 30 degrees gives 2 lines, and
        // the grid of 2 by 2 gives 8.
        EXPECT_THAT(PathsOf(*copies), UnorderedElementsAreArray(lines));
    }
}

// The dimension's own points are the world's; its text's middle and its direction are not.
TEST_F(ObjectPlane, TurnsTheTextAndTheDirectionOfADimensionSeenFromBehind)
{
    // Shared by both dimensions: the definition point and the measured points must not be
    // mirrored.
    const char* measured = "70|0|10|0|20|5|13|1|23|0|14|4|24|0|";
    DxfText behind("DIMENSION", CString(measured) + "11|2|21|6|50|30|210|0|220|0|230|-1|0|NEXT");
    // What the first dimension should amount to when written without an extrusion: the text's x
    // changes from 2 to -2, and the direction from 30 to 180 - 30 = 150 degrees.
    DxfText facing("DIMENSION", CString(measured) + "11|-2|21|6|50|150|0|NEXT");
    int kind = 0;
    const std::unique_ptr<CSizeObj> read(
        CSizeObj::GetSizeObjFromDxf(&behind, host.Tables(), behind.keyword, kind));
    const std::unique_ptr<CSizeObj> expected(
        CSizeObj::GetSizeObjFromDxf(&facing, host.Tables(), facing.keyword, kind));
    const auto& line = dynamic_cast<const CSizeLine&>(*read);
    const auto& facingLine = dynamic_cast<const CSizeLine&>(*expected);
    // The direction of group 50 decides where the line ends, so equal ends show that it was
    // mirrored correctly.
    EXPECT_EQ(CVect(line.SizeS, line.SizeE), CVect(facingLine.SizeS, facingLine.SizeE));
    EXPECT_EQ(line.SizeText->Org, facingLine.SizeText->Org);
}

TEST_F(ObjectPlane, ReadsOtherExtrusionsAsTheDrawingsOwn)
{
    // Only an extrusion straight to the back is mirrored. One that leans, like (0.6, 0, -0.8), is
    // not, although its z is negative, and neither is one that is no number.
    const char* const extrusions[] = {"", "210|0|220|0|230|1|", "210|0.6|220|0|230|-0.8|",
                                      "210|0|220|0|230|nan|"};
    for (const char* extrusion : extrusions) {
        SCOPED_TRACE(extrusion);
        DxfText text("CIRCLE", CString(extrusion) + "10|3|20|4|40|1|0|NEXT");
        CArc circle;
        text.ReadInto(circle, host.Tables());
        // No sign is turned: (3, 4) is simply 10 times as large on paper.
        EXPECT_EQ(circle.Ori, CDPoint(30, 40));
    }
}

/// Each line: the lines that ezdxf finds in a POLYLINE, each as its number of points and the
/// points, then the entity's groups.
std::vector<std::pair<std::vector<Path>, std::string>> JudgedPolylines(const std::string& lines)
{
    std::vector<std::pair<std::vector<Path>, std::string>> judged;
    std::istringstream in(lines);
    for (int pieces = 0; in >> pieces;) {
        // The entry is made first and filled through the references, which stay good because
        // nothing else is added to the vector meanwhile.
        auto& [paths, groups] = judged.emplace_back();
        for (int piece = 0; piece < pieces; ++piece) {
            int count = 0;
            in >> count;
            Path& path = paths.emplace_back(static_cast<std::size_t>(count));
            for (CDPoint& p : path)
                in >> p.x >> p.y;
            path = OnPaper(path);
        }
        in >> groups;
    }
    return judged;
}

TEST_F(ObjectPlane, ReadsMeshesAndFittedPolylinesAsEzdxfFindsThem)
{
    // The script makes a mesh of two faces, a grid of 3 by 4 and a fitted curve. The grid is
    // closed in its second direction, so it yields 3 closed rows of 5 points and 4 open columns of
    // 3. Of the fitted polyline only the vertices with flag 8 belong to the curve; its frame is
    // left out.
    const std::vector judged = JudgedPolylines(RunEzdxf(kExample, R"(
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.render import R12Spline
def show(e, pieces):
    t = TagCollector(dxfversion=doc.dxfversion)
    e.export_dxf(t)
    print(len(pieces), *(' '.join([str(len(p))] + ['%.12g %.12g' % (v[0], v[1]) for v in p])
                         for p in pieces),
          '|'.join(f'{c}|{v}' for c, v in t.tags[1:]))
faces = msp.add_polyface()
faces.append_face([(0, 0), (1, 0), (1, 1)])
faces.append_face([(1, 0), (2, 0), (2, 1), (1, 1)])
show(faces, [[v.dxf.location for v in face[:-1]] + [face[0].dxf.location]
             for face in faces.faces()])
mesh = msp.add_polymesh((3, 4))
mesh.close(False, True)
for m in range(3):
    for n in range(4):
        mesh.set_mesh_vertex((m, n), (n * 2, m + n * n))
at = mesh.get_mesh_vertex_cache()
show(mesh, [[at[m, n] for n in (0, 1, 2, 3, 0)] for m in range(3)] +
           [[at[m, n] for m in range(3)] for n in range(4)])
R12Spline([(0, 0), (3, 4), (6, 0), (9, 4)]).render(msp, segments=6)
fitted = msp[-1]
curve = [v.dxf.location for v in fitted.vertices if v.dxf.flags & 8]
show(fitted, [curve + curve[:1] * fitted.is_closed])
)"));
    // Guards against a script that printed less, for which the loop would pass with too few
    // checks.
    ASSERT_EQ(judged.size(), 3U);
    for (const auto& [paths, groups] : judged) {
        SCOPED_TRACE(groups);
        DxfText text("POLYLINE", (groups + "|0|NEXT").c_str());
        int result = 0;
        const OwnedList lines =
            dxf::ReadEntity(&text, host.Tables(), text.keyword, nullptr, &result);
        // The order counts here too: for the grid the rows come first, then the columns.
        EXPECT_EQ(PathsOf(*lines), paths);
        // Meshes report the same number as an ordinary POLYLINE, however many lines they yield.
        EXPECT_EQ(result, 2);
        EXPECT_EQ(text.keyword, "NEXT");
    }
}

TEST_F(ObjectPlane, LeavesOutTheEdgesOfAFaceThatAreNotShown)
{
    // The flag 192 is 128 + 64 and marks a corner of the mesh, while a face record has 128 alone.
    // The corners are numbered from 1 in the order of the file.
    const CString corners = "0|VERTEX|70|192|10|0|20|0|0|VERTEX|70|192|10|1|20|0|"
                            "0|VERTEX|70|192|10|1|20|1|0|VERTEX|70|192|10|0|20|1|";
    const struct {
        const char* name;
        const char* face;
        // A negative number hides the edge that starts at that corner. With 72 at -2 the edge from
        // corner 2 to 3 is missing, so the one line starts at corner 3 and ends at corner 2. With
        // corners 1 and 3 negative, two separate edges remain. Numbers that fit no corner,
        // including -2147483648, which an int cannot negate, leave too little for an outline.
        std::vector<Path> outlines;
    } cases[] = {
        {"all shown", "71|1|72|2|73|3|74|4", {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}}},
        {"a triangle twice", "71|1|72|2|73|3|74|3", {{{0, 0}, {10, 0}, {10, 10}, {0, 0}}}},
        {"one hidden", "71|1|72|-2|73|3|74|4", {{{10, 10}, {0, 10}, {0, 0}, {10, 0}}}},
        {"two apart", "71|-1|72|2|73|-3|74|4", {{{10, 0}, {10, 10}}, {{0, 10}, {0, 0}}}},
        {"no such corner", "71|1|72|9|73|0|74|-2147483648", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Group 70 with 64 makes the POLYLINE a mesh of faces; without it the face records would
        // be skipped as ordinary vertices.
        DxfText text("POLYLINE",
                     "70|64|" + corners + "0|VERTEX|70|128|" + c.face + "|0|SEQEND|0|NEXT");
        EXPECT_EQ(PathsOf(*dxf::ReadEntity(&text, host.Tables(), text.keyword)), c.outlines);
    }
}

TEST_F(ObjectPlane, ReadsAMeshAsOneLineOnlyThroughTheEntityReader)
{
    DxfText text("POLYLINE", "70|16|72|2|0|VERTEX|10|0|20|0|0|VERTEX|10|1|20|0|"
                             "0|VERTEX|10|0|20|1|0|VERTEX|10|1|20|1|0|SEQEND|0|NEXT");
    CLine line;
    // A CLine holds one run of points, but a grid needs several, so reading into a single line
    // fails. The vertices are consumed all the same, and the reader stops at SEQEND as it does for
    // other polylines.
    EXPECT_EQ(text.ReadInto(line, host.Tables()), -1);
    EXPECT_EQ(text.keyword, "SEQEND");
}

}  // namespace
