/*
 * Builds drawings in memory, saves them as DXF and lets the Python library ezdxf say what it finds
 * there. The fixture appends entities to the model space of a fresh database, and a test goes on
 * setting them through the returned pointer. RunEzdxf then saves the database and runs a script,
 * in which `doc` is the document and `msp` its model space, and the printed text is compared.
 * Entities appear in `msp` in the order in which they were appended, less those that the writer
 * leaves out.
 */
#include "platform/drawing_db/database.h"

#include <limits>
#include <numbers>

#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "support/ezdxf.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kHalfTurn = std::numbers::pi;

class DrawingDatabase : public testing::Test {
protected:
    // The entity joins the model space before it is set up; the smart pointer and the database
    // share the one object, so later changes are saved too.
    template <class Entity>
    OdSmartPtr<Entity> Append()
    {
        const OdDbBlockTableRecordPtr space = database->getModelSpaceId().safeOpenObject();
        OdSmartPtr<Entity> entity = Entity::createObject();
        space->appendOdDbEntity(entity);
        return entity;
    }

    // The default of two points is the least that is saved as a polyline, for tests that care only
    // about its attributes.
    OdDbPolylinePtr AppendPolyline(const std::vector<OdGePoint2d>& points = {{0, 0}, {1, 1}})
    {
        OdDbPolylinePtr polyline = Append<OdDbPolyline>();
        for (const OdGePoint2d& point : points)
            polyline->addVertexAt(polyline->numVerts(), point);
        return polyline;
    }

    // Angles are in radians. The centre stays at its default, the origin.
    OdDbArcPtr AppendArc(double radius, double start, double end)
    {
        OdDbArcPtr arc = Append<OdDbArc>();
        arc->setRadius(radius);
        arc->setStartAngle(start);
        arc->setEndAngle(end);
        return arc;
    }

    OdDbTextPtr AppendText(const CString& string)
    {
        OdDbTextPtr text = Append<OdDbText>();
        text->setTextString(string);
        return text;
    }

    OdDbTextStyleTablePtr Styles() { return database->getTextStyleTableId().safeOpenObject(); }

    OdDbTextStyleTableRecordPtr AddStyle(const CString& name)
    {
        // The name is set before add, since the table refuses a name that it already holds. Other
        // properties may follow later.
        OdDbTextStyleTableRecordPtr style = OdDbTextStyleTableRecord::createObject();
        style->setName(name);
        Styles()->add(style);
        return style;
    }

    OdDbDatabasePtr database = OdDbDatabase::createObject();
};

TEST_F(DrawingDatabase, SavesAValidFileWhenEmpty)
{
    database->setINSUNITS(6);
    EXPECT_EQ(RunEzdxf(database, "print(doc.dxfversion, doc.encoding, doc.units, len(msp))"),
              "AC1015 cp932 6 0\n");
}

TEST_F(DrawingDatabase, SavesGeometryToTheLastDigit)
{
    // The vertex put in at index 1 comes between the two others, so the file must list it second.
    AppendPolyline({{0.1, -35123.45678901234}, {3, 4}})->addVertexAt(1, {1e-9, 2});
    const OdDbCirclePtr circle = Append<OdDbCircle>();
    circle->setCenter({10, 20});
    circle->setRadius(2.5);
    // 2.5 half turns are 450 degrees, written as 90.
    AppendArc(1, 1.5 * kHalfTurn, 2.5 * kHalfTurn);
    // This end lies just above a full turn. Reduced like any other angle it would be nearly 0 and
    // the circle would vanish; it must be written as 0 to 360.
    AppendArc(1, 0, 6.283185308);
    const OdDbTextPtr text = AppendText("図面"_sjis);
    text->setPosition({1, 2});
    text->setAlignmentPoint({3, 4});
    text->setHorizontalMode(OdDb::kTextRight);
    text->setVerticalMode(OdDb::kTextTop);
    text->setHeight(0.25);
    text->setWidthFactor(0.83);
    text->setRotation(-kHalfTurn / 2);

    // The extents come from several entities: the least x from the closed arc of radius 1 round
    // the origin, the least y from the polyline, and the greatest x and y from the circle, 10 +
    // 2.5 and 20 + 2.5.
    EXPECT_EQ(RunEzdxf(database, R"(
line, circle, arc, closed, text = msp
print(line.dxftype(), [(p.x, p.y) for p in line.points()])
print(circle.dxf.center, circle.dxf.radius)
for a in arc, closed: print(a.dxf.start_angle, a.dxf.end_angle)
t = text.dxf
print(t.text, t.insert, t.align_point, t.halign, t.valign, t.height, t.width, t.rotation)
print(doc.header["$EXTMIN"], doc.header["$EXTMAX"]))"),
              "POLYLINE [(0.1, -35123.45678901234), (1e-09, 2.0), (3.0, 4.0)]\n"
              "(10.0, 20.0, 0.0) 2.5\n"
              "270.0 90.0\n"
              "0.0 360.0\n"
              "図面 (1.0, 2.0, 0.0) (3.0, 4.0, 0.0) 2 3 0.25 0.83 270.0\n"
              "(-1.0, -35123.45678901234, 0.0) (12.5, 22.5, 0.0)\n");
}

