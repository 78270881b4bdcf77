/*
 * Holds the plane geometry of points, segments and boxes to fixed numbers, from crossings and
 * perpendiculars to rounding and box tests. Where many inputs go through one check, a local table
 * lists them and the loop adds the name or value of the case to a failure. Several functions
 * return a code and write a point through a reference, and both are checked, since the point can
 * be meaningful when the code says "not on the segment". The tests share no state and can run in
 * any order.
 */
#include "quenda2/core/geometry/geometry.h"

#include <cfloat>
#include <climits>
#include <memory>
#include <tuple>

#include "support/matchers.h"

namespace {

TEST(SegmentCrossing, TellsWhichSegmentsHoldThePoint)
{
    // Preset before each call, so that the parallel cases can show that the output is left as it
    // was.
    const CDPoint untouched(-7, -7);
    const struct {
        const char* name;
        CVect first, second;
        // Widens the segments at their ends: one that stops at 4.9 still holds a crossing at x = 5
        // with 0.2. At 0 an end does not count. The T at (5, 0) is inside the first segment but on
        // an end of the second, which gives `kOnFirst`.
        double tolerance;
        int code;
        // Where the full lines cross, even if neither segment gets there: y = x and y = 6 - x meet
        // at (3, 3), far from both.
        CDPoint at;
    } cases[] = {
        {"on both", {0, 0, 10, 0}, {5, -5, 5, 5}, 0.001, kOnBoth, {5, 0}},
        {"oblique", {0, 0, 8, 4}, {0, 6, 6, 0}, 0.001, kOnBoth, {4, 2}},
        {"on the second only", {0, 0, 4, 0}, {5, -5, 5, 5}, 0.001, kOnSecond, {5, 0}},
        {"on the first only", {5, -5, 5, 5}, {0, 0, 4, 0}, 0.001, kOnFirst, {5, 0}},
        {"on neither", {0, 0, 1, 1}, {0, 6, 1, 5}, 0.001, kOnNeither, {3, 3}},
        {"a shared end", {0, 0, 10, 0}, {10, 0, 10, 5}, 0.001, kOnBoth, {10, 0}},
        {"a shared end, no tolerance", {0, 0, 10, 0}, {10, 0, 20, 0}, 0, kOnNeither, {10, 0}},
        {"a T, no tolerance", {0, 0, 10, 0}, {5, 0, 5, 5}, 0, kOnFirst, {5, 0}},
        {"short by a tolerance", {0, 0, 4.9, 0}, {5, -5, 5, 5}, 0.2, kOnBoth, {5, 0}},
        {"parallel", {0, 0, 10, 10}, {0, 1, 10, 11}, 0.001, kParallel, untouched},
        {"nearly and truly vertical", {0, 0, 5e-5, 9}, {1, 0, 1, 9}, 0.001, kParallel, untouched},
        {"not a number", {0, 0, NAN, 1}, {5, -5, 6, 5}, 0.001, kParallel, untouched},
    };
    for (const auto& c : cases) {
        CDPoint at = untouched;
        EXPECT_EQ(CrossLL(c.tolerance, &c.first, &c.second, at), c.code) << c.name;
        EXPECT_THAT(at, IsAt(c.at.x, c.at.y)) << c.name;
    }
}

TEST(Perpendicular, FindsTheFootOnOrBesideTheSegment)
{
    const struct {
        const char* name;
        CVect segment;
        CDPoint p, foot;
        // The foot is written in either case. For (1, 7) and the segment to (8, 6), the projection
        // is 50 / 100 = 0.5 of the way, so the foot is (4, 3).
        int onSegment;
        // Measured to the nearest point of the segment and not to the foot: (13, 4) is 4 from its
        // foot but 5 from the end at (10, 0).
        double distance;
    } cases[] = {
        {"vertical", {2, 9, 2, 0}, {5, 4}, {2, 4}, 1, 3},
        {"past the end", {0, 0, 10, 0}, {13, 4}, {13, 0}, 0, 5},
        {"oblique", {0, 0, 8, 6}, {1, 7}, {4, 3}, 1, 5},
        {"abreast of the end", {0, 0, 8, 6}, {11, 2}, {8, 6}, 1, 5},
        {"all but vertical", {1000, 0, 1000 + 1e-9, 10}, {1003, 4.1}, {1000, 4.1}, 1, 3},
        {"no length", {1, 1, 1, 1}, {4, 5}, {1, 5}, 0, 5},
        {"exactly at an end", {0, 0, 8, 6}, {8, 6}, {8, 6}, 1, 0},
    };
    for (const auto& c : cases) {
        CDPoint foot;
        EXPECT_EQ(CrossLP(&c.segment.StartPoint, &c.segment.EndPoint, &c.p, foot), c.onSegment)
            << c.name;
        EXPECT_THAT(foot, IsAt(c.foot.x, c.foot.y)) << c.name;
        EXPECT_NEAR(c.segment.GetDistance(&c.p), c.distance, 1e-6) << c.name;
    }
}

TEST(Segment, TellsWhereAPointLiesAlongIt)
{
    const CVect segment(0, 0, 6, 8);
    const CDPoint p(1, 1);
    const CDPoint a(4, 1);
    const CDPoint b(1, 4);
    double toA = 0;
    double toB = 0;
    EXPECT_EQ(NearDist(&p, &a, &b, toA, toB), kEquallyNear);
    EXPECT_EQ(std::pair(toA, toB), std::pair(3.0, 3.0));
    EXPECT_EQ(NearDist(&p, &p, &a), kFirstNearer);
    EXPECT_EQ(NearDist(&p, &a, &p), kSecondNearer);

    const struct {
        const char* name;
        CDPoint p;
        // One range is enough: (3, 20) counts because 3 lies between 0 and 6. The limit itself
        // does not count, so (6, 9) is out, while (6.05, 8.05) is in by its nearness to the end.
        int inside;
    } cases[] = {
        {"near an end", {6.05, 8.05}, 1},
        {"within the x range only", {3, 20}, 1},
        {"within the y range only", {-5, 4}, 1},
        {"on an end's x and beyond in y", {6, 9}, 0},
        {"beyond both", {7, 9}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInVect(0.1, &segment, &c.p), c.inside) << c.name;

    CDPoint out;
    // The segment has length 10 and direction (0.6, 0.8), so distance 5 gives (3, 4). Outside the
    // segment the result is 0, but the point is still set, as 10.5 shows with (6.3, 8.4).
    EXPECT_EQ(OnLineP(&segment, 5, out), 1);
    EXPECT_THAT(out, IsAt(3, 4));
    EXPECT_EQ(OnLineP(&segment, -5, out), 0);
    EXPECT_THAT(out, IsAt(-3, -4));
    EXPECT_EQ(OnLineP(&segment, 10.5, out), 0);
    EXPECT_THAT(out, IsAt(6.3, 8.4));
}

TEST(Segment, MovesAndCopiesOnlyItsPoints)
{
    CVect segment(CDPoint(1, 2, 5), CDPoint(4, -2, 6));
    segment.SetProperty(kPropLayer, 9);
    EXPECT_EQ(segment.GetLength(), 5);
    EXPECT_EQ(segment.GetWidth(), 3);
    EXPECT_EQ(segment.GetHeigt(), 4);
    EXPECT_DOUBLE_EQ(segment.GetAngle(), std::atan2(-4, 3));
    EXPECT_THAT(segment.GetMidPoint(), IsAt(2.5, 0));
    // The midpoint takes the flag of the start point.
    EXPECT_EQ(segment.GetMidPoint().flag, 5);

    segment += CDPoint(1, 1, 7);
    segment -= CDPoint(0, 2);
    // Start: (1, 2) + (1, 1) - (0, 2) = (2, 1). The flags 7 and 0 of the shifts do not reach the
    // segment.
    EXPECT_EQ(segment, CVect(2, 1, 5, -3));
    EXPECT_EQ(segment, CVect(2.00005, 1, 5, -3.00005));
    EXPECT_NE(segment, CVect(2, 1, 5, -3.0002));
    EXPECT_EQ(std::tuple(segment.StartPoint.flag, segment.EndPoint.flag), std::tuple(5, 6));
    segment.Reverse();
    EXPECT_THAT(segment.StartPoint, IsAt(5, -3));

    CVect target(0, 0, 0, 0);
    target.SetProperty(kPropLayer, 3);
    // Takes the points only: the layer of the target stays 3. A copy by constructor likewise
    // starts with layer 0 and not 9.
    target = segment;
    EXPECT_EQ(target, segment);
    EXPECT_EQ(target.GetProperty(kPropLayer), 3);
    EXPECT_EQ(CVect(segment).GetProperty(kPropLayer), 0);

    // The caller owns the result, which is a new object. Other indices, such as (1, 0), give null.
    const std::unique_ptr<CVect> copy(segment.GetVect(0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy, segment);
    EXPECT_EQ(copy->GetProperty(kPropLayer), 0);
    EXPECT_EQ(segment.GetVect(1, 0), nullptr);
}

TEST(Points, ExchangeAllTheyHold)
{
    CDPoint a(1, 2, 3);
    CDPoint b(4, 5, 6);
    Swap(&a, &b);
    EXPECT_EQ(std::tuple(a.x, a.y, a.flag), std::tuple(4.0, 5.0, 6));
    Swap(a, b);
    EXPECT_EQ(std::tuple(b.x, b.y, b.flag), std::tuple(4.0, 5.0, 6));
    double x = 1;
    double y = 2;
    int i = 3;
    int j = 4;
    long k = 5;
    long l = 6;
    Swap(x, y);
    Swap(i, j);
    Swap(k, l);
    EXPECT_EQ(std::tuple(x, i, k), std::tuple(2.0, 4, 6L));
}

TEST(Angles, NormaliseIntoOneTurnWithBothEnds)
{
    EXPECT_DOUBLE_EQ(NormalizeAngle(-0.1), 6.183185308);
    // A full turn stays a full turn and does not become 0, and two turns come down to one.
    EXPECT_EQ(NormalizeAngle(6.283185308), 6.283185308);
    EXPECT_EQ(NormalizeAngle(2 * 6.283185308), 6.283185308);
    // Comparisons with NaN are false, so the range check also demands that the result is a number.
    for (const double wild : {1e17, -DBL_MAX, HUGE_VAL, std::nan("")})
        EXPECT_THAT(NormalizeAngle(wild), testing::AllOf(testing::Ge(0), testing::Le(kTwoPi)));
}

TEST(Angles, HaveNoDirectionBetweenEqualPoints)
{
    const CDPoint near(0, 0.00005);
    const CDPoint left(-1, 0);
    const CDPoint below(0, -1);
    // The points are closer than the tolerance of point equality, so the angle is 0 although the
    // second lies straight above.
    EXPECT_EQ(MyAtan(&kOrigin, &near), 0);
    // The difference is signed and is not reduced to half a turn: this is minus three quarters of
    // one.
    EXPECT_NEAR(GetSubAngle(&kOrigin, &left, &below), -4.71238898, 1e-8);
}

TEST(Transforms, KeepTheFlag)
{
    CDPoint p(3, 1, 9);
    const CDPoint centre(1, 1);
    Rotate(p, kHalfPi, &centre);
    EXPECT_THAT(p, IsAt(1, 3));
    const CVect axis(1, 0, 2, 1);
    // The axis is y = x - 1, which takes (x, y) to (y + 1, x - 1), so (1, 3) goes to (4, 0).
    MirrorPoint(&axis, p);
    EXPECT_THAT(p, IsAt(4, 0));
    EXPECT_EQ(p.flag, 9);
}

TEST(Area, IsSignedAndTheSameOpenOrClosed)
{
    const CDPoint square[] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}, {1, 1}};
    const CDPoint* clockwise[] = {&square[3], &square[2], &square[1], &square[0]};
    // The fifth point repeats the first. With four the closing side is implied, so both give 2 x 2
    // = 4.
    EXPECT_EQ(CoordArea(square, 5), 4);
    EXPECT_EQ(CoordArea(square, 4), 4);
    EXPECT_EQ(CoordArea(clockwise, 4), -4);
    EXPECT_EQ(CoordArea(square, 2), 0);
}

TEST(Rounding, ActsOnTheMagnitude)
{
    const struct {
        double value;
        // `exponent` is the power of ten to round to, so 2 takes 1250 to 1300. With `five` set the
        // step is five times as large: 12.34 goes up to 15.
        int exponent, mode, five;
        double rounded;
    } cases[] = {
        {12.34, 0, kRoundNearest, 0, 12},  {12.34, 0, kRoundUp, 1, 15},
        {12.34, -1, kRoundDown, 0, 12.3},  {0.3, -1, kRoundDown, 0, 0.3},
        {1250, 2, kRoundNearest, 0, 1300}, {12.34, 0, 3, 0, 0},
        {-12, 0, kRoundUp, 0, -12},        {-12, 0, kRoundDown, 0, -12},
        {-12.5, 0, kRoundNearest, 0, -13}, {3e12 + 0.4, 0, kRoundUp, 0, 3e12 + 1},
        {1.5, INT_MIN, kRoundUp, 0, 1.5},
    };
    // Signs are set aside while rounding, so -12.5 goes to -13. 0.3 / 0.1 is just below 3 in
    // doubles, yet rounding down to tenths has to keep 0.3.
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Marume45(c.value, c.exponent, c.mode, c.five), c.rounded) << c.value;
}

