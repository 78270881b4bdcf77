/*
 * Tests CLine in both directions: reading LINE, POLYLINE, SOLID and TRACE from groups, and writing
 * a polyline to a drawing database. ReadInto returns a positive number for the kind of entity or
 * -1 when no usable line results, and leaves text.keyword where reading stopped. Line types and
 * layers go through the tables of the host, which the reads in a test share, so a later read can
 * find what an earlier one added. The test of ReadEntity shows the difference from CLine alone: it
 * consumes an entity to its very end.
 */
#include <utility>
#include <vector>

#include "platform/drawing_db/database.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/exchange/dxf/entity_reader.h"
#include "quenda2/objects/line/line.h"
#include "support/dxf_text.h"
#include "support/matchers.h"
#include "support/test_host.h"

namespace {

using Places = std::vector<std::pair<double, double>>;

// Copies the coordinates into plain pairs, so that a whole line can be compared with a list at
// once.
Places PlacesOf(const CLine& line)
{
    Places places;
    for (const CDPoint* vertex : line.Vertices())
        places.emplace_back(vertex->x, vertex->y);
    return places;
}

class LineDxf : public testing::Test {
protected:
    /// The line type of the entity; null for by layer.
    const CLineType2* LineTypeRead(const char* entity, const CString& groups)
    {
        CLine line;
        // Any positive result will do here. The line is gone after the call, but its line type
        // lives in the host's table, so the pointer stays good for the test.
        EXPECT_GT(DxfText(entity, groups).ReadInto(line, host.Tables()), 0);
        return host.LineTypes().At(line.GetLineType());
    }