TEST_F(DrawingDatabase, KeepsAttributesAndDefinesWhatTheyName)
{
    database->addLayer({"壁"_sjis, 3, "dashdot", 50, true, true});
    // A second layer of the same name changes nothing: colour 3 stays.
    database->addLayer({"壁"_sjis, 4});
    // Colour 999 is no valid index and a layer cannot take its line type from a layer, so the file
    // has 7 and CONTINUOUS.
    database->addLayer({"0", 999, "ByLayer"});
    AppendPolyline()->setLayer("壁"_sjis);
    const OdDbPolylinePtr own = AppendPolyline();
    // No such layer was added; the writer has to define it with default values, as the file would
    // otherwise name something missing.
    own->setLayer("other");
    own->setLinetype("HIDDEN");
    own->setLinetypeScale(0.048);
    own->setColorIndex(1);
    // Line weights come in fixed steps, and 34 goes to the nearest, 35.
    own->setLineWeight(34);

    EXPECT_EQ(RunEzdxf(database, R"(
for e in msp: print(e.dxf.layer, e.dxf.linetype, e.dxf.ltscale, e.dxf.color, e.dxf.lineweight)
for l in map(doc.layers.get, ["0", "壁", "other"]):
    print(l.color, l.dxf.linetype, l.dxf.lineweight, l.is_off(), l.is_locked())
for name in "HIDDEN", "DASHDOT":
    print([tag.value for tag in doc.linetypes.get(name).pattern_tags.tags if tag.code == 49]))"),
              "壁 BYLAYER 1.0 256 -1\n"
              "other HIDDEN 0.048 1 35\n"
              "7 CONTINUOUS -3 False False\n"
              "3 DASHDOT 50 True True\n"
              "7 CONTINUOUS -3 False False\n"
              "[6.35, -3.175]\n"
              "[12.7, -6.35, 0.0, -6.35]\n");
}

TEST_F(DrawingDatabase, MakesNamesLegalAndKeepsTheirLayersApart)
{
    // The empty name becomes layer 0, and characters that are not allowed, or half a character,
    // become underscores. Names that then coincide, also when only upper and lower case differ,
    // get a number from one running counter: "a\nb" becomes a_b_2 and "WALL" WALL_3. The same name
    // given again keeps its layer, so the second "wall" stays "wall". The last one is cut to 240
    // characters.
    const CString names[] = {"",        " ",       "a/b",         "a\nb",
                             "wall",    "WALL",    "wall",        "\x95",
                             "Ａ"_sjis, "ａ"_sjis, "表ソタ"_sjis, CString('x', 300)};
    for (const CString& name : names) {
        const OdDbPolylinePtr polyline = AppendPolyline();
        polyline->setLayer(name);
        polyline->setLinetype(name);
    }

    // The assertion covers the line types as well, which went through the same names.
    EXPECT_EQ(RunEzdxf(database, R"(
assert all(e.dxf.layer in doc.layers and e.dxf.linetype in doc.linetypes for e in msp)
print(*(e.dxf.layer[:8] for e in msp), len(msp[-1].dxf.layer)))"),
              "0 _ a_b a_b_2 wall WALL_3 wall __4 Ａ ａ_5 表ソタ xxxxxxxx 240\n");
}

TEST_F(DrawingDatabase, LetsNoStringBreakTheLineStructure)
{
    // The second byte of 表 is a backslash and that of タ a caret.
    for (const CString& string : {CString("a\r\n  0\nEOF"), CString("x^2^"), "表タ①髙ｱタ"_sjis,
                                  CString("cut\x95"), CString("\x95\nA"), CString('^', 3000)})
        AppendText(string);

    EXPECT_EQ(RunEzdxf(database, R"(
from ezdxf.tools.text import caret_decode
for e in msp: print(repr(caret_decode(e.dxf.text)[:12]), len(e.dxf.text)))"),
              "'a\\r\\n  0\\nEOF' 13\n'x^2^' 6\n'表タ①髙ｱタ' 6\n'cut?' 4\n'?A' 2\n"
              "'^^^^^^^^^^^^' 2048\n");
}

