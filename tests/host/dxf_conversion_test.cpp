/*
 * Runs the converter on DXF drawings and checks what comes out, mostly by having ezdxf open the
 * result and print it through a Python script. The input is text written by the test, a drawing
 * that ezdxf makes, or the example. In the DXF text a bar ends a line, and group codes alternate
 * with their values. Convert gives the exit status, and `out` and `errors` then hold what that run
 * said, so they are checked before the next conversion. The scripts find the opened drawing in
 * `doc` and its model space in `msp`.
 */
#include "platform/base/path.h"
#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/curve/closed_spline.h"
#include "support/conversion_test.h"
#include "support/ezdxf.h"
#include "support/polylines.h"

namespace {

using testing::HasSubstr;

/// Prints every line that is drawn, inserted ones too, as its layer, its colour and whether it is
/// solid, by the rules of ezdxf's drawing add-on.
constexpr std::string_view kListDrawnLines = R"(
from ezdxf.addons.drawing.properties import RenderContext
context = RenderContext(doc)
lines = []
def walk(entities):
    for e in entities:
        looks = context.resolve_all(e)
        if e.dxf.invisible:
            continue
        if e.dxftype() == "INSERT":
            context.push_state(looks)
            walk(e.virtual_entities())
            context.pop_state()
        elif e.dxftype() in ("LINE", "POLYLINE"):
            points = [e.dxf.start, e.dxf.end] if e.dxftype() == "LINE" else list(e.points())
            # What goes by block outside a block is "STANDARD".
            solid = looks.linetype_name in ("CONTINUOUS", "STANDARD")
            lines.append(" ".join([looks.layer, looks.color, "solid" if solid else "dashed"] +
                                  ["%.9g,%.9g" % (p[0] + 0.0, p[1] + 0.0) for p in points]))
walk(msp)
print("\n".join(sorted(lines)))
)";

class DxfConversion : public ConversionTest {
protected:
    // Runs `script` on the file `name` in the test's folder and gives back what it prints.
    // Python's print ends its output with a line break, so the texts expected of it end in one
    // too.
    std::string Judged(const std::string& name, std::string_view script) const
    {
        return RunEzdxf(folder.PathOf(name), script);
    }

    /// Has ezdxf make "in.dxf" with `script`, which draws into a new `doc` with its `msp`.
    void MakeWithEzdxf(std::string_view script) const
    {
        // The example is opened just because RunEzdxf wants a drawing: the first line of the
        // script binds `doc` and `msp` to a new one before `script` draws. The path stands in a
        // raw Python string, so a backslash in it stays a backslash.
        RunEzdxf(kExample, "doc = ezdxf.new(setup=True)\nmsp = doc.modelspace()\n" +
                               std::string(script) + "\ndoc.saveas(r'" + PathOf("in.dxf") + "')\n");
    }

    /// Converts "in.dxf" into "out.dxf", and expects ezdxf to draw the `count` lines of each alike.
    void ExpectLinesDrawnAlike(std::size_t count)
    {
        // An ASSERT in a helper leaves the helper and not the test, so checks that follow the call
        // still run after a failed conversion.
        ASSERT_EQ(Convert("in.dxf", "out.dxf"), 0) << errors;
        const std::string drawn = Judged("in.dxf", kListDrawnLines);
        EXPECT_EQ(Judged("out.dxf", kListDrawnLines), drawn);
        // There is one line break for each drawn line. Without this count, two listings that lack
        // the same lines would pass as equal.
        EXPECT_EQ(static_cast<std::size_t>(std::count(drawn.begin(), drawn.end(), '\n')), count);
    }
};

/// Prints every entity as its layer, the colour that it shows in, and its geometry.
constexpr std::string_view kListEntities = R"(
for e in msp:
    colour = doc.layers.get(e.dxf.layer).color if e.dxf.color == 256 else e.dxf.color
    kind = e.dxftype()
    if kind == "LINE":
        points = [e.dxf.start, e.dxf.end]
    elif kind == "POLYLINE":
        points = list(e.points()) + list(e.points())[:1] * e.is_closed
    elif kind in ("ARC", "CIRCLE"):
        angles = (e.dxf.start_angle, e.dxf.end_angle) if kind == "ARC" else (0, 0)
        points = [e.dxf.center, (e.dxf.radius, 0), [round(a, 4) % 360 for a in angles]]
    else:
        continue
    print(e.dxf.layer, colour, *("%.9g,%.9g" % (p[0] + 0.0, p[1] + 0.0) for p in points))
)";

