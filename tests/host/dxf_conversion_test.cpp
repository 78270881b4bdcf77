#include "platform/base/path.h"
#include "support/conversion_test.h"
#include "support/ezdxf.h"

namespace {

using testing::HasSubstr;

class DxfConversion : public ConversionTest {
protected:
    std::string Judged(const std::string& name, std::string_view script) const
    {
        return RunEzdxf(folder.PathOf(name), script);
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
    const std::string entities =
        Section("ENTITIES", "0|LINE|8|ROAD|10|-35012.125|20|81234.5|11|-35000|21|81240|"
                            "0|POLYLINE|8|0|62|5|70|1|0|VERTEX|10|0|20|0|0|VERTEX|10|3|20|0|"
                            "0|VERTEX|10|3|20|4|0|SEQEND|"
                            "0|CIRCLE|8|ROAD|10|1|20|2|40|0.25|"
                            "0|ARC|8|ROAD|62|1|10|1|20|2|40|3|50|300|51|45|");
    WriteDxf("in.dxf", tables + entities + "0|EOF|");

    for (const char* scale : {"1", "2500"}) {
        ASSERT_EQ(Convert("in.dxf", "out.dxf", {"--scale", scale}), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", kListEntities), "ROAD 3 -35012.125,81234.5 -35000,81240\n"
                                                    "0 5 0,0 3,0 3,4 0,0\n"
                                                    "ROAD 3 1,2 0.25,0 0,0\n"
                                                    "ROAD 1 1,2 3,0 300,45\n");
    }
    EXPECT_EQ(
        Judged("out.dxf", "print(doc.layers.get('ROAD').dxf.linetype, 'LAYER9' in doc.layers)"),
        "HIDDEN False\n");
}

TEST_F(DxfConversion, KeepsEveryLineAndArcOfTheExample)
{
    ASSERT_EQ(Convert(kExample, "out.dxf"), 0) << errors;
    EXPECT_THAT(out, testing::Not(HasSubstr("Skipped")));

    const std::string exported = Judged("out.dxf", kListEntities);
    std::istringstream drawn(RunEzdxf(FromNativePath(kExample), kListEntities));
    int count = 0;
    for (std::string entity; std::getline(drawn, entity); ++count)
        EXPECT_NE(exported.find(entity + '\n'), std::string::npos) << entity;
    EXPECT_GT(count, 100);
}

TEST_F(DxfConversion, TakesItsUnitFromTheOptionOrElseTheHeader)
{
    const std::string line = Section("ENTITIES", "0|LINE|6|HIDDEN|11|12|");
    const std::string inInches = Section("HEADER", "9|$INSUNITS|70|1|9|$OTHER|70|4|") + line;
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
        ASSERT_EQ(Convert("kept.qnd", "out.dxf", {"--unit-mm", "1"}), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", "print('%g' % msp[0].vertices[1].dxf.location.x, doc.units, "
                                    "'%g' % (doc.header['$LTSCALE'] * msp[0].dxf.ltscale))"),
                  std::string(c.inMillimetres) + " 4 48\n");
    }
}

TEST_F(DxfConversion, ReadsJapaneseInEveryEncoding)
{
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
        WriteDxf("図面😀.DXF", dxf);
        ASSERT_EQ(Convert("図面😀.DXF", "out.dxf"), 0) << errors;
        EXPECT_EQ(Judged("out.dxf", "print(msp[0].dxf.layer, msp[0].dxf.text)"),
                  "表U+0100髙 表U+0100髙\n");
    }
}

TEST_F(DxfConversion, SaysWhatItReadAndWhatItSkipped)
{
    std::string layers;
    for (int number = 0; number < 258; ++number)
        layers += "0|LAYER|2|L" + std::to_string(number) + "|";
    WriteDxf("in.dxf", "999|a comment\r|" + Section("HEADER", "9|$ACADVER|1|AC1032|") +
                           Section("TABLES", "0|TABLE|2|LAYER|" + layers + "0|ENDTAB|") +
                           Section("ENTITIES", "0|HATCH|0|LINE \r|11|1|0|HATCH|0|MLINE|5|LINE|"
                                               "0|POLYLINE|0|VERTEX|10|0|20|0|42|0.5|0|VERTEX|"
                                               "10|1|20|0|42|0|0|SEQEND|0|TEXT|40|1|1|한?|"
                                               "0|TEXT|1| |0|\x1B[2J|") +
                           "0|EOF|rubbish");

    ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
    EXPECT_EQ(out, "Read " + PathOf("in.dxf") + ": 1 LINE, 1 POLYLINE, 1 TEXT\n" +
                       "Skipped: 1 ?[2J, 2 HATCH, 2 LAYER, 1 MLINE, 1 TEXT, " +
                       "1 characters outside code page 932, 1 polyline bulges\n" +
                       "Scale 1:5, at which the drawing fits its A3 sheet\n" + "Wrote " +
                       PathOf("out.qnd") + "\n");
    EXPECT_EQ(errors, "");
}

