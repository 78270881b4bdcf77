/*
 * Feeds the groups of DIMENSION entities to CSizeObj::GetSizeObjFromDxf and checks the dimension
 * that comes back: its value, line ends, text, marks and angle. Read puts a NEXT entity after the
 * groups and checks that the reader stops there, so a test of any dimension also tests where the
 * entity ends. The kind that the reader reports stays in the fixture for the test to look at.
 * Tests that judge the laid-out text call GetMinMax first. The expected values come from an ezdxf
 * script or from small figures worked out by hand.
 */
#include <sstream>

#include "quenda2/annotations/dimensions/angle_dimension.h"
#include "quenda2/annotations/dimensions/linear_dimension.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/tables/layer_table.h"
#include "support/dxf_text.h"
#include "support/ezdxf.h"
#include "support/matchers.h"
#include "support/project_files.h"
#include "support/test_host.h"

namespace {

/// One DXF unit is 10 mm on paper, and 1000 in the value.
class DimensionReader : public testing::Test {
protected:
    template <class Dimension = CSizeObj>
    std::unique_ptr<Dimension> Read(const CString& groups)
    {
        DxfText text("DIMENSION", groups + "|0|NEXT");
        // The reader takes over from the keyword DIMENSION and leaves in the same variable the
        // keyword at which it stopped.
        std::unique_ptr<CSizeObj> dimension(
            CSizeObj::GetSizeObjFromDxf(&text, host.Tables(), text.keyword, kind));
        EXPECT_EQ(text.keyword, "NEXT");
        // The cast is unchecked, so a test must name the class that its group 70 yields. A null
        // result stays null, which PassesOverWhatItCannotShow relies on.
        return std::unique_ptr<Dimension>(static_cast<Dimension*>(dimension.release()));
    }

