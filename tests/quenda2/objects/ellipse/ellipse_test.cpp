/*
 * Tests CEllipse against points worked out from the parametric form x = a cos t, y = b sin t.
 * Start and end are parameters in radians, not directions from the centre, and an arc runs upward
 * from its start to its end, through zero when the start is the larger. The helpers build arcs
 * with semi-axes of 100 and 50, which keeps the expected points easy to work out by hand. The
 * sampling resolution and the centre mark flag are static and shared by all ellipses, so the tests
 * set them through ScopedValue.
 */
#include "quenda2/objects/ellipse/ellipse.h"

#include "platform/base/scoped_value.h"
#include "quenda2/objects/line/line.h"
#include "support/cutting.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using testing::SizeIs;

constexpr double kClose = 1e-6;

/// Upright, with semi-axes of 100 and 50.
CEllipse EllipticArc(double start, double end)
{
    // A start of 6 with an end of 0.5 gives an arc across the zero direction, since 6 is 0.28
    // short of a full turn.
    return CEllipse(&kOrigin, 0, kOpenArc, start, end, 100, 50);
}

CEllipse WholeEllipse(double axisAngle = 0)
{
    return CEllipse(&kOrigin, axisAngle, kFullTurn, 0, kTwoPi, 100, 50);
}

std::vector<CDPoint> EdgeOf(CEllipse&& ellipse)
{
    // The caller owns the line from GetEdgeLine. The temporary unique_ptr deletes it at the end of
    // this statement, so the vertices have to be turned into values within it.
    return ValuesOf(std::unique_ptr<CLine>(ellipse.GetEdgeLine())->Vertices());
}

TEST(Ellipse, StoresItsKindFirst)
{
    const CDPoint centre(1, 2);
    CEllipse ellipse(&centre, 3, kOpenArc, 4, 5, 6, 7);
    // The centre, angle, parameters and radii all get different numbers, so two of them written in
    // the wrong order would change the bytes.
    EXPECT_EQ(StoredBytes(ellipse), BytesWrittenBy([&](CArchive& ar) {
                  ellipse.CStroke::Serialize(ar);
                  ar << 1 << 1.0 << 2.0 << 3.0 << 4.0 << 5.0 << 6.0 << 7.0;
              }));
}

TEST(Ellipse, ANewOneSwitchesTheCentreMarkOnButACopyDoesNot)
{
    // The source has to exist before the flag is cleared: making a new ellipse sets the flag to 1,
    // which would hide what the copy does.
    const CEllipse source;
    const ScopedValue off(CEllipse::m_bDrawSymbol, 0);
    const CEllipse copy(&source);
    EXPECT_EQ(CEllipse::m_bDrawSymbol, 0);
    EXPECT_EQ(CEllipse().Correct(), 0);
    EXPECT_EQ(CEllipse::m_bDrawSymbol, 1);
}

TEST(Ellipse, ItsEdgeHasCornersOnAGridOfSteps)
{
    constexpr double kStep = kPi / 103;
    const std::vector<CDPoint> edge = EdgeOf(EllipticArc(6, 0.5));
    // The start is 6 - 2π = -0.283, or -9.28 steps, and the end is 16.39 steps. The whole steps
    // between them number 26, and the two ends make 28.
    ASSERT_THAT(edge, SizeIs(28));  // The ends, and the steps from -9 to 16.
    EXPECT_THAT(edge.front(), IsAt(100 * std::cos(6), 50 * std::sin(6)));
    EXPECT_THAT(edge[1], IsAt(100 * std::cos(9 * kStep), -50 * std::sin(9 * kStep)));
    EXPECT_THAT(edge.back(), IsAt(100 * std::cos(0.5), 50 * std::sin(0.5)));

    // These ends lie at 32.79 and 32.95 steps, with no whole step between them, so just the ends
    // remain. A full turn has 206 steps, hence 207 vertices with the closing one.
    EXPECT_THAT(EdgeOf(EllipticArc(1, 1.005)), SizeIs(2));
    EXPECT_THAT(EdgeOf(WholeEllipse()), SizeIs(207));
}