TEST_F(DxfConversion, GivesBackTheCoordinatesLayersAndColoursThatCameIn)
{
    const std::string tables = Section("TABLES", "0|TABLE|2|LTYPE|0|LTYPE|2|HIDDEN|0|ENDTAB|"
                                                 "0|TABLE|2|LAYER|0|LAYER|2|0|62|7|"
                                                 "0|LAYER|2|ROAD|62|3|6|HIDDEN|0|ENDTAB|");
    // The first line has no colour of its own and so shows the 3 of its layer ROAD, while the arc
    // has colour 1 itself. The polyline is closed by its flag 70|1, so the listing repeats its
    // first vertex: 0,0 3,0 3,4 0,0.
    const std::string entities =
        Section("ENTITIES", "0|LINE|8|ROAD|10|-35012.125|20|81234.5|11|-35000|21|81240|"
                            "0|POLYLINE|8|0|62|5|70|1|0|VERTEX|10|0|20|0|0|VERTEX|10|3|20|0|"
                            "0|VERTEX|10|3|20|4|0|SEQEND|"
                            "0|CIRCLE|8|ROAD|10|1|20|2|40|0.25|"
                            "0|ARC|8|ROAD|62|1|10|1|20|2|40|3|50|300|51|45|");
    WriteDxf("in.dxf", tables + entities + "0|EOF|");

    // The scale of the sheet must not show in the coordinates: the same text is expected at 1:1
    // and at 1:2500, down to the eighth of a unit in -35012.125.
    for (const char* scale : {"1", "2500"}) {
        ASSERT_EQ(Convert("in.dxf", "out.dxf", {"--scale", scale}), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", kListEntities), "ROAD 3 -35012.125,81234.5 -35000,81240\n"
                                                    "0 5 0,0 3,0 3,4 0,0\n"
                                                    "ROAD 3 1,2 0.25,0 0,0\n"
                                                    "ROAD 1 1,2 3,0 300,45\n");
    }
    // This looks at the file of the last pass, at 1:2500. The line type belongs to the layer and
    // not to its entities, so it is checked in the layer table.
    EXPECT_EQ(
        Judged("out.dxf", "print(doc.layers.get('ROAD').dxf.linetype, 'LAYER9' in doc.layers)"),
        "HIDDEN False\n");
}

TEST_F(DxfConversion, KeepsEveryLineAndArcOfTheExample)
{
    ASSERT_EQ(Convert(kExample, "out.dxf"), 0) << errors;
    EXPECT_THAT(out, testing::Not(HasSubstr("Skipped")));

    const std::string exported = Judged("out.dxf", kListEntities);
    // The same script lists the example itself, so both sides are worded alike. Each of its lines
    // has to occur somewhere in the listing of the export, in any order, and the export may hold
    // more.
    std::istringstream drawn(RunEzdxf(FromNativePath(kExample), kListEntities));
    int count = 0;
    for (std::string entity; std::getline(drawn, entity); ++count)
        EXPECT_NE(exported.find(entity + '\n'), std::string::npos) << entity;
    // Keeps the test from passing on an empty listing, for which the loop above would check
    // nothing.
    EXPECT_GT(count, 100);
}

/// Compares the drawing with the one at the path `other`, entity by entity: their kind, layer,
/// colour, line type, line weight and text, and their points to 1e-6. Prints the number of
/// entities in each, how many there are of each weight, and each difference.
constexpr std::string_view kCompareWith = R"(
import collections
def listed(drawing):
    entities = []
    for e in drawing.modelspace():
        kind = e.dxftype()
        if kind == "POLYLINE":
            points = list(e.points())
        elif kind in ("ARC", "CIRCLE"):
            angles = [(e.dxf.start_angle, e.dxf.end_angle)] if kind == "ARC" else []
            points = [e.dxf.center, (e.dxf.radius, 0)] + angles
        elif kind == "TEXT":
            points = [e.dxf.insert, e.dxf.get("align_point", e.dxf.insert),
                      (e.dxf.height, e.dxf.rotation)]
        else:
            points = []
        text = e.dxf.text if kind == "TEXT" else ""
        looks = (kind, e.dxf.layer, e.dxf.get("color"), e.dxf.get("linetype"),
                 e.dxf.get("lineweight"), text)
        entities.append((looks, [tuple(p)[:2] for p in points]))
    return entities