    TestHost host;
    // Written by the reader through a reference, so it tells of the entity read last.
    int kind = 0;
};

TEST_F(DimensionReader, MeasuresWhatEzdxfMeasures)
{
    // Each printed line is a measurement, a blank and the groups. The script drops the first tag,
    // the entity's name, because DxfText gets that separately. Lengths are multiplied by 1000 to
    // match the value shown here; the angular types 2 and 5 are already in degrees and stay as
    // they are.
    std::istringstream lines(RunEzdxf(kExample, R"(
from ezdxf.lldxf.tagwriter import TagCollector
a, b = (1, 2), (31, 42)
made = [msp.add_linear_dim(base, p, q, angle=angle)
        for base in ((10, 50), a, b) for p, q in ((a, b), (b, a)) for angle in (0, 90, 30, 180)]
made += [msp.add_aligned_dim(a, b, 5), msp.add_aligned_dim(b, a, -5),
         msp.add_radius_dim(a, radius=5, angle=30), msp.add_diameter_dim(a, radius=5, angle=200),
         msp.add_angular_dim_2l((9, 9), ((5, 1), (20, 4)), ((-1, 5), (-3, 20))),
         msp.add_angular_dim_3p((9, 9), a, (20, 0), (-5, 20)),
         msp.add_angular_dim_3p((-9, -9), a, (-5, 20), (20, 0))]
for one in made:
    one.render()
    tags = TagCollector(dxfversion=doc.dxfversion)
    one.dimension.export_dxf(tags)
    unit = 1 if one.dimension.dimtype in (2, 5) else 1000
    print(one.dimension.get_measurement() * unit,
          '|'.join(f'{code}|{value}' for code, value in tags.tags[1:]))
)"));
    int count = 0;
    double expected = 0;
    // The number is extracted first and getline takes the rest, so the first group code begins
    // with a blank and the reader has to accept that.
    for (std::string groups; lines >> expected && std::getline(lines, groups); ++count) {
        const auto dimension = Read(groups.c_str());
        ASSERT_TRUE(dimension) << groups;
        // The value is compared as text, so it needs enough decimals for the tolerance of 1e-3.
        // The digits are set before GetMinMax and the string is read after it.
        dimension->TextDigit = 6;
        dimension->GetMinMax();
        EXPECT_NEAR(ParseDouble(dimension->SizeText->String.View()), expected, 1e-3) << groups;
    }
    // The loop ends quietly at the first line that does not parse, so the count proves that no
    // case was lost: 3 bases, 2 orders and 4 angles make 24, and 7 more follow.
    EXPECT_EQ(count, 31);
}

TEST_F(DimensionReader, FindsTheEndsOfALinearDimension)
{
    // No row has group 50, and the measured points are (0, 0) and (3, 4). The line starts at the
    // second point's side. The point (5, 4) is level with (3, 4) and gives the upright line x =
    // 50. Type 33 is 32 + 1, an aligned dimension: through (-4, 3), along the direction (3, 4), it
    // runs from (-10, 70) to (-40, 30) on paper.
    const std::pair<const char*, CVect> cases[] = {
        {"70|0|10|3|20|5", {30, 50, 0, 50}},  {"70|0|10|5|20|4", {50, 40, 50, 0}},
        {"70|32|10|1|20|5", {30, 50, 0, 50}}, {"70|33|10|-4|20|3", {-10, 70, -40, 30}},
        {"70|1|10|3|20|4", {30, 40, 0, 0}},
    };
    for (const auto& [groups, line] : cases) {
        const auto linear = Read<CSizeLine>(CString("13|0|23|0|14|3|24|4|") + groups);
        EXPECT_EQ(kind, kDxfLinear);
        EXPECT_EQ(CVect(linear->SizeS, linear->SizeE), line) << groups;
        // The extension lines start at the measured points themselves, wherever the dimension line
        // lies.
        EXPECT_EQ(CVect(linear->SubS, linear->SubE), CVect(30, 40, 0, 0));
    }
}

TEST_F(DimensionReader, ReadsNoughtWhereTheMeasuredPointsLieAbreast)
{
    // The distance along the measuring direction is nought in each row, even where the points
    // differ. In the last row they differ by (0.5, -0.866025), which is square to the direction of
    // 30 degrees, (0.866025, 0.5). In the first the points coincide, so an aligned dimension has
    // no direction to take from them.
    const std::pair<const char*, const char*> cases[] = {
        {"aligned, one point twice", "70|1|13|3|23|4|14|3|24|4|10|3|20|5"},
        {"horizontal, one point twice", "70|0|13|3|23|4|14|3|24|4|10|1|20|6"},
        {"horizontal, one above the other", "70|0|13|3|23|4|14|3|24|1|10|1|20|6"},
        {"horizontal, plumb above them", "70|0|13|3|23|4|14|3|24|1|10|3|20|6"},
        {"vertical, side by side", "70|0|50|90|13|3|23|4|14|1|24|4|10|0|20|1"},
        {"turned, across", "70|0|50|30|13|3|23|4|14|3.5|24|3.133975|10|1|20|6"},
    };
    for (const auto& [name, groups] : cases) {
        const auto linear = Read(groups);
        linear->GetMinMax();
        EXPECT_EQ(linear->SizeText->String, "0") << name;
    }
}

TEST_F(DimensionReader, WritesAVerticalValueFromBottomToTop)
{
    // The measured points swap ends between the two runs, but the text must stand at +90 degrees
    // both times and not turn to -90 degrees with the order.
    for (const char* ends : {"23|0|24|4", "23|4|24|0"}) {
        const auto linear = Read(CString("70|0|50|90|10|-1|20|2|") + ends);
        linear->GetMinMax();
        EXPECT_NEAR(linear->SizeText->Angle, kHalfPi, 1e-6) << ends;
    }
}

TEST_F(DimensionReader, PutsTheMeasuredValueWhereTheTextAsksForIt)
{
    const struct {
        const char* given;
        const char* shown;
        // A text that comes down to the bare value stays kValueLength; with anything beside the
        // value it becomes kValueFixedText, and the number is part of the string.
        int value;
    } cases[] = {
        {"", "5000", kValueLength},
        {"<>", "5000", kValueLength},
        {"R<> typ.", "R5000 typ.", kValueFixedText},
        {"{\\fArial;see note}", "see note", kValueFixedText},
        // What ezdxf's `plain_mtext` makes of the codes, with the value in place of "<>".
        {"{\\H0.7x;<>}", "5000", kValueLength},
        {"<>\\PSECOND LINE", "5000\r\nSECOND LINE", kValueFixedText},
        {"\\A1;<>\\S0.01^ 0.02;", "50000.01^0.02", kValueFixedText},
        {"2\\~3", "2 3", kValueFixedText},
    };
    for (const auto& c : cases) {
        // The centre defaults to (0, 0), so the point (3, 4) gives a radius of 5 units, shown as
        // 5000. The text point (1, 2) lands at (10, 20), and LAYER3 has index 2.
        const auto radius = Read(CString("70|4|15|3|25|4|11|1|21|2|8|LAYER3|1|") + c.given);
        EXPECT_EQ(radius->SizeText->String, c.shown);
        EXPECT_EQ(radius->IsAuto, c.value);
        EXPECT_THAT(radius->SizeText->Org, IsAt(10, 20));
        EXPECT_EQ(radius->SizeText->GetProperty(kPropLayer), 2);
    }
}

TEST_F(DimensionReader, KeepsATextThatTheUserPlacedWhereTheFilePutsIt)
{
    // Bit 128 of group 70 is added to the type, so a three-point angle arrives as 5 + 128 = 133.
    constexpr int kPlacedByUser = 128;
    const struct {
        const char* name;
        int type;
        const char* points;
    } cases[] = {
        {"aligned", 1, "13|0|23|0|14|3|24|0|10|3|20|1"},
        {"radius", 4, "10|3|20|0|15|0|25|0"},
        {"two-line angle", 2, "13|0|23|0|14|1|24|0|15|0|25|0|10|0|20|1|16|0.7|26|0.7"},
        {"three-point angle", 5, "13|1|23|0|14|0|24|1|15|0|25|0|10|0.7|20|0.7"},
    };
    // Groups 11 and 21 hold (5.2, -4.1), which is (52, -41) on paper, well below the measured
    // figures.
    const CDPoint placed(52, -41);
    for (const auto& c : cases) {
        const CString groups = CString(c.points) + "|11|5.2|21|-4.1|1|<>";
        const auto dimension = Read(CString::Formatted("70|%d|", c.type | kPlacedByUser) + groups);
        const CVect box = dimension->GetMinMax();
        EXPECT_THAT(dimension->SizeText->GetMinMax().GetMidPoint(), IsAt(placed.x, placed.y))
            << c.name;
        // The box of the whole dimension has to reach down to the text as well, not just round the
        // lines.
        EXPECT_LT(box.StartPoint.y, placed.y) << c.name;

        // The same groups without bit 128: the point in the file no longer holds the text, and the
        // layout moves it away.
        const auto laidOut = Read(CString::Formatted("70|%d|", c.type) + groups);
        laidOut->GetMinMax();
        EXPECT_GT(Hypot(laidOut->SizeText->Org, placed), 10) << c.name;
    }
}

TEST_F(DimensionReader, StartsADiameterWithAnArrowAndARadiusWithADot)
{
    const auto diameter = Read("70|3|15|3|25|4");
    EXPECT_EQ(kind, kDxfRadial);
    EXPECT_EQ(diameter->MarkS->MarkType, kEndOpenArrow);
    EXPECT_EQ(diameter->MarkS->MarkLength, diameter->MarkE->MarkLength);
    EXPECT_EQ(diameter->MarkS->MarkAngle, diameter->MarkE->MarkAngle);
    EXPECT_EQ(Read("70|4|15|3|25|4")->MarkS->MarkType, kEndFilledCircle);
}

TEST_F(DimensionReader, TakesTheRayOfALineThatEndsAtTheVertex)
{
    // The first line runs from (1, 1) to the origin, where the two lines meet. Its ray must
    // therefore point to the end that is not the vertex, at 45 degrees. The second points to 90
    // degrees, and the arc point (1.2, 1.6) lies 2 units out, hence the radius of 20.
    const auto angle =
        Read<CSizeAngle>("70|2|13|1|23|1|14|0|24|0|15|0|25|0|10|0|20|5|16|1.2|26|1.6");
    EXPECT_EQ(kind, kDxfAngular);
    EXPECT_EQ(angle->GetScaleStr(), "45°"_sjis);
    EXPECT_THAT(angle->GetSizeE(), IsAt(0, 20));
}

TEST_F(DimensionReader, TakesTheAngleAtTheArcPointUnlessTheFileMeasuredAnother)
{
    // From the origin, first to the north-east and then to the east.
    const CString lines = "70|2|14|1|24|1|10|2|20|0|";
    const CString points = "70|5|13|1|23|1|14|2|24|0|";
    const struct {
        CString groups;
        // Middle of the measured sector in degrees. Two lines that cross make four sectors, and
        // the arc point picks one: (4, 1) lies at 14 degrees, between 0 and 45, so the middle is
        // 22.5; (-4, -1) picks the sector opposite, at 202.5. Group 42 holds the measured angle in
        // radians. With 5.497787, which is 315 degrees, it overrules the arc point, and the arc
        // goes the long way round.
        double middle;
        const char* degrees;
    } cases[] = {
        {lines + "16|4|26|1|42|0.785398", 22.5, "45"},
        {lines + "16|-4|26|-1|42|0.785398", 202.5, "45"},
        {lines + "16|0|26|4|42|2.356194", 112.5, "135"},
        {lines + "16|4|26|1", 22.5, "45"},
        {lines + "16|4|26|1|42|5.497787", 202.5, "315"},
        {points + "10|4|20|1|42|0.785398", 22.5, "45"},
        {points + "10|4|20|1|42|5.497787", 202.5, "315"},
        {"70|5|13|2|23|1|14|1|24|0|10|2|20|0.5", 13.282525588538994, "27"},
    };
    for (const auto& c : cases) {
        const auto angle = Read<CSizeAngle>(c.groups);
        EXPECT_EQ(angle->GetScaleStr(), c.degrees + "°"_sjis) << c.groups.GetString();
        EXPECT_EQ(angle->GetSizeM(), Polar(kOrigin, angle->SizeArc->Rad, ToRadians(c.middle)));
    }
}

TEST_F(DimensionReader, PassesOverWhatItCannotShow)
{
    // The last row describes two parallel lines, y = 0 and y = 1, which have no vertex. Read still
    // checks that the entity was consumed up to NEXT.
    for (const char* groups : {"70|6", "70|-1", "70|2|14|1|15|0|25|1|10|1|20|1"}) {
        EXPECT_EQ(Read(groups), nullptr) << groups;
        EXPECT_EQ(kind, kDxfNoDimension);
    }
}

}  // namespace
