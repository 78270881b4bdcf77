/*
 * Checks the calculations behind arcs: fitting one to points or a radius, crossing it with
 * segments, lines and circles, and finding common tangents. Angles run counter-clockwise from the
 * positive x axis with y upwards. Most figures rest on the 3-4-5 triangle in a circle of radius 5,
 * so the expected points are whole numbers. The return codes matter as much as the points, because
 * they tell a miss from a crossing that lies off the arc or segment.
 */
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/object_crossing.h"
#include "quenda2/objects/line/line.h"
#include "support/cutting.h"
#include "support/matchers.h"

namespace {

using testing::ElementsAre;

CArc Circle(double x, double y, double radius)
{
    const CDPoint centre(x, y);
    return CArc(&centre, radius);
}

TEST(ThreePointArc, RunsCounterClockwiseThroughTheMiddlePoint)
{
    const CDPoint left(-4, 2);
    const CDPoint top(1, 7);
    const CDPoint right(6, 2);
    CArc arc(&kOrigin, 1, kOpenArc);

    // Left, top, right runs clockwise, so the arc starts at the right point by direction. StartPt
    // still holds the first point given.
    ASSERT_EQ(arc.P3toArc(&left, &top, &right), 1);
    EXPECT_THAT(arc.Ori, IsAt(1, 2));
    EXPECT_EQ(arc.GetStartPoint(), right);
    EXPECT_EQ(arc.GetMidPoint(), top);
    EXPECT_EQ(arc.StartPt, left);

    // From the top through the left to the right is three quarters of a circle.
    ASSERT_EQ(arc.P3toArc(&top, &left, &right), 1);
    EXPECT_NEAR(arc.GetLength(), 5 * kThreeHalvesPi, 1e-6);
}

TEST(ThreePointArc, StaysAccurateForAChordThatIsAlmostLevel)
{
    // The points lie on a circle of radius 5 round (100, 0). 1e-15 is about the smallest step a
    // double can take from 4, so the first two differ in height without being level, and a formula
    // dividing by that difference would lose all accuracy.
    const CDPoint points[] = {{103, 4}, {97, 4 + 1e-15}, {95, 0}};
    CArc arc;
    ASSERT_EQ(arc.P3toArc(&points[0], &points[1], &points[2]), 1);
    EXPECT_THAT(arc.Ori, IsAt(100, 0));
}

TEST(ThreePointArc, RefusesPointsOnALine)
{
    // A level line, an upright one, one whose decimals are not exact in binary, and one with a
    // point given twice.
    const CDPoint lines[][3] = {{{0, 1}, {2, 1}, {5, 1}},
                                {{1, 0}, {1, 2}, {1, 5}},
                                {{0, 0}, {0.1, 0.3}, {0.7, 2.1}},
                                {{1, 1}, {1, 1}, {4, 3}}};
    for (const auto& p : lines) {
        CArc arc = Circle(8, 9, 1);
        EXPECT_EQ(arc.P3toArc(&p[0], &p[1], &p[2]), 0);
        // The start of the circle made above, so a refusal leaves the arc unchanged.
        EXPECT_THAT(arc.StartPt, IsAt(9, 9));
    }
}

TEST(ArcRadius, IsRefittedOnTheSameSideOfTheEnds)
{
    const CDPoint centre(0, -3);
    // The ends are (4, 0) and (-4, 0), with the centre below them.
    CArc arc(&centre, 5, kOpenArc, std::atan2(3, 4), std::atan2(3, -4));
    // Half the chord is 4, so no circle of radius 3.9 reaches both ends.
    EXPECT_EQ(arc.SetArc2PR(3.9), 0);
    // The new centre is sqrt(8.5^2 - 4^2) = 7.5 below the chord, and the middle is at -7.5 + 8.5 =
    // 1.
    ASSERT_EQ(arc.SetArc2PR(8.5), 1);
    EXPECT_THAT(arc.Ori, IsAt(0, -7.5));
    EXPECT_THAT(arc.StartPt, IsAt(4, 0));
    EXPECT_THAT(arc.MidPt, IsAt(0, 1));
}

TEST(ArcWithSegment, CountsTheCrossingsOnBoth)
{
    const struct {
        const char* name;
        CVect segment;
        int count;
        CDPoint first;
    } cases[] = {
        {"through", {-9, 3, 9, 3}, 2, {-4, 3}},
        {"from inside", {0, 3, 9, 3}, 1, {4, 3}},
        {"just short", {0, 3, 3.995, 3}, 1, {4, 3}},
        {"one off the arc", {3, -9, 3, 9}, 1, {3, 4}},
        {"tangent", {-9, 5, 9, 5}, 2, {0, 5}},
        {"both off the arc", {-9, -3, 9, -3}, 0, {4, -3}},
        {"past the circle", {-9, 6, 9, 6}, -1, {}},
        {"no length", {1, 1, 1, 1}, 0, {}},
    };
    const CArc upperHalf(&kOrigin, 5, kOpenArc, 0, kPi);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDPoint first;
        CDPoint second;
        EXPECT_EQ(upperHalf.CrossAL(&c.segment, first, second, 0.01), c.count);
        EXPECT_EQ(first, c.first);
    }
}