first = listed(doc)
again = listed(ezdxf.readfile(other))
print(len(first), len(again))
print(sorted(collections.Counter(looks[4] for looks, _ in first).items(), key=str))
for (looks, points), (looksAgain, pointsAgain) in zip(first, again):
    if looks != looksAgain or len(points) != len(pointsAgain) or any(
            abs(a - b) > 1e-6 for p, q in zip(points, pointsAgain) for a, b in zip(p, q)):
        print("differs:", looks, looksAgain)
)";

TEST_F(DxfConversion, GivesBackItsOwnExportAsItWentOut)
{
    ASSERT_EQ(Convert(kExample, "once.dxf"), 0) << errors;
    ASSERT_EQ(Convert("once.dxf", "twice.dxf"), 0) << errors;
    EXPECT_THAT(out, testing::Not(HasSubstr("Skipped")));

    // The script takes the second drawing from the variable `other`, so the assignment has to come
    // before it.
    const std::string other = "other = r'" + PathOf("twice.dxf") + "'\n";
    std::istringstream compared(Judged("once.dxf", other + std::string(kCompareWith)));
    int entities = 0;
    int entitiesAgain = 0;
    compared >> entities >> entitiesAgain;
    EXPECT_GT(entities, 300);
    // The script pairs the entities with zip, which stops at the end of the shorter list. A lost
    // entity at the end would thus show in these two numbers and not as a difference.
    EXPECT_EQ(entitiesAgain, entities);
    std::string weights;
    // Reading the numbers leaves the line break behind them, at which getline would stop with an
    // empty string. The line after it holds pairs of a line weight in hundredths of a millimetre
    // and its count, so (70, 106) means 106 entities of 0.70 mm.
    compared >> std::ws;
    std::getline(compared, weights);
    // The walls of the example.
    EXPECT_THAT(weights, HasSubstr("(70, 106)"));
    // What is left in the stream are the lines about differences, and there should be none.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(compared), {}), "");
}

/// Prints each SPLINE, inserted ones too, as "SPLINE" or "closed" and its fit points, and each
/// POLYLINE as "POLYLINE" and its vertices.
constexpr std::string_view kListSplinesAndPolylines = R"(
def listed(entities):
    for e in entities:
        if e.dxftype() == "INSERT":
            listed(e.virtual_entities())
        elif e.dxftype() in ("SPLINE", "POLYLINE"):
            kind = "closed" if e.dxftype() == "SPLINE" and e.closed else e.dxftype()
            points = e.fit_points if e.dxftype() == "SPLINE" else list(e.points())
            print(" ".join([kind] + ["%.17g,%.17g" % (p[0], p[1]) for p in points]))
listed(msp)
)";

/// A line of `kListSplinesAndPolylines`.
Path PointsListed(std::istringstream& line)
{
    Path points;
    // Takes the rest of the line as pairs: from " 1,2 3,4" it reads 1, skips the comma, reads 2,
    // and goes on with 3,4. It ends when no further number follows, so the word for the kind must
    // have been read off before.
    for (CDPoint p; line >> p.x && line.ignore() && line >> p.y;)
        points.push_back(p);
    return points;
}

