// Radius, linear and path dimensions.

#include "platform/windows/keyboard.h"
#include "quenda2/core/geometry/geometry.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/sample_dimensions.h"
#include "support/test_host.h"

namespace {

using Segments = std::vector<CVect>;

TEST(RadiusDimension, PlacesItsTextByPlaceAndKeepsItReadable)
{
    // The text "40" is 2.5 wide; the centre mark is 0.3 long and the arrow 3.1.
    const struct {
        // The radius starts at the origin, so this is both its far end and its direction.
        CDPoint end;
        int place;
        // Along the line, the text clears the mark by half its own width: 0.3 + 1.25 = 1.55 before
        // the start and 40 + 3.1 + 1.25 = 44.35 past the end. Across the line it stands off by
        // 0.5.
        CDPoint origin;
        // The radius to (-40, 0) points at 180 degrees and the one to (0, -40) at 270, yet their
        // texts read at 0 and 90.
        double angle;
    } cases[] = {
        {{40, 0}, kTextBetween, {20, 0.5}, 0},
        {{40, 0}, kTextBeforeStart, {-1.55, 0.5}, 0},
        {{-40, 0}, kTextPastEnd, {-44.35, 0.5}, 0},
        {{0, 40}, kTextBetween, {-0.5, 20}, kHalfPi},
        {{0, -40}, kTextPastEnd, {-0.5, -44.35}, kHalfPi},
    };
    for (const auto& c : cases) {
        CSizeRadius radius;
        radius.SizeE = c.end;
        radius.TextPos = c.place;
        EXPECT_EQ(PlacedText(radius).Org, c.origin);
        // Unit vectors make angles a whole turn apart count as equal.
        EXPECT_EQ(UnitVector(radius.SizeText->Angle), UnitVector(c.angle));
    }
}

TEST(RadiusDimension, KeepsADraggedTextOnTheSideWhereItWasDropped)
{
    // Leans this small leave the line practically vertical but change the sign of its x, which
    // must not throw the text to the other side.
    for (const double lean : {0.0, 1e-12, -1e-12, 1e-9, -1e-9, 1e-3, -1e-3}) {
        for (const double rise : {10, -10}) {
            for (const double side : {3, -3}) {
                CSizeRadius radius;
                radius.SizeE = {lean, rise};
                const CDPoint text = PlacedText(radius).Org;
                DragGrip(radius, text, CDPoint(side, rise / 2) - text);
                // The text is placed anew from the line, and a lean of 0.001 moves the line's
                // middle by 0.0005, hence the tolerance.
                EXPECT_NEAR(PlacedText(radius).Org.x, side, 0.01) << lean << ' ' << rise;
            }
        }
    }
}

TEST(RadiusDimension, RunsFarEnoughForATextDraggedPastItsEnd)
{
    CSizeRadius radius;
    radius.SizeE = {40, 0};
    radius.DirectType = kLineStubs;
    radius.TextHeader = "RADIUS";  // With "40", 10 wide.
    // The drop point is (35, -2), still short of the end at 40, but the text is too wide to stay
    // between the ends.
    DragGrip(radius, {20, 0.5}, {15, -2.5});

    EXPECT_EQ(radius.TextPos, kTextPastEnd);
    EXPECT_DOUBLE_EQ(radius.TextDist, -2);
    // The stub runs under the whole text: 40 + 3.1 for the arrow + 10 for the text = 53.1.
    EXPECT_EQ(ExplodedSegments(radius), Segments({{53.1, 0, 40, 0}}));
    radius.SizeExt = 20;
    radius.DirectType = kLineThrough;
    // The longer of the two reaches wins: the extension of 20 exceeds the 13.1 that the text
    // needs.
    EXPECT_EQ(ExplodedSegments(radius), Segments({{0, 0, 60, 0}}));
    EXPECT_THAT(NearestPointOn(radius, {10, 1}).at, IsAt(10, 0));
}

TEST(RadiusDimension, LeavesAFreeTextWhereItIs)
{
    const auto radius = SampleRadius();
    radius->TextPos = kTextFree;
    radius->SizeText->Org = {70, 10};
    const CDPoint back(-1, -2);
    // Offset subtracts its vector, so (70, 10) becomes (70 + 1, 10 + 2).
    radius->Offset(&back, 1);

    EXPECT_THAT(PlacedText(*radius).Org, IsAt(71, 12));
    EXPECT_EQ(radius->SizeText->Angle, 0);
}

TEST(RadiusDimension, IsNotWorthKeepingWithoutALength)
{
    CSizeRadius radius;
    EXPECT_EQ(radius.Correct(), 0);
    // The result is a null pointer here, not an empty list, so callers have to check for it.
    EXPECT_EQ(radius.TransformIntoLines(), nullptr);
}

TEST(LinearDimension, MeasuresAlongItsLine)
{
    const auto linear = SampleLinear();
    EXPECT_EQ(linear->GetScaleStr(), "30");
    // Only the direction of the line counts, not its length. A vertical line measures the y
    // distance between (20, 20) and (50, 60), which is 40.
    linear->SizeE = {20, 71};
    EXPECT_EQ(linear->GetScaleStr(), "40");
    // From (20, 70) the line now runs along (-3, -4) / 5, parallel to the measured points, so it
    // gives their full distance: the root of 30² + 40² is 50.
    linear->SizeE = {17, 66};
    EXPECT_EQ(linear->GetScaleStr(), "50");
}

TEST(LinearDimension, DrawsAndExplodesTheLinesOfItsStyle)
{
    TestHost host;
    const std::pair<int, Segments> cases[] = {
        {kLineNone, {}},
        {kLineInside, {{20, 70, 50, 70}}},
        {kLineStubs, {{60, 70, 50, 70}, {10, 70, 20, 70}}},
        {kLineThrough, {{10, 70, 60, 70}}},
    };
    for (const auto& [style, line] : cases) {
        const auto linear = SampleLinear();
        linear->DirectType = style;
        // Extension lines start 1 beyond the dimension line and stop 2 short of the measured
        // point: from 71 down to 22 for y = 20, and to 62 for y = 60.
        Segments expected = {{20, 71, 20, 22}, {50, 71, 50, 62}};
        expected.insert(expected.end(), line.begin(), line.end());
        RecordingDC dc;
        linear->Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);

        EXPECT_EQ(ExplodedSegments(*linear), expected);
        // The drawing also holds two barbs for each of the two marks, which ExplodedSegments
        // leaves out.
        constexpr std::size_t kBarbs = 4;
        EXPECT_EQ(dc.Segments().size(), expected.size() + kBarbs);
        EXPECT_EQ(UnitVector(linear->MarkS->MarkDirection),
                  CDPoint(style < kLineStubs ? 1 : -1, 0));
        // The box reaches down to the measured point at y = 20, although the extension line ends
        // at 22.
        EXPECT_EQ(linear->GetMinMax().StartPoint, CDPoint(style < kLineStubs ? 20 : 10, 20));
    }
}