TEST(Ellipse, IsSampledInBoundedStepsWhateverItsValues)
{
    for (const int resolution : {-100, 10, std::numeric_limits<int>::max()}) {
        const ScopedValue points(CEllipse::nLocusPoints, resolution);
        // Neither a parameter that is not a number nor a negative or huge resolution may lead to
        // an endless or enormous run of samples.
        EXPECT_LE(EdgeOf(CEllipse(&kOrigin, 0, kOpenArc, 1, NAN, 1e12, 1)).size(), 70'000U);
        EXPECT_LE(EdgeOf(WholeEllipse()).size(), 70'000U);
        EXPECT_EQ(WholeEllipse().GetVect(70'000, 1), nullptr);
    }
}

TEST(Ellipse, IsPickedAcrossTheZeroDirection)
{
    CEllipse arc = EllipticArc(6, 0.5);
    // The tolerance leaves room for a box taken from samples: half a step off the axis, x is 100
    // cos(π/206), about 99.988. The smallest x is at the end, because cos 0.5 = 0.88 is less than
    // cos 6 = 0.96.
    EXPECT_NEAR(arc.GetMinMax().EndPoint.x, 100, 0.02);
    EXPECT_NEAR(arc.GetMinMax().StartPoint.x, 100 * std::cos(0.5), kClose);

    const CVect right(90, 0, 110, 0);
    const CVect left(-90, 0, -110, 0);
    EXPECT_EQ(arc.IsStrokeCross(&right, 0), 1);
    EXPECT_EQ(arc.IsStrokeCross(&left, 0), 0);

    CLine region;
    // The arc spans x from 87.8 to 100 and y from -14 to 24, so it fits inside this region. Its
    // tip at 100 has to stick out once the right side shrinks from 101 to 101 * 0.98 = 98.98.
    region.AddPoints({{80, -30}, {101, -30}, {101, 30}, {80, 30}});
    EXPECT_EQ(arc.IsStrokeRgnPoly(&region, 1), 1);
    region.Stretch(0.98, 1, 0);
    EXPECT_EQ(arc.IsStrokeRgnPoly(&region, 1), 0);
}

TEST(Ellipse, ParametersMoreThanATurnApartCoverTheSweepBetweenThem)
{
    // From -350 to 20 degrees is from 10 to 20 degrees.
    const auto at = [](double degrees) {
        return IsAt(100 * std::cos(ToRadians(degrees)), 50 * std::sin(ToRadians(degrees)));
    };
    const std::vector<CDPoint> edge = EdgeOf(EllipticArc(ToRadians(-350), ToRadians(20)));
    EXPECT_THAT(edge.front(), at(10));
    EXPECT_THAT(edge.back(), at(20));
    // Ten degrees at 180/103 = 1.75 degrees a step hold six grid points, so the edge has eight
    // vertices. Taking the sweep as a full turn would give over 200.
    EXPECT_LT(edge.size(), 10U);

    CEllipse arc = EllipticArc(ToRadians(-350), ToRadians(20));
    EXPECT_THAT(arc.GetMid(), at(15));
    const CVect box = arc.GetMinMax();
    EXPECT_NEAR(box.StartPoint.y, 50 * std::sin(ToRadians(10)), kClose);
    EXPECT_NEAR(box.EndPoint.x, 100 * std::cos(ToRadians(10)), kClose);

    // A reflection reverses the direction of travel, so the ends trade places to keep the arc
    // running upward: 10 to 20 degrees becomes -20 to -10, not -10 to -20.
    CEllipse mirrored = EllipticArc(ToRadians(-350), ToRadians(20));
    const CVect level(0, 0, 1, 0);
    mirrored.Mirror(&level);
    EXPECT_THAT(std::tuple(mirrored.GetStart(), mirrored.GetEnd()),
                testing::FieldsAre(at(-20), at(-10)));

    const CutPieces<CEllipse> pieces(
        arc, {{100 * std::cos(ToRadians(15)), 50 * std::sin(ToRadians(15))}});
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_THAT(std::tuple(pieces[0].GetStart(), pieces[0].GetEnd(), pieces[1].GetEnd()),
                testing::FieldsAre(at(10), at(15), at(20)));
}

TEST(Ellipse, ItsNearestPointLiesOnTheRayFromTheCentre)
{
    int hit = 0;
    int onSegment = 0;
    int place = 0;
    double distance = 0;
    const CDPoint p(-80, 120);
    // With the first axis turned upright, the semi-axes are 50 along x and 100 along y. Halving
    // (-80, 120) gives (-40, 60), which solves 0.64 + 0.36 = 1. This is the point on the ray, not
    // the closest point of the curve.
    EXPECT_THAT(WholeEllipse(kHalfPi).GetOnlineNear(&p, hit, distance, onSegment, nullptr, place),
                IsAt(-40, 60));
    EXPECT_NEAR(distance, std::hypot(40, 60), kClose);
    // The ray points at about 124 degrees, outside this quarter, so the result falls back to the
    // arc's end at 90 degrees.
    EXPECT_THAT(EllipticArc(0, kHalfPi).GetOnlineNear(&p, hit, distance, onSegment, nullptr, place),
                IsAt(0, 50));
    EXPECT_EQ(place, kAtArcEnd);
}

TEST(Ellipse, IsBuiltFromThreePoints)
{
    const CDPoint centre(1, 1);
    const CDPoint axisEnd(1, 11);
    const CDPoint left(-3, 7);
    const CDPoint right(5, 7);
    const CDPoint beyond(3, 12);
    CEllipse ellipse;
    // The first semi-axis is 10 and points up. The third point lies 6 along it and 4 to the side,
    // so RadB is 4 / sqrt(1 - 0.6²) = 5. Its sign tells the side: positive to the left of the
    // axis, negative to the right.
    EXPECT_EQ(ellipse.Set3P(&centre, &axisEnd, &left), 1);
    EXPECT_NEAR(ellipse.RadB, 5, kClose);
    EXPECT_EQ(ellipse.Set3P(&centre, &axisEnd, &right), 1);
    EXPECT_NEAR(ellipse.RadB, -5, kClose);
    // This point lies 11 along an axis of 10, so no ellipse passes through it, and RadB is left at
    // zero.
    EXPECT_EQ(ellipse.Set3P(&centre, &axisEnd, &beyond), 0);
    EXPECT_EQ(ellipse.RadB, 0);
}

TEST(Ellipse, AQuarterLiesBetweenItsTwoPoints)
{
    for (const CDPoint& corner : {CDPoint(4, 2), CDPoint(-4, 2), CDPoint(-4, -2), CDPoint(4, -2)}) {
        const CDPoint level(corner.x, 0);
        const CDPoint vertical(0, corner.y);
        CEllipse quarter;
        quarter.SetQuarterEllipse(&level, &vertical);
        // The parameter midway is 45 degrees from both axes, which gives corner / √2. Had the
        // other three quarters been chosen, the middle would be at the opposite point, with both
        // signs changed.
        EXPECT_EQ(quarter.GetMid(), corner / std::sqrt(2));
    }
}

TEST(Ellipse, MirrorsMagnifiesAndGrows)
{
    CEllipse arc = EllipticArc(0, kHalfPi);
    const CVect diagonal(0, 0, 1, 1);
    arc.Mirror(&diagonal);
    // The old start (100, 0) goes to (0, 100) and the old end (0, 50) to (50, 0). The ends are
    // exchanged as well, so StartPt holds the image of the old end.
    EXPECT_THAT(arc.StartPt, IsAt(50, 0));
    EXPECT_THAT(arc.EndPt, IsAt(0, 100));

    const std::unique_ptr<CStroke> magnified(arc.CopyMagnify({3, 2}, &kOrigin, 0));
    EXPECT_EQ(magnified->GetMinMax(), CVect(0, 0, 150, 200));

    CEllipse parallel(&arc);
    const CDPoint through(60, 0);
    parallel.MakePara(&arc, &through, nullptr, nullptr);
    // The arc now meets the x axis at 50, so a parallel through (60, 0) lies 10 further out, and
    // the long semi-axis grows from 100 to 110.
    EXPECT_NEAR(parallel.RadA, 110, kClose);
    const double tooFarIn = -50;
    parallel.MakePara(&arc, nullptr, nullptr, &tooFarIn);
    // An offset of -50 would shrink the shorter semi-axis to zero. The parallel then has the 50 of
    // the arc it was given, not a value left from the previous call.
    EXPECT_EQ(parallel.RadB, 50);
}

TEST(Ellipse, AMagnifiedCopyIsTheImageOfTheArc)
{
    // Centre (2, 3), first axis at 0.4 rad, semi-axes 10 and 5, from parameter 1 to 2.5.
    const auto pointAt = [](double t, const CDPoint& factor) {
        const double along = 10 * std::cos(t);
        const double across = 5 * std::sin(t);
        return CDPoint((2 + along * std::cos(0.4) - across * std::sin(0.4)) * factor.x,
                       (3 + along * std::sin(0.4) + across * std::cos(0.4)) * factor.y);
    };
    const CDPoint centre(2, 3);
    const CEllipse arc(&centre, 0.4, kOpenArc, 1, 2.5, 10, 5);
    // Unequal factors turn the axes into conjugate diameters, and the image has axes of its own.
    const CDPoint factors[] = {{-1, 1}, {1, -1}, {-1, -1}, {-2, 2}, {2, 0.5}, {-3, 1}, {0.5, -1.5}};
    for (const CDPoint factor : factors) {
        SCOPED_TRACE(testing::PrintToString(factor));
        const std::unique_ptr<CStroke> copy(arc.CopyMagnify(factor, &kOrigin, 0));
        auto& image = dynamic_cast<CEllipse&>(*copy);
        for (double t = 0; t < kTwoPi; t += 0.25) {
            // In the frame of the image's own axes, each image point solves x²/a² + y²/b² = 1, to
            // within what the ten digits of a normalised axis angle allow.
            const CDPoint d = pointAt(t, factor) - image.Ori;
            const double x = d.x * std::cos(image.AngleO) + d.y * std::sin(image.AngleO);
            const double y = d.y * std::cos(image.AngleO) - d.x * std::sin(image.AngleO);
            EXPECT_NEAR(std::pow(x / image.RadA, 2) + std::pow(y / image.RadB, 2), 1, 1e-8) << t;
        }
        EXPECT_LT(image.GetAngleS(), image.GetAngleE());  // Still the short way round.
        const CDPoint ends[] = {image.GetStart(), image.GetEnd()};
        // One negative factor reverses the direction of travel, so the image of the start becomes
        // the end. Two negative factors amount to a half turn with scaling and keep the order.
        const bool turnedOver = factor.x * factor.y < 0;
        EXPECT_THAT(ends[turnedOver ? 1 : 0], IsAt(pointAt(1, factor).x, pointAt(1, factor).y));
        EXPECT_THAT(ends[turnedOver ? 0 : 1], IsAt(pointAt(2.5, factor).x, pointAt(2.5, factor).y));
        // Scaling shifts or reverses the parameter but does not stretch it, so the middle of 1 and
        // 2.5, which is 1.75, is still the middle of the image.
        EXPECT_THAT(image.GetMid(), IsAt(pointAt(1.75, factor).x, pointAt(1.75, factor).y));
        EXPECT_THAT(image.EndPt, IsAt(ends[1].x, ends[1].y));
    }

    // Across the y axis, the arc's start goes to (-5.34, 8.98), which is where the copy ends.
    const std::unique_ptr<CStroke> mirrored(arc.CopyMagnify({-1, 1}, &kOrigin, 0));
    const CDPoint end = dynamic_cast<CEllipse&>(*mirrored).GetEnd();
    EXPECT_NEAR(end.x, -5.34, 0.005);
    EXPECT_NEAR(end.y, 8.98, 0.005);

    // ezdxf's insert of an ellipse with major axis (4, 4) and ratio 0.25 at factors 2 and 0.5 has
    // the major axis (8.244, 1.843) and the ratio 0.112.
    const CDPoint origin;
    const CEllipse tilted(&origin, kQuarterPi, kFullTurn, 0, kTwoPi, 4 * std::sqrt(2),
                          std::sqrt(2));
    const std::unique_ptr<CStroke> inserted(tilted.CopyMagnify({2, 0.5}, &kOrigin, 0));
    const auto& image = dynamic_cast<CEllipse&>(*inserted);
    EXPECT_NEAR(image.RadA * std::cos(image.AngleO), 8.244, 0.001);
    EXPECT_NEAR(image.RadA * std::sin(image.AngleO), 1.843, 0.001);
    EXPECT_NEAR(image.RadB / image.RadA, 0.112, 0.001);
}

TEST(Ellipse, OnlyItsCentreGripMovesIt)
{
    CEllipse arc = EllipticArc(0, kHalfPi);
    const CDPoint p(7, 8);
    arc.SetPoint(kGripStart, &p);
    EXPECT_THAT(arc.GetStart(), IsAt(100, 0));
    arc.SetPointCapture(&p);
    arc.Offset(&p, 0);
    // Offset subtracts its vector: (100, 0) less (7, 8) is (93, -8).
    EXPECT_THAT(arc.GetStart(), IsAt(93, -8));
}

TEST(EllipseCut, NeedsTwoPointsOnAWholeEllipse)
{
    CEllipse ellipse = WholeEllipse();
    // One cut merely opens a closed curve and leaves it in one piece, so there is nothing to
    // divide.
    EXPECT_EQ(ellipse.Cut(PointArrayOf({{0, 50}}).get()), nullptr);

    const CutPieces<CEllipse> pieces(ellipse, {{0, -50}, {0, 50}});
    ASSERT_EQ(pieces.size(), 2);
    // The pieces come in order of parameter, not in the order of the points given: first from 90
    // to 270 degrees, then on through zero to 90.
    EXPECT_THAT(pieces[0].GetMid(), IsAt(-100, 0));
    EXPECT_THAT(pieces[1].GetMid(), IsAt(100, 0));
}

TEST(EllipseCut, AtTheEndsOfAnArcMakesNoExtraPiece)
{
    CEllipse arc = EllipticArc(0, kPi);
    // Of the four points, two are the arc's ends and (0, -50) is not on it. That leaves (0, 50) as
    // the one real cut.
    const CutPieces<CEllipse> pieces(arc, {{-100, 0}, {0, 50}, {100, 0}, {0, -50}});
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].GetMinMax(), CVect(0, 0, 100, 50));
    EXPECT_EQ(pieces[1].GetMinMax(), CVect(-100, 0, 0, 50));
}

TEST(Ellipse, IsFilledAsAPolygon)
{
    TestHost host;
    RecordingDC dc;
    CEllipse ellipse = WholeEllipse();
    ellipse.SetFillColor(RGB(1, 2, 3));
    ellipse.Fill(&dc, host.View());

    const DrawCall polygon = dc.Calls(DrawCall::kPolygon).at(0);
    EXPECT_EQ(polygon.brush, CBrush(RGB(1, 2, 3)));
    // The corner is in device units, so it depends on the scale and origin of the view that
    // TestHost supplies.
    EXPECT_EQ(polygon.points.front(), CPoint(1000, 1000));
}

}  // namespace