TEST_F(DxfConversion, WritesEachCurveOfTheExampleAsTheWindowDrawsIt)
{
    // A tenth of the points that the window would draw, for a quicker comparison.
    const ScopedValue<int> resolution(CSpline::nLocusPoints, 10);
    ASSERT_EQ(Convert(kExample, "out.dxf"), 0) << errors;
    std::vector<std::unique_ptr<CSpline>> curves;
    // The fit points come from the example as ezdxf reads it, inserted splines included, so the
    // curves built here do not depend on the converter's own reading of the file.
    std::istringstream splines(RunEzdxf(FromNativePath(kExample), kListSplinesAndPolylines));
    for (std::string line; std::getline(splines, line);) {
        std::istringstream fields(line);
        std::string kind;
        fields >> kind;
        if (kind == "POLYLINE")
            continue;
        // A spline looks the same in any unit, and wherever it is put and however it is turned.
        auto curve = std::make_unique<CSpline>();
        curve->AddPoints(PointsListed(fields));
        // The new curve is made from the open one before the assignment destroys that one, so the
        // pointer is still good while the constructor runs.
        if (kind == "closed")
            curve = std::make_unique<CClosedSpline>(curve.get());
        curve->SetLocusArray(&kOrigin, 1);
        curves.push_back(std::move(curve));
    }
    std::vector<Path> exported;
    std::istringstream polylines(Judged("out.dxf", kListSplinesAndPolylines));
    for (std::string line; std::getline(polylines, line);) {
        std::istringstream fields(line);
        // Overwrites `line` with the word for the kind, which is not needed here. The stream works
        // on its own copy of the text, so the points are still there to be read.
        fields >> line;
        exported.push_back(PointsListed(fields));
    }

    ASSERT_EQ(curves.size(), 4U);  // the pond, and three trees
    for (const auto& curve : curves) {
        const auto locus = curve->Locus();
        const Path drawn(locus.begin(), locus.end());
        const CVect box = curve->GetMinMax();
        // A thousandth of the diagonal of the curve's box, so large and small curves are judged
        // alike: a box of 30 by 40 has a diagonal of 50 and allows 0.05.
        const double tolerance = Hypot(box.StartPoint, box.EndPoint) / 1000;
        SCOPED_TRACE(::testing::PrintToString(drawn.front()));
        // Its line work is the polyline that starts where it does.
        const auto own = std::ranges::find_if(
            exported, [&](const Path& line) { return Hypot(line.front(), drawn.front()) < 1e-6; });
        // Has to stop the test here, as the lines below dereference the iterator.
        ASSERT_NE(own, exported.end());
        // Measured both ways, since one way is not enough. The first check finds a part of the
        // curve that the polyline leaves out or cuts short, the second a vertex of the polyline
        // that strays from the curve.
        EXPECT_LE(FarthestFrom(drawn, *LineOf(*own)), tolerance);
        EXPECT_LE(FarthestFrom(*own, *curve), tolerance);
    }
}

TEST_F(DxfConversion, TakesItsUnitFromTheOptionOrElseTheHeader)
{
    // The line runs from the origin, which is not written out, to x = 12. In the header 70|1 means
    // inches, and the 70|4 that follows belongs to another variable and must not replace it.
    const std::string line = Section("ENTITIES", "0|LINE|6|HIDDEN|11|12|");
    const std::string inInches = Section("HEADER", "9|$INSUNITS|70|1|9|$OTHER|70|4|") + line;
    // The same 12 units are 12 m = 12000 mm without a header, 12 * 25.4 = 304.8 mm in inches, and
    // 12 * 10 = 120 mm when the option gives the unit, which goes before the header.
    const struct {
        std::string dxf;
        std::vector<std::string> options;
        const char* inMillimetres;
    } cases[] = {
        {line, {}, "12000"},
        {inInches, {}, "304.8"},
        {inInches, {"--unit-mm=10"}, "120"},
    };
    for (const auto& c : cases) {
        WriteDxf("in.dxf", c.dxf);
        // The scale sets the line-type scale.
        std::vector<std::string> options = c.options;
        options.insert(options.end(), {"--scale", "100"});
        ASSERT_EQ(Convert("in.dxf", "kept.qnd", options), 0) << errors;
        // Going through the stored drawing shows that it keeps real sizes. The unit of 1 mm then
        // makes the coordinates of the DXF millimetres, for which 4 is the code in doc.units.
        ASSERT_EQ(Convert("kept.qnd", "out.dxf", {"--unit-mm", "1"}), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", "print('%g' % msp[0].vertices[1].dxf.location.x, doc.units, "
                                    "'%g' % (doc.header['$LTSCALE'] * msp[0].dxf.ltscale))"),
                  std::string(c.inMillimetres) + " 4 48\n");
    }
}