TEST(LinearDimension, LeavesOutAnExtensionLineThatIsOffOrNoLongerThanTheGap)
{
    const auto linear = SampleLinear();
    linear->bSubS = 0;
    // This leaves 70 - 68 = 2, exactly the gap, so there is nothing left to draw at this end.
    linear->SubE.y = 68;
    const CVect acrossHiddenLine(15, 40, 25, 40);

    EXPECT_EQ(ExplodedSegments(*linear), Segments({{20, 70, 50, 70}}));
    EXPECT_THAT(NearestPointOn(*linear, {21, 40}).at, IsAt(21, 70));
    // The crossing test, unlike the pick, still counts the line that is switched off.
    EXPECT_TRUE(linear->IsStrokeCross(&acrossHiddenLine, 0));
    linear->bSubS = 1;
    EXPECT_THAT(NearestPointOn(*linear, {21, 40}).at, IsAt(20, 40));
    // The pick reaches down to the measured point even where the extension line is too short to be
    // drawn.
    EXPECT_THAT(NearestPointOn(*linear, {50, 60}).at, IsAt(50, 68));
}

TEST(LinearDimension, SlidesItsLineAlongTheExtensionLinesUnlessOnlyCtrlIsDown)
{
    const struct {
        bool control, shift;
        // The extension lines are vertical, so without Ctrl only the y part of the drag takes
        // effect, and a drag by (-30, 0) changes nothing. Shift cancels the effect of Ctrl.
        CDPoint by;
        CVect line;
    } cases[] = {
        {false, false, {3, 5}, {20, 75, 50, 75}},
        {true, false, {3, 5}, {23, 75, 53, 75}},
        {true, true, {3, 5}, {20, 75, 50, 75}},
        {false, false, {-30, 0}, {20, 70, 50, 70}},
    };
    for (const auto& c : cases) {
        const auto linear = SampleLinear();
        SetKeyState(VK_CONTROL, c.control);
        SetKeyState(VK_SHIFT, c.shift);
        DragGrip(*linear, {20, 70}, c.by);
        EXPECT_EQ(CVect(linear->SizeS, linear->SizeE), c.line);
    }
}

