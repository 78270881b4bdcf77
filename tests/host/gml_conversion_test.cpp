/*
 * Converts two small GML files, one of contours and one of a spot height, and checks the drawing
 * with ezdxf and the messages when a file cannot be used. The fixture writes both files before
 * each test, and a test then damages, removes or adds files as it needs.
 */
#include "support/conversion_test.h"
#include "support/ezdxf.h"
#include "support/gml_text.h"

namespace {

using testing::HasSubstr;

const char* const kContours = "FG-GML-533946-Cntr-1.xml";
const char* const kSpots = "FG-GML-533946-ElevPt-1.xml";

class GmlConversion : public ConversionTest {
protected:
    GmlConversion()
    {
        // The contours join the same two places in opposite directions, and the spot height stands
        // where the first one starts, so two places are enough to check all three.
        folder.Write(kContours, GmlDataset(GmlContour("35.7 139.8 35.71 139.81", "40") +
                                           GmlContour("35.71 139.81 35.7 139.8", "50")));
        folder.Write(kSpots, GmlDataset(GmlSpotHeight("35.7 139.8", "12.3")));
    }

    int ConvertBoth(const std::string& output)
    {
        return RunHost(
            {"convert", "--zone", "9", PathOf(kContours), PathOf(kSpots), PathOf(output)});
    }
};

TEST_F(GmlConversion, WritesALayerForEachFileInTheMetresOfTheZone)
{
    ASSERT_EQ(ConvertBoth("direct.dxf"), 0) << errors;
    EXPECT_THAT(out, HasSubstr("1 point mark, 2 polyline, 1 text"));
    // The second way goes through the stored drawing and is given no zone, so the file must
    // already hold plane coordinates.
    ASSERT_EQ(ConvertBoth("map.qnd"), 0) << errors;
    ASSERT_EQ(Convert("map.qnd", "stored.dxf"), 0) << errors;

    // The places are those that cs2cs gives; the figures stand 1 mm to the right, at 1:2500.
    for (const char* name : {"direct.dxf", "stored.dxf"}) {
        // Unpacking into three names fails if the model space holds any other number of entities.
        // The contour at 50 has a weight of 35 and the one at 40 a weight of 13, which are 0.35 mm
        // and 0.13 mm. The 6 stands for metres.
        EXPECT_EQ(RunEzdxf(folder.PathOf(name), R"(
here, there = (-3016.496, -33283.026), (-2111.284, -32173.863)
ordinary, index, figures = msp
for p, judged in zip([*ordinary.points(), figures.dxf.align_point - (2.5, 0)], [here, there, here]):
    assert p.distance(judged) < 0.05, p
print(doc.units, ordinary.dxf.layer, ordinary.dxf.lineweight, index.dxf.lineweight)
print(figures.dxf.layer, figures.dxf.text))"),
                  "6 FG-GML-533946-Cntr-1 13 35\nFG-GML-533946-ElevPt-1 12.3\n");
    }
}

TEST_F(GmlConversion, NamesTheFileThatCannotBeRead)
{
    folder.Write(kSpots, "<Dataset><ElevPt>");
    EXPECT_EQ(ConvertBoth("out.dxf"), 1);
    ExpectFailureAbout(kSpots, "cut off");

    std::filesystem::remove(PathOf(kSpots));
    EXPECT_EQ(ConvertBoth("out.dxf"), 1);
    ExpectFailureAbout(kSpots, "No such file");

    folder.Write("map.xml", GmlDataset(""));
    EXPECT_EQ(Convert("map.xml", "out.dxf", {"--zone", "9"}), 1);
    ExpectFailureAbout("map.xml", "grid square");
    // The failed conversions must leave no "out.dxf".
    EXPECT_THAT(FilesInFolder(), testing::ElementsAre(kContours, "map.xml"));
}

TEST_F(GmlConversion, NeedsTheZone)
{
    // The status is 2 here, while a file that cannot be read gives 1.
    EXPECT_EQ(Convert(kContours, "out.dxf"), 2);
    EXPECT_THAT(errors, HasSubstr("--zone"));
}

}  // namespace