TEST_F(DxfConversion, ReadsJapaneseInEveryEncoding)
{
    // Puts the name into a layer, into the entity that refers to it and into a text, so that all
    // three have to be decoded alike for the listing to come out right.
    const auto drawing = [](const std::string& version, const std::string& name) {
        return Section("HEADER", "9|$ACADVER|1|" + version + "|") +
               Section("TABLES", "0|TABLE|2|LAYER|0|LAYER|2|" + name + "|62|1|0|ENDTAB|") +
               Section("ENTITIES", "0|TEXT|8|" + name + "|40|1|1|" + name + "|");
    };
    // In code page 932 the second byte of 表 is a backslash, which starts no escape.
    const std::string cases[] = {
        drawing("AC1021", "表U+0100髙"),
        drawing("AC1018", sjis::FromUtf8("表U+0100髙")),
        drawing("AC1015", R"(\U+8868U+0100\U+9AD9)"),
        "\xEF\xBB\xBF" + drawing("AC1009", "表U+0100髙"),
    };
    for (const std::string& dxf : cases) {
        // The name has a character that code page 932 lacks, and its ending is in capitals, so the
        // path and the choice of the format are tried as well.
        WriteDxf("図面😀.DXF", dxf);
        ASSERT_EQ(Convert("図面😀.DXF", "out.dxf"), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", "print(msp[0].dxf.layer, msp[0].dxf.text)"),
                  "表U+0100髙 表U+0100髙\n");
    }
}

TEST_F(DxfConversion, SaysWhatItReadAndWhatItSkipped)
{
    // Of these 258 layers two are reported as skipped below, so 256 find room.
    std::string layers;
    for (int number = 0; number < 258; ++number)
        layers += "0|LAYER|2|L" + std::to_string(number) + "|";
    // "LINE " counts as a LINE in spite of the space and the carriage return, while the LINE after
    // 5 is a value and starts no entity. Of the two bulges just the 0.5 is reported, as 0 is a
    // straight segment. In "한?" one character is outside the code page and the text is still read,
    // but the text of a single space is skipped. What follows EOF is ignored.
    WriteDxf("in.dxf", "999|a comment\r|" + Section("HEADER", "9|$ACADVER|1|AC1032|") +
                           Section("TABLES", "0|TABLE|2|LAYER|" + layers + "0|ENDTAB|") +
                           Section("ENTITIES", "0|HATCH|0|LINE \r|11|1|0|HATCH|0|MLINE|5|LINE|"
                                               "0|POLYLINE|0|VERTEX|10|0|20|0|42|0.5|0|VERTEX|"
                                               "10|1|20|0|42|0|0|SEQEND|0|TEXT|40|1|1|한?|"
                                               "0|CIRCLE|60|1|40|1|"
                                               "0|TEXT|1| |0|\x1B[2J|") +
                           "0|EOF|rubbish");

    ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
    // The escape character in the name of an entity comes out as "?", so a file cannot send
    // control sequences to the terminal. At 1:2 the width of 1 m would take 500 mm of a sheet of
    // 420 mm, so the scale is 1:5.
    EXPECT_EQ(out, "Read " + PathOf("in.dxf") + ": 1 LINE, 1 POLYLINE, 1 TEXT\n" +
                       "Skipped: 1 ?[2J, 2 HATCH, 2 LAYER, 1 MLINE, 1 TEXT, " +
                       "1 characters outside code page 932, 1 invisible CIRCLE, "
                       "1 polyline bulges\n" +
                       "Scale 1:5, at which the drawing fits its A3 sheet\n" + "Wrote " +
                       PathOf("out.qnd") + "\n");
    EXPECT_EQ(errors, "");
}

TEST_F(DxfConversion, PlacesInsertsAndSaysWhichFailed)
{
    // The name A is defined twice, and the first definition counts. Its base point is (1, 0), so
    // the insert at (5, 6) with an x factor of 3 takes x = 1 to 5 + 0 * 3 = 5 and x = 2 to 5 + 1 *
    // 3 = 8.
    const std::string blocks =
        Section("BLOCKS", "0|BLOCK|2|*U1|70|1|0|LINE|11|9|0|ENDBLK|"
                          "0|BLOCK|8|0|2|A|70|0|10|1|0|LINE|8|0|62|1|10|1|11|2|0|HATCH|0|ENDBLK|"
                          "0|BLOCK|2|A|0|LINE|11|9|0|ENDBLK|"
                          "0|BLOCK|2|B|0|INSERT|2|A|70|30000|71|30000|0|ENDBLK|");
    WriteDxf("in.dxf", blocks + Section("ENTITIES", "0|INSERT|2|A|10|5|20|6|41|3|0|INSERT|2|*U1|"
                                                    "0|INSERT|2|A|70|30000|71|30000|"
                                                    "0|INSERT|2|A|60|1|"));

    ASSERT_EQ(Convert("in.dxf", "out.dxf"), 0) << errors;
    // The expression has to match the whole listing, so it also shows that no second line was
    // drawn, be it from *U1, from the later A or from the grid.
    EXPECT_THAT(Judged("out.dxf", kListEntities), testing::MatchesRegex("[^ ]* 1 5,6 8,6\n"));
    // The two failed inserts are that of *U1 and the grid of 30000 by 30000, which would be 900
    // million copies. The same grid inside B is counted under the blocks, although nothing inserts
    // B.
    EXPECT_THAT(
        out,
        HasSubstr(": 1 INSERT\nSkipped: 1 HATCH in blocks, 2 INSERT (no usable block, or too many "
                  "copies), 1 INSERT in blocks, 1 invisible INSERT\n"));
}