TEST(LinearDimension, FollowsADraggedMeasuredPoint)
{
    const auto linear = SampleLinear();
    // The measured point goes to (22, 13). The dimension line keeps its height and only its start
    // follows to x = 22, which leaves 50 - 22 = 28.
    DragGrip(*linear, {20, 20}, {2, -7});
    EXPECT_THAT(linear->SizeS, IsAt(22, 70));
    EXPECT_EQ(linear->GetScaleStr(), "28");
}

TEST(LinearDimension, IsReadFromBottomToTopAfterAnyQuarterTurn)
{
    for (const double angle : {kHalfPi, -kHalfPi, kThreeHalvesPi, -kThreeHalvesPi, -M_PI / 2}) {
        const auto linear = SampleLinear();
        linear->Rot(&kOrigin, angle);
        EXPECT_EQ(UnitVector(PlacedText(*linear).Angle), CDPoint(0, 1)) << angle;
    }
    const auto mirrored = SampleLinear();
    // Mirroring in this diagonal turns the direction (1, 0) into (0, -1), so a text that merely
    // followed the line would read downwards.
    const CVect diagonal(0, 0, 3, -3);
    mirrored->Mirror(&diagonal);
    EXPECT_EQ(UnitVector(PlacedText(*mirrored).Angle), CDPoint(0, 1));
}

// Divide cuts a piece off at the point, or adds one if the point lies outside, and returns it as a
// new dimension that the caller owns. A point at x = 30 gives 20 to 30 to the new piece and leaves
// 30 to 50 in the old one. Points at 65 and 15 leave the old one at 30.
TEST(LinearDimension, DividesIntoAChain)
{
    const struct {
        CDPoint p;
        CVect line, measured;
        const char* left;
    } cases[] = {
        {{30, 5}, {20, 70, 30, 70}, {20, 20, 30, 5}, "20"},
        {{65, 5}, {50, 70, 65, 70}, {50, 60, 65, 5}, "30"},
        {{15, 5}, {15, 70, 20, 70}, {15, 5, 20, 20}, "30"},
    };
    for (const auto& c : cases) {
        const auto linear = SampleLinear();
        const std::unique_ptr<CSizeLine> next(static_cast<CSizeLine*>(linear->Divide(&c.p)));
        EXPECT_EQ(CVect(next->SizeS, next->SizeE), c.line);
        EXPECT_EQ(CVect(next->SubS, next->SubE), c.measured);
        EXPECT_EQ(linear->GetScaleStr(), c.left);
    }
    const CDPoint underTheEnd(50, 5);
    // A point level with an end would make a piece of no length, so there is no new dimension.
    EXPECT_EQ(SampleLinear()->Divide(&underTheEnd), nullptr);
}