TEST_F(DrawingDatabase, LeavesOutWhatHasNoPlaceAndCorrectsTheRest)
{
    // The first seven entities are left out: too few usable points, a radius of zero or infinity,
    // an angle that is no number, an empty text and a position at infinity. That is the 7 which
    // writeDxf returns.
    AppendPolyline({{0, 0}});
    AppendPolyline({{0, 0}, {kNaN, 0}});
    AppendArc(0, 0, 1);
    AppendArc(kInfinity, 0, 1);
    AppendArc(1, kNaN, 1);
    AppendText("");
    AppendText("lost")->setPosition({0, -kInfinity});
    // Both points are finite, but their distance of 2e308 overflows a double. The polyline is
    // kept, and no infinity may reach the file through a calculation with its extents.
    AppendPolyline({{-1e308, 0}, {1e308, 0}});
    // An entity with a valid position stays and gets usable values: defaults for the sizes, scale
    // and rotation, 256 for the colour and 211 for the line weight.
    const OdDbTextPtr text = AppendText("kept");
    text->setHeight(kNaN);
    text->setWidthFactor(kInfinity);
    text->setRotation(kInfinity);
    text->setLinetypeScale(0);
    text->setColorIndex(300);
    text->setLineWeight(1000);

    CMemFile file;
    EXPECT_EQ(database->writeDxf(file), 7);
    EXPECT_THAT(std::string(file.Bytes()), testing::Not(testing::ContainsRegex("nan|inf")));
    EXPECT_EQ(RunEzdxf(database, R"(
t = msp[1].dxf
print(len(msp), t.height, t.width, t.rotation, t.ltscale, t.color, t.lineweight))"),
              "2 1.0 1.0 0.0 1.0 256 211\n");
}

TEST_F(DrawingDatabase, SavesTextStyles)
{
    const OdDbTextStyleTableRecordPtr gothic = AddStyle("Gothic");
    gothic->setXScale(0.8);
    // The flags combine bold, 0x2000000, the character set 128 shifted by eight bits, 0x8000, and
    // the pitch and family 49, 0x31.
    gothic->setFont("ＭＳ ゴシック"_sjis, true, false, 128, 49);
    AddStyle("shapes")->setIsShapeFile(true);
    // Lookup ignores case, so "GOTHIC" finds the style. A shape file is no style for text, and
    // "missing" is not in the table; both fall back to STANDARD.
    for (const char* name : {"GOTHIC", "Standard", "shapes", "missing"})
        AppendText("a")->setTextStyle(Styles()->getAt(name));

    EXPECT_THROW(AddStyle("gothic"), OdError);
    EXPECT_EQ(RunEzdxf(database, R"(
style = doc.styles.get("Gothic")
print(*(e.dxf.style for e in msp), style.dxf.width)
family, flags = (tag.value for tag in style.get_xdata("ACAD"))
print(family, hex(flags)))"),
              "Gothic STANDARD STANDARD STANDARD 0.8\nＭＳ ゴシック 0x2008031\n");
}

TEST_F(DrawingDatabase, GivesEveryRecordItsOwnHandleBelowTheSeed)
{
    for (int i = 0; i < 100; ++i)
        AppendPolyline()->setLayer(CString::Formatted("%d", i));

    // A DXF file alternates between a line with a group code and one with a value. Codes 5 and 105
    // carry handles, and the first of them is the seed in the header. A program that adds records
    // starts from the seed, so it must lie above every handle in use.
    EXPECT_EQ(RunEzdxf(database, R"(
lines = open(doc.filename).read().splitlines()
seed, *handles = (int(v, 16) for c, v in zip(lines[::2], lines[1::2]) if int(c) in (5, 105))
print(len(handles) == len(set(handles)), max(handles) < seed))"),
              "True True\n");
}

TEST_F(DrawingDatabase, RaisesOnMisuse)
{
    EXPECT_THROW(OdDbObjectId().safeOpenObject(), OdError);
    // The object exists but is a block table record, so the conversion to a text pointer must
    // raise an error and not yield null.
    EXPECT_THROW(OdDbTextPtr(database->getModelSpaceId().safeOpenObject()), OdError);
    EXPECT_THROW(OdDbDatabasePtr()->getModelSpaceId(), OdError);
    EXPECT_THROW(AppendPolyline()->addVertexAt(0, {}, 0.5), OdError);
}

}  // namespace