TEST_F(DxfConversion, PlacesInsertsAndSaysWhichFailed)
{
    const std::string blocks =
        Section("BLOCKS", "0|BLOCK|2|*U1|70|1|0|LINE|11|9|0|ENDBLK|"
                          "0|BLOCK|8|0|2|A|70|0|10|1|0|LINE|8|0|62|1|10|1|11|2|0|HATCH|0|ENDBLK|"
                          "0|BLOCK|2|A|0|LINE|11|9|0|ENDBLK|"
                          "0|BLOCK|2|B|0|INSERT|2|A|70|30000|71|30000|0|ENDBLK|");
    WriteDxf("in.dxf", blocks + Section("ENTITIES", "0|INSERT|2|A|10|5|20|6|41|3|0|INSERT|2|*U1|"
                                                    "0|INSERT|2|A|70|30000|71|30000|"));

    ASSERT_EQ(Convert("in.dxf", "out.dxf"), 0) << errors;
    EXPECT_THAT(Judged("out.dxf", kListEntities), testing::MatchesRegex("[^ ]* 1 5,6 8,6\n"));
    EXPECT_THAT(
        out,
        HasSubstr(": 1 INSERT\nSkipped: 1 HATCH in blocks, 2 INSERT (invisible, no usable block, "
                  "or too many copies), 1 INSERT in blocks\n"));
}

// One unit of the file is a metre, and the sheet is A3: 420 mm by 297 mm.
TEST_F(DxfConversion, WithoutAScaleTakesTheFirstStandardOneAtWhichTheDrawingFitsOrSaysItDoesNot)
{
    constexpr const char* kFits = ", at which the drawing fits its A3 sheet\n";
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
        ASSERT_EQ(Convert("in.dxf", "out.qnd", {"--scale", "3"}), 0) << errors;
        EXPECT_THAT(out, testing::Not(HasSubstr("Scale")));
    }
    WriteDxf("in.dxf", Section("ENTITIES", "0|LINE|60|1|11|1|"));
    ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
    EXPECT_THAT(out, testing::Not(HasSubstr("Scale")));
}

TEST_F(DxfConversion, ReadsAnEmptySectionThatEndsTheFile)
{
    const std::string line = Section("ENTITIES", "0|LINE|11|1|");
    for (const char* end : {"0|SECTION|0|EOF|", "0|SECTION|2|OBJECTS|0|EOF|"}) {
        WriteDxf("in.dxf", line + end);
        ASSERT_EQ(Convert("in.dxf", "out.qnd"), 0) << errors;
        EXPECT_THAT(out, HasSubstr(": 1 LINE\n"));
    }
}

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
            solid = looks.linetype_name == "CONTINUOUS"
            lines.append(" ".join([looks.layer, looks.color, "solid" if solid else "dashed"] +
                                  ["%.9g,%.9g" % (p[0] + 0.0, p[1] + 0.0) for p in points]))
walk(msp)
print("\n".join(sorted(lines)))
)";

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
    const std::string entities =
        Section("ENTITIES", "0|INSERT|2|T|8|GREEN|62|5|6|DASHED|10|0|20|10|"
                            "0|INSERT|2|OUTER|8|GREEN|62|1|10|0|20|20|"
                            "0|LINE|8|RED|60|1|11|9|21|0|"
                            "0|LINE|8|ELSEWHERE|62|256|6|DASHED|11|9|21|0|");
    WriteDxf("in.dxf", tables + blocks + entities + "0|EOF|");

    ASSERT_EQ(Convert("in.dxf", "out.dxf"), 0) << errors;
    EXPECT_THAT(out, HasSubstr("Skipped: 1 LINE\n"));
    const std::string drawn = Judged("in.dxf", kListDrawnLines);
    EXPECT_EQ(Judged("out.dxf", kListDrawnLines), drawn);
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), '\n'), 11);
}

TEST_F(DxfConversion, ReadsAFileOfManyBuffers)
{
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
    EXPECT_EQ(Convert("in.dxf", "out.pdf"), 1);
    ExpectFailureAbout("in.dxf", "No such file");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        WriteDxf("in.dxf", c.text);
        EXPECT_EQ(Convert("in.dxf", "out.pdf"), 1);
        ExpectFailureAbout("in.dxf", c.reason);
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
    EXPECT_THAT(out, HasSubstr("Left out: "));
    RunEzdxf(folder.PathOf("out.dxf"));
}

}  // namespace