TEST(LinearDimension, MagnifiesItsLengthsAlsoByAFactorThatReflects)
{
    const std::unique_ptr<CSizeLine> copy(
        static_cast<CSizeLine*>(SampleLinear()->CopyMagnify({-2, 3}, &kOrigin, 1)));
    EXPECT_DOUBLE_EQ(copy->MarkE->MarkLength, 6.2);
    EXPECT_EQ(copy->SizeExt, 20);
    // Places take both factors, but lengths take 2, the size of the x factor. The first extension
    // line thus runs from 70 * 3 + 1 * 2 = 212 to 20 * 3 + 2 * 2 = 64.
    EXPECT_EQ(ExplodedSegments(*copy),
              Segments({{-40, 212, -40, 64}, {-100, 212, -100, 184}, {-40, 210, -100, 210}}));
}

TEST(PathDimension, PutsItsTextOnTheSectionWhereItIsDropped)
{
    const auto path = SamplePath();
    EXPECT_THAT(PlacedText(*path).Org, IsAt(40, 20.5));

    // The text is dropped at (62, 33.5), beside the section from (60, 20) to (60, 40). It keeps
    // its distance of 2 on the right of that section but slides to the middle, y = 30.
    DragGrip(*path, {40, 20.5}, {22, 13});
    EXPECT_EQ(path->TextPos, 1);
    EXPECT_DOUBLE_EQ(path->TextDist, -2);
    EXPECT_THAT(PlacedText(*path).Org, IsAt(62, 30));

    // A section number out of range falls back to the first section and keeps the distance of -2,
    // so y is 20 - 2 = 18.
    for (const int noSection : {-3, -1, 2, 1000}) {
        path->TextPos = noSection;
        EXPECT_THAT(PlacedText(*path).Org, IsAt(40, 18)) << noSection;
    }
}

TEST(PathDimension, MeasuresItsPathAfterEveryEdit)
{
    const auto path = SamplePath();
    DragGrip(*path, {60, 20}, {-40, 20});
    EXPECT_EQ(path->GetScaleStr(), "60");
    // The bend is now at (40, 30), and two sections of 22.36 add up to 44.72, shown as 45.
    DragGrip(*path, {20, 40}, {20, -10});
    EXPECT_EQ(path->GetScaleStr(), "45");

    const std::unique_ptr<CStroke> wide(SamplePath()->CopyMagnify({2, 1}, &kOrigin, 0));
    EXPECT_EQ(static_cast<CSizeObj&>(*wide).GetScaleStr(), "100");
}

TEST(PathDimension, TurnsItsMarksWithTheEndSections)
{
    const auto path = SamplePath();
    // The call is made for its effect on the marks, not for the box it returns.
    path->GetMinMax();
    EXPECT_EQ(UnitVector(path->MarkS->MarkDirection), CDPoint(1, 0));
    EXPECT_EQ(UnitVector(path->MarkE->MarkDirection), CDPoint(0, -1));
    EXPECT_THAT(path->MarkE->MarkPos, IsAt(60, 40));
}

// The ends of a closed path coincide, so its worth has to be judged by its length, 4 + 3 + 5 = 12,
// and not by the distance between its ends. A path without points is still rejected.
TEST(PathDimension, IsKeptOnAClosedPath)
{
    CLine loop;
    loop.AddPoints({{0, 0}, {4, 0}, {4, 3}, {0, 0}});
    CSizeJntLine path(&loop);
    EXPECT_EQ(path.Correct(), 1);
    EXPECT_EQ(path.GetScaleStr(), "12");
    EXPECT_EQ(OwnedList(path.TransformIntoLines())->GetCount(), 4);
    EXPECT_EQ(CSizeJntLine().Correct(), 0);
}

}  // namespace