TEST(CircleWithCircle, GivesTheUpperOrRightCrossingFirst)
{
    const struct {
        const char* name;
        CDPoint centre;
        double radius;
        int count;
        CDPoint first, second;
    } cases[] = {
        {"to the right", {8, 0}, 5, 2, {4, 3}, {4, -3}},
        {"to the left", {-8, 0}, 5, 2, {-4, 3}, {-4, -3}},
        {"above", {0, 8}, 5, 2, {3, 4}, {-3, 4}},
        {"touching", {0, -7}, 2, 1, {0, -5}, {0, -5}},
        {"apart", {20, 0}, 5, -1, {}, {}},
        {"inside", {1, 0}, 1, -1, {}, {}},
        {"concentric", {0, 0}, 5, -1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDPoint a;
        CDPoint b;
        EXPECT_EQ(CrossAA(0, 0, 5, c.centre.x, c.centre.y, c.radius, &a.x, &a.y, &b.x, &b.y),
                  c.count);
        EXPECT_EQ(a, c.first);
        EXPECT_EQ(b, c.second);
    }
}

TEST(CommonTangent, TouchesBothCircles)
{
    const CArc small = Circle(1, 2, 2);
    const CArc large = Circle(14, 6, 5);
    // -1 asks for the tangents that pass between the circles, 1 for those that keep both on one
    // side; root picks one of the two.
    for (const int inner : {-1, 1}) {
        for (const int root : {0, 1}) {
            double slope = 0;
            ASSERT_EQ(small.mKatamuki(&large, inner, root, slope), 1);
            const CDPoint from = small.Setten(slope, 0, &large);
            const CDPoint to = large.Setten(slope, 0, &small);
            EXPECT_NEAR(GetDistLP(&from, &to, &small.Ori), 2, 1e-9);
            EXPECT_NEAR(GetDistLP(&from, &to, &large.Ori), 5, 1e-9);
            // The signed areas differ in sign when the centres lie on opposite sides of the
            // tangent.
            const bool passesBetween =
                TriangleArea(from, to, small.Ori) * TriangleArea(from, to, large.Ori) < 0;
            EXPECT_EQ(passesBetween, inner < 0);
        }
    }
    EXPECT_THAT(small.Setten(0, 1, &large), IsAt(1, 4));
}

TEST(CommonTangent, HasNoSlopeWhenVerticalOrMissing)
{
    const CArc circle = Circle(0, 0, 1);
    const CArc around = Circle(0.5, 0, 9);
    const CArc flush = Circle(1, 7, 2);  // Both touch the line x = -1.
    double slope = 0;
    // One circle lies within the other, so there is no common tangent at all.
    EXPECT_EQ(circle.mKatamuki(&around, 1, 1, slope), 0);
    EXPECT_EQ(circle.mKatamuki(&flush, 1, 1, slope), 0);
    EXPECT_EQ(circle.mKatamuki(&flush, 1, 0, slope), 1);
    // The line x = -1 mirrored in the line of centres, whose direction is (1, 7), runs along (14,
    // 48).
    EXPECT_DOUBLE_EQ(slope, 48.0 / 14);
}

TEST(ArcCrossings, FollowTheArcButCoverWholeCircles)
{
    CArc rightHalf(&kOrigin, 5, kOpenArc, kThreeHalvesPi, kHalfPi);
    CLine line;
    line.AddPoints({{3, 9}, {3, -9}});
    // The order is that of the arc, which starts at the bottom, although the line is drawn
    // downwards.
    EXPECT_THAT(ValuesOf(*OwnedPoints(rightHalf.MakeCrossPointArray(&line)).get()),
                ElementsAre(IsAt(3, -4), IsAt(3, 4)));

    CArc left = Circle(-8, 0, 5);
    // These points are off the right half: against another arc, crossings of the whole circles
    // count.
    EXPECT_THAT(ValuesOf(*OwnedPoints(rightHalf.MakeCrossPointArray(&left)).get()),
                ElementsAre(IsAt(-4, 3), IsAt(-4, -3)));
}

TEST(AnyCrossing, IsTheOneNearestToTheReference)
{
    const CArc circle = Circle(0, 0, 5);
    const CArc other = Circle(8, 0, 5);
    // The circles overlap by about 0.003, yet their two crossings are some 0.24 apart, so the
    // nearer one must still be told from the other.
    const CArc grazing = Circle(9.995, 0.2, 5);
    const CArc far = Circle(80, 0, 5);
    // Extended downwards, this segment meets the circle at (3, 4) and (3, -4); the latter is
    // nearer to the reference.
    const CVect stub(3, 20, 3, 21);
    const CVect level(10, 1, 11, 1);
    const CDPoint below(4, -9);
    const struct {
        const CObject* first;
        const CObject* second;
        int code;
        CDPoint crossing;
    } cases[] = {
        {&circle, &other, kOnBoth, {4, -3}},
        {&circle, &grazing, kOnBoth, {5, -0.02}},
        {&circle, &stub, kOnSecond, {3, -4}},
        {&stub, &level, kOnNeither, {3, 1}},
        {&circle, &far, 0, below},
        {&circle, nullptr, 0, below},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a code left unset would be noticed.
        int code = -9;
        EXPECT_LT(Hypot(CrossAny(c.first, c.second, code, &below, 1e-4), c.crossing), 0.02);
        EXPECT_EQ(code, c.code);
    }
}

TEST(AnyCrossing, TellsSegmentsAndArcsFromTheRest)
{
    const CVect segment;
    const CArc arc;
    // A line of several points is not a segment, hence the 0.
    const CLine line;
    EXPECT_EQ(GetObKind(&segment), 1);
    EXPECT_EQ(GetObKind(&arc), 2);
    EXPECT_EQ(GetObKind(&line), 0);
}

}  // namespace