TEST(Division, SnapsToTheNearestPartAlsoPastTheEnd)
{
    const CVect segment(0, 1, 10, 1);
    const auto snapped = [&](double parts, CDPoint p) { return segment.BunkatuP(parts, &p); };
    // A part is 10 / 4 = 2.5 long and 3.8 / 2.5 = 1.52 rounds to 2, hence x = 5. Parts go on past
    // the end: 12 gives 4.8, so 5 parts and 12.5.
    EXPECT_THAT(snapped(4, {3.8, 1}), IsAt(5, 1));
    EXPECT_THAT(snapped(4, {12, 1}), IsAt(12.5, 1));
    for (const double parts : {0.5, HUGE_VAL, std::nan("")})
        EXPECT_THAT(snapped(parts, {3, 1}), IsAt(0, 0)) << parts;
}

TEST(Box, PutsItselfInOrderAsFarAsItTests)
{
    const CDPoint outside(20, 5);
    const CDPoint onEdge(10, 5);
    CVect box(10, 10, 0, 0);
    EXPECT_FALSE(box.VectRgn(&outside));
    // The query changes the box. It orders x first and stops when x fails, so y is still reversed
    // here and gets ordered only by the next call.
    EXPECT_EQ(box, CVect(0, 10, 10, 0));
    EXPECT_TRUE(box.VectRgn(&onEdge));
    EXPECT_EQ(box, CVect(0, 0, 10, 10));
}

TEST(Box, OverlapsOneThatItTouches)
{
    CVect box(0, 0, 10, 10);
    const CVect touching(10, 0, 20, 10);
    const CVect above(0, 10.5, 10, 20);
    EXPECT_FALSE(box.IsRectOuter(&touching));
    EXPECT_TRUE(box.IsRectOuter(&above));
    EXPECT_FALSE(box.VectRgn(&touching));
    EXPECT_FALSE(box.IsKindOf(RUNTIME_CLASS(CStroke)));
}

}  // namespace