    TestHost host;
};

// A unit of the file is 1000 mm at 1:100, so 10 mm on paper.
TEST_F(LineDxf, ReadsTheVerticesOfEachEntityAndStopsAtTheNext)
{
    // It ends without a closing keyword. Used alone it is a file cut off inside the third vertex,
    // and that vertex is dropped.
    const CString three = "0|VERTEX|10|0|20|0|0|VERTEX|10|1|20|0|0|VERTEX|10|1|20|2|";
    // CLine stops at SEQEND itself and leaves the group after it unread.
    const CString triangle = three + "0|SEQEND|8|0";
    const CString corners = "10|0|20|0|11|1|21|0|12|0|22|1|";
    const Places open = {{0, 0}, {10, 0}, {10, 20}};
    // Bit 1 of group 70 closes the line by repeating the first vertex at the end. In 129, which is
    // 128 + 1, the bit counts; in 128 alone it is absent.
    const Places closed = {{0, 0}, {10, 0}, {10, 20}, {0, 0}};
    // A SOLID names its corners in zigzag order: (0, 0), (1, 0), (0, 1), (1, 1). The outline has
    // to swap the last two, or it would cross itself. When the fourth corner equals the third, one
    // of them is dropped and a triangle remains.
    const Places square = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
    const struct {
        const char* name;
        const char* entity;
        CString groups;
        // 1 for LINE, 2 for POLYLINE, 4 for SOLID, 5 for TRACE, and -1 when there is no usable
        // line. One lone vertex also gives -1, although it stays in the object.
        int result;
        // In millimetres on paper. Vertices of the frame, flagged 16, count only when the polyline
        // has no others. An extrusion with z = -1 turns the sign of x, except for a polyline in
        // space, flagged 8, whose points are already the world's.
        Places places;
        // The keyword when reading stops, empty if the data ran out. A value is a keyword only
        // after group code 0, so a layer named SEQEND ends nothing.
        const char* next;
    } cases[] = {
        {"line", "LINE", " 10|1.5| 20|2|30|9|11|-3|21|4e1|0|ARC", 1, {{15, 20}, {-30, 400}}, "ARC"},
        {"no numbers", "LINE", "10|abc|11|nan|21|1|0|ARC", 1, {{0, 0}, {0, 10}}, "ARC"},
        {"embedded object",
         "LINE",
         "11|1|101|Embedded Object|11|7|0|ARC",
         1,
         {{0, 0}, {10, 0}},
         "ARC"},
        {"cut off", "LINE", "10|1|8|LINE|20", 1, {{10, 0}, {0, 0}}, ""},
        {"open", "POLYLINE", "10|7|20|7|70|128|" + triangle, 2, open, "SEQEND"},
        {"closed", "POLYLINE", "100|AcDb2dPolyline|70|1|" + triangle, 2, closed, "SEQEND"},
        {"closed among other flags", "POLYLINE", "70|129|" + triangle, 2, closed, "SEQEND"},
        {"vertex without y", "POLYLINE", "0|VERTEX|10|5|" + triangle, 2, open, "SEQEND"},
        {"layer named SEQEND", "POLYLINE", "0|VERTEX|8|SEQEND|" + triangle, 2, open, "SEQEND"},
        {"no SEQEND", "POLYLINE", "70|1|" + three + "0|LINE", 2, closed, "LINE"},
        {"seen from behind",
         "POLYLINE",
         "210|0|220|0|230|-1|" + triangle,
         2,
         {{0, 0}, {-10, 0}, {-10, 20}},
         "SEQEND"},
        {"in space, in the world's coordinates", "POLYLINE", "70|8|230|-1|" + triangle, 2, open,
         "SEQEND"},
        {"frame and fitted vertices",
         "POLYLINE",
         "70|4|0|VERTEX|70|16|10|5|20|5|0|VERTEX|70|8|10|1|20|0|0|VERTEX|70|16|10|6|20|6|" + three +
             "0|SEQEND",
         2,
         {{10, 0}, {0, 0}, {10, 0}, {10, 20}},
         "SEQEND"},
        {"only a frame",
         "POLYLINE",
         "70|4|0|VERTEX|70|16|10|5|20|5|0|VERTEX|70|16|10|6|20|6|0|SEQEND",
         2,
         {{50, 50}, {60, 60}},
         "SEQEND"},
        {"face record", "POLYLINE", "0|VERTEX|70|128|10|9|20|9|71|1|72|2|73|3|" + triangle, 2, open,
         "SEQEND"},
        {"cut off in a vertex", "POLYLINE", three, 2, {{0, 0}, {10, 0}}, ""},
        {"one vertex", "POLYLINE", "0|VERTEX|10|1|20|1|0|SEQEND", -1, {{10, 10}}, "SEQEND"},
        {"no vertex", "POLYLINE", "70|1|0|SEQEND", -1, {}, "SEQEND"},
        {"solid", "SOLID", corners + "13|1|23|1|0|EOF", 4, square, "EOF"},
        {"trace", "TRACE", corners + "13|1|23|1|0|EOF", 5, square, "EOF"},
        {"triangle",
         "SOLID",
         corners + "13|0|23|1|0|EOF",
         4,
         {{0, 0}, {10, 0}, {0, 10}, {0, 0}},
         "EOF"},
        {"multiline", "MLINE", "5|2F|10|1|0|EOF", -1, {}, "2F"},
        {"another entity", "line", "10|1|0|EOF", -1, {}, "line"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DxfText text(c.entity, c.groups);
        CLine line;
        EXPECT_EQ(text.ReadInto(line, host.Tables()), c.result);
        EXPECT_EQ(PlacesOf(line), c.places);
        EXPECT_EQ(text.keyword, c.next);
    }
}

TEST_F(LineDxf, GoesByLayerWithoutAPatternOrAColour)
{
    // A weight alone does not make a line type; only a pattern or a colour does.
    EXPECT_EQ(LineTypeRead("LINE", "8|LAYER2|370|50|0|EOF"), nullptr);
    EXPECT_EQ(LineTypeRead("SOLID", "0|EOF"), nullptr);
}

TEST_F(LineDxf, MakesALineTypeOfPatternColourAndWeight)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kGreen = RGB(0, 255, 0);
    host.Layers().GetLayer(1)->SetDependLinetypeId(TestHost::kRed);
    const struct {
        const char* name;
        const char* entity;
        const char* groups;
        int style, widthIndex;
        // Colour for the reversed display. Black turns to white there, while other colours stay
        // the same. Colour 7 is read as black, whatever the colour of the layer.
        COLORREF colour, reverse;
    } cases[] = {
        {"all three", "LINE", "6|DOT|62|3|370|50|0|EOF", kStyleDotted, 5, kGreen, kGreen},
        {"white is ink", "LINE", "8|LAYER2|62|7|0|EOF", kStyleSolid, 1, kBlack, kWhite},
        {"layer's colour", "LINE", "8|LAYER2|6|HIDDEN|0|EOF", kStyleDashed, 1, kRed, kRed},
        {"black layer", "LINE", "8|LAYER1|6|DOT|0|EOF", kStyleDotted, 1, kBlack, kWhite},
        {"a SOLID's weight", "SOLID", "8|LAYER2|6|DIVIDE|370|50|0|EOF", kStyleDashDotDot, 5, kRed,
         kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CLineType2* type = LineTypeRead(c.entity, c.groups);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(std::tie(type->Type, type->WidthIndex, type->Color, type->RevColor),
                  std::tie(c.style, c.widthIndex, c.colour, c.reverse));
    }
}

TEST_F(LineDxf, NamesNewLineTypesAfterTheLayerAndSharesEqualOnes)
{
    // The first new line type bears the layer's name, and later ones add a number from 0. In the
    // third read the colour comes before the layer, so the name can be settled only when all
    // groups are in.
    EXPECT_EQ(LineTypeRead("LINE", "8|LAYER3|62|2|0|EOF")->Name, "レイヤ3"_sjis);
    EXPECT_EQ(LineTypeRead("LINE", "8|LAYER3|62|3|0|EOF")->Name, "レイヤ3  0"_sjis);
    EXPECT_EQ(LineTypeRead("LINE", "62|4|8|LAYER3|0|EOF")->Name, "レイヤ3  1"_sjis);
    // Solid red is in the table already, so the existing entry is shared, and the three reads
    // before it account for all the growth.
    EXPECT_EQ(LineTypeRead("LINE", "8|LAYER3|62|1|0|EOF"), host.LineTypes().At(TestHost::kRed));
    EXPECT_EQ(host.LineTypes().GetSize(), TestHost::kLineTypeCount + 3);
}

TEST_F(LineDxf, PutsAnUnknownLayerLastAndSurvivesMissingTables)
{
    CLine line;
    // Layer names are compared with regard to case: layer3 is not LAYER3 and goes to the last
    // layer.
    DxfText("LINE", "8|layer3|0|EOF").ReadInto(line, host.Tables());
    EXPECT_EQ(line.GetProperty(kPropLayer), 255);

    // With an empty layer table there is no last layer, and the index falls back to 0.
    host.Layers().DeleteAll();
    DxfText("LINE", "8|LAYER3|6|DOT|0|EOF").ReadInto(line, host.Tables());
    EXPECT_EQ(line.GetProperty(kPropLayer), 0);

    // Without any tables the geometry is still read, and the pattern is dropped in favour of by
    // layer.
    EXPECT_EQ(DxfText("LINE", "8|LAYER3|6|DOT|0|EOF").ReadInto(line, nullptr), 1);
    EXPECT_EQ(line.GetLineType(), kByLayer);
}

TEST_F(LineDxf, ReadingAnEntityConsumesAllOfItWhateverItIs)
{
    // The value LINE after group 5 looks like an entity but is none, since its code is not 0. The
    // three entities are read one after the other from the same text, each call starting from the
    // keyword that the one before left.
    DxfText text("MLINE", "5|LINE|70|1|0|HATCH|10|1|0|POLYLINE|0|VERTEX|10|1|20|2|"
                          "0|VERTEX|10|3|20|4|0|SEQEND|8|0|0|ENDSEC");
    // The third argument is the scale: at 1:50 a unit of 1000 mm is 20 mm on paper, so the vertex
    // (1, 2) becomes (20, 40).
    const CStroke model(TestHost::kBlue, 7, 50, 0);

    EXPECT_TRUE(dxf::ReadEntity(&text, host.Tables(), text.keyword, &model)->IsEmpty());
    EXPECT_TRUE(dxf::ReadEntity(&text, host.Tables(), text.keyword, &model)->IsEmpty());
    const OwnedList polyline = dxf::ReadEntity(&text, host.Tables(), text.keyword, &model);

    ASSERT_EQ(polyline->GetCount(), 1);
    const auto& line = dynamic_cast<const CLine&>(*polyline->GetHead());
    EXPECT_EQ(PlacesOf(line), (Places{{20, 40}, {60, 80}}));
    EXPECT_EQ(line.GetProperty(kPropLayer), 7);
    // SEQEND and its group are consumed too, unlike in CLine::ReadInto, so the next call would
    // start at a real keyword.
    EXPECT_EQ(text.keyword, "ENDSEC");
}

TEST_F(LineDxf, WritesOnePolylineInTheUnitsOfTheDatabase)
{
    const OdDbDatabasePtr database = OdDbDatabase::createObject();
    CLineType2* dashed = host.LineTypes().At(TestHost::kDashed);
    const CDPoint origin(10, 10);
    const CDPoint base(100, 200);
    CLine line;
    // A single point makes no line, so nothing must be added to the database.
    line.AddPt(10, 10);
    line.WriteDxf(database, 100, &origin, &base, "WALL", nullptr, dashed);
    EXPECT_TRUE(database->entities().empty());

    line.AddPoints({{20, 10}, {20, 40}, {10, 10}});
    line.WriteDxf(database, 100, &origin, &base, "WALL", nullptr, dashed);

    ASSERT_EQ(database->entities().size(), 1U);
    const OdDbPolylinePtr polyline = database->entities().front();
    // A point is taken from the origin, multiplied by the scale, divided by 1000 and added to the
    // base: (20, 40) gives (10 * 100 / 1000 + 100, 30 * 100 / 1000 + 200) = (101, 203).
    EXPECT_EQ(polyline->vertices(),
              (std::vector<OdGePoint2d>{{100, 200}, {101, 200}, {101, 203}, {100, 200}}));
    EXPECT_EQ(polyline->layer(), "WALL");
    EXPECT_EQ(polyline->linetype(), "HIDDEN");
    EXPECT_EQ(polyline->colorIndex(), 7);
    EXPECT_EQ(polyline->lineWeight(), 13);
    EXPECT_DOUBLE_EQ(polyline->linetypeScale(), 0.048);
}

}  // namespace