// One unit of the file is a metre, and the sheet is A3: 420 mm by 297 mm.
TEST_F(DxfConversion, WithoutAScaleTakesTheFirstStandardOneAtWhichTheDrawingFitsOrSaysItDoesNot)
{
    constexpr const char* kFits = ", at which the drawing fits its A3 sheet\n";
    // The scales tried go 1, 2, 5, 10 and so on. A drawing may fill the sheet exactly: 42 m at
    // 1:100 are 420 mm. A height of 29.8 m would be 298 mm there, over the 297 mm, and needs
    // 1:200. The ends 1e7 and -1e7 lie 2e10 mm apart, which is 400 mm at 1:50000000.
    const struct {
        const char* line;
        const char* scale;
        const char* said = kFits;
    } cases[] = {
        {"11|0.42", "1:1"},
        {"11|0.43", "1:2"},
        {"10|-1|11|1", "1:5"},
        {"11|42", "1:100"},
        {"21|29.8", "1:200"},
        {"10|1e7|11|-1e7", "1:50000000"},
        {"10|-1e14|11|1e14", "1:1000000000",
         ", the largest tried, at which the drawing still does not fit its A3 sheet\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        WriteDxf("in.dxf", Section("ENTITIES", std::string("0|LINE|") + c.line + "|"));
        ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
        EXPECT_THAT(out, HasSubstr(std::string("\nScale ") + c.scale + c.said));
        // A scale that the user gave is not reported, as nothing was chosen.
        ASSERT_EQ(Convert("in.dxf", "out.qnd", {"--scale", "3"}), 0) << errors;
        EXPECT_THAT(out, testing::Not(HasSubstr("Scale")));
    }
    // An invisible line leaves nothing to fit on the sheet, so no scale is reported here either.
    WriteDxf("in.dxf", Section("ENTITIES", "0|LINE|60|1|11|1|"));
    ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
    EXPECT_THAT(out, testing::Not(HasSubstr("Scale")));
}

TEST_F(DxfConversion, ReadsAnEmptySectionThatEndsTheFile)
{
    const std::string line = Section("ENTITIES", "0|LINE|11|1|");
    // The last section has no ENDSEC, and in the first case not even a name. That is accepted
    // because nothing stands in it before EOF, whereas a section with an entity in it counts as
    // cut off.
    for (const char* end : {"0|SECTION|0|EOF|", "0|SECTION|2|OBJECTS|0|EOF|"}) {
        WriteDxf("in.dxf", line + end);
        ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
        EXPECT_THAT(out, HasSubstr(": 1 LINE\n"));
    }
}

TEST_F(DxfConversion, DrawsInsertedBlocksInTheLooksThatEzdxfGivesThem)
{
    const std::string tables =
        Section("TABLES", "0|TABLE|2|LTYPE|0|LTYPE|2|DASHED|0|ENDTAB|"
                          "0|TABLE|2|LAYER|0|LAYER|2|0|62|7|0|LAYER|2|GREEN|62|3|"
                          "0|LAYER|2|RED|62|1|0|LAYER|2|OFF|62|-5|6|DASHED|0|ENDTAB|");
    // OUTER inserts a block that comes after it.
    const std::string blocks = Section(
        "BLOCKS", "0|BLOCK|2|OUTER|70|0|0|INSERT|2|T|8|0|62|0|10|10|20|0|0|ENDBLK|"
                  "0|BLOCK|8|0|2|T|70|0|0|LINE|8|0|11|1|21|0|0|LINE|8|0|62|0|6|BYBLOCK|11|2|21|0|"
                  "0|LINE|8|RED|62|0|10|0|20|1|11|3|21|1|0|LINE|8|OFF|10|0|20|2|11|4|21|2|"
                  "0|LINE|10|0|20|3|11|5|21|3|0|ENDBLK|");
    // T has five lines and is placed twice, once directly and once through OUTER. With the line on
    // ELSEWHERE, a layer that the tables do not define, that makes 11. The lines on the
    // switched-off layer, whose colour is negative, are among them.
    const std::string entities =
        Section("ENTITIES", "0|INSERT|2|T|8|GREEN|62|5|6|DASHED|10|0|20|10|"
                            "0|INSERT|2|OUTER|8|GREEN|62|1|10|0|20|20|"
                            "0|LINE|8|RED|60|1|11|9|21|0|"
                            "0|LINE|8|ELSEWHERE|62|256|6|DASHED|11|9|21|0|");
    WriteDxf("in.dxf", tables + blocks + entities + "0|EOF|");

    ExpectLinesDrawnAlike(11);
    // The message is still that of the conversion inside the helper, as running ezdxf does not
    // change it.
    EXPECT_THAT(out, HasSubstr("Skipped: 1 invisible LINE\n"));
}

// The member, the insert that places it and the insert that places that go by block, by layer or
// their own way, each on the layer "0" or another: 216 lines of one insert each.
TEST_F(DxfConversion, DrawsEveryArrangementOfLooksTwoInsertsDeepAsEzdxfDoes)
{
    // Three ways on two layers are six arrangements at each of three depths, and 6 * 6 * 6 = 216.
    // The colours differ between the depths, so a printed colour tells where it came from. Each
    // insert stands 2 further on than the last, which gives each line its own coordinates and lets
    // the sorted listings be compared line by line.
    MakeWithEzdxf(R"(
doc.layers.add("BLUE", color=5)
doc.layers.add("GREEN", color=3, linetype="DASHED")
doc.layers.add("RED", color=1, linetype="DASHED")
def arrangements(layer, colour, linetype):
    ways = ({"color": 0, "linetype": "BYBLOCK"}, {"color": 256, "linetype": "BYLAYER"},
            {"color": colour, "linetype": linetype})
    return [{"layer": on, **way} for way in ways for on in ("0", layer)]
x = 0
for m, member in enumerate(arrangements("BLUE", 2, "DASHED")):
    doc.blocks.new(f"M{m}").add_line((0, 0), (1, 0), dxfattribs=member)
    for i, inner in enumerate(arrangements("GREEN", 4, "CONTINUOUS")):
        doc.blocks.new(f"O{m}{i}").add_blockref(f"M{m}", (0, 0), dxfattribs=inner)
        for outer in arrangements("RED", 6, "DASHED"):
            msp.add_blockref(f"O{m}{i}", (x, 0), dxfattribs=outer)
            x += 2
)");
    ExpectLinesDrawnAlike(216);
}

TEST_F(DxfConversion, KnowsALineTypeByItsNameInEitherCaseOrElseByTheShapeOfItsPattern)
{
    // A pattern gives its total length first, then dashes as positive numbers, gaps as negative
    // ones and dots as 0. So [1.0, 0.6, -0.2, 0.0, -0.2] is dash, gap, dot, gap and becomes
    // DASHDOT. PLAN$0$HIDDEN and PLAN|DASHED are not among the patterns added here and are known
    // by the part of the name after the prefix.
    MakeWithEzdxf(R"(
own = (("MYDASH", [1.0, 0.6, -0.4]), ("DASHED2_FLIPPED", [0.75, -0.25, 0.5]),
       ("MyDots", [0.2, 0.0, -0.2]), ("CHAIN", [1.0, 0.6, -0.2, 0.0, -0.2]),
       ("TWO_DOTS", [1.4, 0.6, -0.2, 0.0, -0.2, 0.0, -0.2]), ("PLAIN", [0.0]),
       ("PLAN$0$MINE", [1.0, 0.5, -0.5]))
for name, pattern in own:
    doc.linetypes.add(name, pattern)
doc.layers.add("WALLS", linetype="CHAIN")
names = ("mydash", "DASHED2_FLIPPED", "MYDOTS", "Chain", "TWO_DOTS", "PLAIN", "plan$0$mine",
         "PLAN$0$HIDDEN", "PLAN|DASHED", "hidden", "Dot", "UNKNOWN")
for y, name in enumerate(names):
    msp.add_line((0, y), (1, y), dxfattribs={"linetype": name})
msp.add_line((0, len(names)), (1, len(names)), dxfattribs={"layer": "WALLS"})
)");
    ASSERT_EQ(Convert("in.dxf", "out.dxf"), 0) << errors;
    // The answers come in the order in which the lines were drawn. UNKNOWN falls back to
    // CONTINUOUS, and the last line gets its DASHDOT through the layer WALLS.
    EXPECT_EQ(Judged("out.dxf", R"(
for e in msp:
    linetype = e.dxf.linetype
    print(doc.layers.get(e.dxf.layer).dxf.linetype if linetype == "BYLAYER" else linetype)
)"),
              "HIDDEN\nHIDDEN\nDOT\nDASHDOT\nDIVIDE\nCONTINUOUS\nHIDDEN\n"
              "HIDDEN\nHIDDEN\nHIDDEN\nDOT\nCONTINUOUS\nDASHDOT\n");
}

TEST_F(DxfConversion, ReadsAFileOfManyBuffers)
{
    // With its line ends a record is 1023 bytes long, so the ends of buffers whose size is a power
    // of two fall at different places in the records, among them between a carriage return and its
    // line feed. All the records together come to about 3 MB.
    std::string lines;
    for (int number = 0; number < 3000; ++number)
        lines += "0\r|LINE\r|999\r|" + std::string(1000, 'x') + "\r|11\r|1\r|";
    WriteDxf("in.dxf", Section("ENTITIES", lines));

    ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
    EXPECT_THAT(out, HasSubstr(": 3000 LINE\n"));
}

TEST_F(DxfConversion, RefusesWhatIsNoWholeDxfInOneLineAndWritesNothing)
{
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "empty"},
        {"||", "not text DXF"},
        {"1|2|3|4|", "not text DXF"},
        {"AutoCAD Binary DXF\r|\x1A", "binary"},
        {"\x89PNG\r|\x1A|", "line 1 "},
        {std::string(3'000'000, '\0'), "too long"},
        {"0|SECTION|2|ENTITIES|0|LINE|10|1|ten|2|0|ENDSEC|", "line 9 "},
        {"0|SECTION|", "cut off inside a section"},
        {"0|SECTION|2|HEADER|9|$ACADVER|", "cut off inside its HEADER"},
        {"0|SECTION|2|TABLES|0|TABLE|2|LAYER|0|LAYER|2|ENDSEC|", "cut off inside its TABLES"},
        {"0|SECTION|2|ENTITIES|0|POLYLINE|0|VERTEX|10", "cut off inside its ENTITIES"},
        {"0|SECTION|2|ENTITIES|0|LINE|0|EOF|", "cut off inside its ENTITIES"},
        {Section("ENTITIES", "0|LINE|") + "0|SECTION|2|OBJECTS|0|DICT", "inside its OBJECTS"},
    };
    // Has to come first, while the folder has no "in.dxf" yet.
    EXPECT_EQ(Convert("in.dxf", "out.pdf"), 1);
    ExpectFailureAbout("in.dxf", "No such file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        WriteDxf("in.dxf", c.text);
        EXPECT_EQ(Convert("in.dxf", "out.pdf"), 1);
        ExpectFailureAbout("in.dxf", c.reason);
        // Neither an output nor a temporary file may be left behind.
        EXPECT_THAT(FilesInFolder(), testing::ElementsAre("in.dxf"));
    }
}

TEST_F(DxfConversion, SurvivesAbsurdNumbersInEveryOutput)
{
    WriteDxf("in.dxf", Section("ENTITIES", "0|LINE|6|DOT|10|-1e308|11|1e308|0|LINE|6|DOT|11|1e15|"
                                           "0|CIRCLE|6|DOT|40|1e308|0|CIRCLE|40|-1|"
                                           "0|ARC|40|1|50|1e300|0|ELLIPSE|11|1e300|40|1e300|"
                                           "0|TEXT|40|1e300|1|A|"));
    for (const char* output : {"out.png", "out.pdf", "out.qnd", "out.dxf"})
        EXPECT_EQ(Convert("in.dxf", output), 0) << errors;
    // This is the message of the last output, the DXF file, which ezdxf must then still be able to
    // open.
    EXPECT_THAT(out, HasSubstr("Left out: "));
    RunEzdxf(folder.PathOf("out.dxf"));
}

}  // namespace
