// Arc-length and angle dimensions.

#include "quenda2/core/geometry/geometry.h"
#include "support/matchers.h"
#include "support/sample_dimensions.h"
#include "support/stored_bytes.h"

namespace {

using Segments = std::vector<CVect>;

// The sample arcs share this centre. Their measured points lie at radius 20 and the dimension arc
// at radius 30.
const CDPoint kCentre(50, 50);

TEST(ArcDimension, MeasuresAtTheRadiusOfItsPoints)
{
    // The length is the angle times 20. From 5.5 to 0.5 the arc passes zero: (0.5 - 5.5 + 2 pi) *
    // 20 = 25.664. Equal angles give 0, whereas a whole turn stays a whole turn.
    const std::pair<std::unique_ptr<CSizeArc>, const char*> cases[] = {
        {SampleArc(0, kHalfPi), "31.416"},
        {SampleArc(5.5, 0.5), "25.664"},
        {SampleArc(0, kTwoPi), "125.664"},
        {SampleArc(1, 1), "0.000"},
    };
    for (const auto& [arc, length] : cases) {
        arc->TextDigit = 3;
        EXPECT_EQ(arc->GetScaleStr(), length);
    }
}

TEST(ArcDimension, OfACircleKeepsItsLengthAndItsEndsWhenTurnedAndStored)
{
    const CArc circle(&kCentre, 20);
    CSizeArc turned(&circle);
    turned.Rot(&kCentre, kHalfPi);
    CSizeArc loaded;
    LoadFromBytes(loaded, StoredBytes(turned));

    EXPECT_EQ(loaded.GetScaleStr(), "126");
    EXPECT_THAT(loaded.GetSizeS(), IsAt(50, 70));
    // The dimension arc lies on the circle itself, so there is no room for extension lines.
    EXPECT_EQ(ExplodedSegments(loaded), Segments());
}

TEST(ArcDimension, OfACircleFollowsItsMeasuredPointsThroughAStretch)
{
    const auto circle = SampleArc(0, kTwoPi);
    // The box holds (70, 50), where the circle both starts and ends, so both points are caught and
    // move together.
    CVect roundPoints(69, 49, 71, 51);
    const CDPoint back(20, -20);
    EXPECT_TRUE(circle->IsStrokeRgnRect(&roundPoints, 0));
    // Offset subtracts its argument: (70, 50) - (20, -20) = (50, 70). The dimension arc keeps
    // radius 30, so its start lands on (50, 80).
    circle->Offset(&back, 0);

    EXPECT_EQ(circle->GetScaleStr(), "126");
    EXPECT_THAT(circle->GetSizeS(), IsAt(50, 80));
}

TEST(ArcDimension, PlacesItsTextAlongTheTangentRightSideUp)
{
    // The text "63" is 2.5 wide, and an arrow 3.1 long.
    const struct {
        double start;
        int place;
        CDPoint origin;
        double angle;
    } cases[] = {
        {0, kTextBetween, {50, 80.5}, 0},
        {0, kTextBeforeStart, {80.5, 45.65}, -kHalfPi},
        {0, kTextPastEnd, {19.5, 45.65}, kHalfPi},
        {kPi, kTextBetween, {50, 20.5}, 0},
    };
    for (const auto& c : cases) {
        // Between the ends, the text sits 0.5 above the line: 80.5 on the upper arc, 20.5 on the
        // lower. Outside, its centre lies an arrow and half a width past the end, 3.1 + 1.25 =
        // 4.35, hence y = 50 - 4.35 = 45.65.
        const auto arc = SampleArc(c.start, c.start + kPi);
        arc->TextPos = c.place;
        EXPECT_EQ(PlacedText(*arc).Org, c.origin);
        // Compared as directions, so angles a full turn apart count as equal.
        EXPECT_EQ(UnitVector(arc->SizeText->Angle), UnitVector(c.angle));
    }
}

TEST(ArcDimension, KeepsADraggedTextWhereItWasDropped)
{
    const auto lower = SampleArc(kPi, kTwoPi);
    DragGrip(*lower, {50, 20.5}, {0, -3.5});
    // The distance is signed: the arc's lowest point is at y = 20, and 0.5 - 3.5 = -3 puts the
    // text at 17.
    EXPECT_NEAR(lower->TextDist, -3, 1e-9);
    EXPECT_THAT(PlacedText(*lower).Org, IsAt(50, 17));
}

TEST(ArcDimension, ChangesOnlyItsRadiusWhenTheArcIsDragged)
{
    const auto arc = SampleArc(0, kPi);
    DragGrip(*arc, {50, 79}, {0, 5});
    EXPECT_EQ(arc->GetScaleStr(), "63");
    // The drag adds 5 to the radius of 30. An extension line starts 2 past its measured point and
    // ends 1 past the arc, so it runs between 72 and 86.
    EXPECT_EQ(ExplodedSegments(*arc), Segments({{86, 50, 72, 50}, {14, 50, 28, 50}}));
}

TEST(ArcDimension, KeepsItsDistanceFromADraggedMeasuredPoint)
{
    const auto shorter = SampleArc(0, kPi);
    // The point goes to (62, 66), which is (12, 16) from the centre and so still at radius 20. At
    // radius 30 the same direction gives (68, 74).
    DragGrip(*shorter, {70, 50}, {-8, 16});
    EXPECT_THAT(shorter->GetOri(), IsAt(50, 50));
    EXPECT_THAT(shorter->GetSizeS(), IsAt(68, 74));

    // Past the middle, the three points run clockwise.
    const auto reversed = SampleArc(0, kPi);
    DragGrip(*reversed, {70, 50}, {-32, 16});
    // The ends have changed places: the dragged start, now at (38, 66), is the end.
    EXPECT_THAT(reversed->SubE, IsAt(38, 66));
    EXPECT_THAT(reversed->GetSizeE(), IsAt(32, 74));
}

TEST(ArcDimension, IsPickedOnWhatIsNearest)
{
    const auto arc = SampleArc();
    // (0.96, 0.28) is a unit vector, so this point lies 1 inside the arc and is nearest to (50 +
    // 28.8, 50 + 8.4).
    EXPECT_THAT(NearestPointOn(*arc, {50 + 29 * 0.96, 50 + 29 * 0.28}).at, IsAt(78.8, 58.4));
    EXPECT_THAT(NearestPointOn(*arc, {74, 49}).at, IsAt(74, 50));

    // This crosses the circle just before the arc's start at (80, 50), where a line is drawn only
    // if the ends are prolonged outwards.
    const CVect acrossStub(75, 45, 85, 45);
    const CVect acrossArc(75, 55, 85, 55);
    EXPECT_FALSE(arc->IsStrokeCross(&acrossStub, 0));
    EXPECT_TRUE(arc->IsStrokeCross(&acrossArc, 0));
    arc->DirectType = kLineStubs;
    EXPECT_TRUE(arc->IsStrokeCross(&acrossStub, 0));
    EXPECT_FALSE(arc->IsStrokeCross(&acrossArc, 0));
}

TEST(ArcDimension, ClosesTheCircleWhenItsExtensionsOverlap)
{
    // The arc runs nearly all the way round, leaving a gap of 0.1 radians, or 3 units at radius
    // 30. Prolonged at both ends it covers more than a full turn, which must not be reduced to a
    // short arc.
    const auto arc = SampleArc(1, 0.9);
    arc->DirectType = kLineThrough;
    const CVect acrossFarSide(15, 50, 25, 50);
    EXPECT_TRUE(arc->IsStrokeCross(&acrossFarSide, 0));
}

TEST(ArcDimension, StillRunsFromItsFirstPointWhenMirrored)
{
    const auto arc = SampleArc();
    const CVect axis(50, 0, 50, 1);
    arc->Mirror(&axis);
    // Mirroring reverses the sense of rotation, so the ends swap to keep the arc
    // counter-clockwise. Otherwise it would measure three quarters of a turn, 94 instead of 31.
    EXPECT_EQ(ExplodedSegments(*arc), Segments({{50, 81, 50, 72}, {19, 50, 28, 50}}));
    EXPECT_EQ(arc->GetScaleStr(), "31");
}

TEST(ArcDimension, BecomesAPathWithItsOldValueUnderUnequalFactors)
{
    const std::unique_ptr<CStroke> larger(SampleArc()->CopyMagnify({2, 2}, &kOrigin, 1));
    EXPECT_EQ(dynamic_cast<CSizeArc&>(*larger).GetScaleStr(), "63");

    // Stretched in one direction a circular arc is no longer circular, so the copy is a path. A
    // path measures length, hence the old text must be carried over.
    const std::unique_ptr<CStroke> wider(SampleAngle()->CopyMagnify({2, 1}, &kOrigin, 1));
    auto& path = dynamic_cast<CSizeJntLine&>(*wider);
    EXPECT_EQ(PlacedText(path).String, "90°"_sjis);
    EXPECT_EQ(ExplodedSegments(path), Segments({{162, 50, 124, 50}}));
}

TEST(AngleDimension, MeasuresCounterClockwise)
{
    const CDPoint east(10, 0);
    const CDPoint north(0, 5);
    EXPECT_EQ(CSizeAngle(&kOrigin, &east, &north).GetScaleStr(), "90°"_sjis);
    // Swapping the rays gives the rest of the turn, not a negative angle.
    EXPECT_EQ(CSizeAngle(&kOrigin, &north, &east).GetScaleStr(), "270°"_sjis);
    EXPECT_EQ(CSizeAngle().GetScaleStr(), "0°"_sjis);
}

TEST(AngleDimension, TurnsItsRaysAndKeepsItsRadius)
{
    const auto angle = SampleAngle();
    // The ray's point moves to (60, 40), 45 degrees below the axis: 90 + 45 = 135.
    DragGrip(*angle, {60, 50}, {0, -10});
    EXPECT_EQ(angle->GetScaleStr(), "135°"_sjis);

    CVect roundVertex(49, 49, 51, 51);
    const CDPoint back(0, 10);
    EXPECT_TRUE(angle->IsStrokeRgnRect(&roundVertex, 0));
    angle->Offset(&back, 0);
    // The vertex is now at (50, 40), level with the dragged point, and the arc around it still has
    // radius 30.
    EXPECT_THAT(angle->GetSizeS(), IsAt(80, 40));
    EXPECT_THAT(angle->GetSizeE(), IsAt(50, 70));
}

TEST(AngleDimension, KeepsItsMiddleBetweenRaysInTheLowerHalf)
{
    const auto angle = SampleAngle();
    angle->Rot(&kCentre, -0.25);
    // Marks this one point for the next Offset, which leaves the others alone. As Offset
    // subtracts, the difference computed below lands it at direction -1.
    angle->SubE.flag = 1;
    const CDPoint back = angle->SubE - Polar(kCentre, 10, -1);
    angle->Offset(&back, 0);

    // From -0.25 counter-clockwise to -1 is 2 pi - 0.75, and half of that past the start is pi -
    // 0.625. The plain mean of both angles, -0.625, would point the opposite way.
    EXPECT_NEAR(MyAtan(&kCentre, &angle->SizeArc->MidPt), kPi - 0.625, 0.001);
}

TEST(AngleDimension, ExplodesOnlyExtensionLinesThatRunOutwards)
{
    const auto angle = SampleAngle();
    angle->SetRad(20, angle->SizeArc);
    // The first ray's point at 60 lies inside radius 20, so its line runs from 62 to 71. A line
    // that would have to run inwards is left out.
    EXPECT_EQ(ExplodedSegments(*angle), Segments({{71, 50, 62, 50}}));
}

}  // namespace
