/*
 * Checks splines and Bezier curves through their locus, the row of points sampled along the curve.
 * CurveOf adds the control points and then fills the locus, which later calls such as drawing,
 * cutting and measuring work on. Expected points come from hand calculation or from a second curve
 * that must coincide. Where samples of two curves need not match one by one, the distance to the
 * nearest point on the curve is compared. Tests that change the static resolution restore it at
 * the end of their scope.
 */
#include <limits>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/curve/closed_bezier_curve.h"
#include "support/cutting.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Without the last step the locus would still be empty. The zero offset leaves the points where
// they are.
template <class Curve = CSpline>
std::unique_ptr<Curve> CurveOf(std::initializer_list<CDPoint> points)
{
    auto curve = std::make_unique<Curve>();
    curve->AddPoints(points);
    curve->SetLocusArray(&kOrigin, 1);
    return curve;
}

double DistanceTo(CSpline& curve, const CDPoint& p)
{
    return NearestPointOn(curve, p).distance;
}

constexpr double kOnLocus = 1e-4;

TEST(Spline, IsTheNaturalCubicByChordLength)
{
    // The chords are 5, 10 and 5 long. Worked by hand in that length s, the sixths of the second
    // derivatives at the inner knots are 0.02 and -0.02 for x, and both -0.02 for y.
    const auto spline = CurveOf({{0, 0}, {3, 4}, {13, 4}, {16, 0}});
    ASSERT_THAT(spline->Locus(), SizeIs(3608));
    EXPECT_THAT(spline->LocusArray[0], IsAt(0, 0));
    EXPECT_THAT(spline->LocusArray[3607], IsAt(16, 0));
    EXPECT_EQ(spline->LocusArray[3607].flag, 2);
    for (const int i : {1, 400, 901}) {
        // Samples are evenly spaced over the total chord length of 20. Index 901 is at about
        // 4.996, just inside the first chord of 5, where the formula below holds.
        const double s = 20.0 * i / 3607;
        const double bend = s * s * s / 5 - 5 * s;
        EXPECT_THAT(spline->LocusArray[i], IsAt(0.6 * s + 0.02 * bend, 0.8 * s - 0.02 * bend));
    }
    // Halfway, the bends in x cancel and those in y add up: 4 + 6 × 0.02 × 10² / 8 = 5.5.
    EXPECT_LT(DistanceTo(*spline, {8, 5.5}), kOnLocus);
}

TEST(Spline, OfTwoPointsIsEvenlyDivided)
{
    // The repeated last point is dropped. Two points give 1804 samples, so 1803 steps of length 1,
    // and sample 700 is at x = 700.
    const auto spline = CurveOf({{0, 0}, {1803, 0}, {1803, 0}});
    ASSERT_THAT(spline->Locus(), SizeIs(1804));
    EXPECT_THAT(spline->Locus()[700], IsAt(700, 0));
}

TEST(ClosedSpline, IsThePeriodicCubic)
{
    // Round a square, each quarter is at 11/16 of the radius in x and y halfway along.
    const auto open = CurveOf({{16, 0}, {0, 16}, {-16, 0}, {0, -16}});
    CClosedSpline spline(open.get());
    // The fifth point is the first one again, added to close the ring.
    EXPECT_EQ(spline.GetSize(), 5);
    EXPECT_EQ(spline.Correct(), 0);
    for (const CDPoint& p :
         {CDPoint(11, 11), CDPoint(-11, 11), CDPoint(-11, -11), CDPoint(11, -11)})
        EXPECT_LT(DistanceTo(spline, p), kOnLocus);
}

TEST(ClosedSpline, IsTheSameFromWhicheverPointItStarts)
{
    const auto one = CurveOf<CClosedSpline>({{0, 0}, {9, 1}, {11, 7}, {2, 4}, {0, 0}});
    // These are the same four corners in the same order from another start. The last point, (50,
    // 50), is replaced by the first to close the curve.
    const auto other = CurveOf<CClosedSpline>({{11, 7}, {2, 4}, {0, 0}, {9, 1}, {50, 50}});
    EXPECT_THAT(*other->GetLastPoint(), IsAt(11, 7));
    for (std::size_t i = 0; i < one->Locus().size(); i += 301)
        EXPECT_LT(DistanceTo(*other, one->Locus()[i]), kOnLocus);
}

TEST(ClosedSpline, OfTwoPointsIsASegment)
{
    EXPECT_EQ(CurveOf<CClosedSpline>({{0, 0}, {4, 2}, {0, 0}})->GetMinMax(), CVect(0, 0, 4, 2));
}

TEST(Spline, PassesThroughARepeatedPointOnce)
{
    const auto expectSameCurve = [](CSpline& repeated, CSpline& plain) {
        const auto locus = repeated.Locus();
        // A repeated point makes a chord of length zero, and dividing by it would give values that
        // are not finite. The full locus is checked for that, while distances are measured at one
        // sample in 301.
        ASSERT_TRUE(std::ranges::all_of(locus, IsFinite));
        for (std::size_t i = 0; i < locus.size(); i += 301)
            EXPECT_LT(DistanceTo(plain, locus[i]), kOnLocus);
    };
    expectSameCurve(*CurveOf({{0, 0}, {0, 0}, {3, 4}, {3, 4}, {3, 4}, {9, 1}, {12, 5}}),
                    *CurveOf({{0, 0}, {3, 4}, {9, 1}, {12, 5}}));
    expectSameCurve(*CurveOf<CClosedSpline>({{0, 0}, {3, 4}, {3, 4}, {9, 1}, {0, 0}, {0, 0}}),
                    *CurveOf<CClosedSpline>({{0, 0}, {3, 4}, {9, 1}, {0, 0}}));
    EXPECT_EQ(CurveOf({{2, 2}, {2, 2}, {2, 2}, {2, 2}})->GetMinMax(), CVect(2, 2, 2, 2));
}

TEST(BezierCurve, HasAPieceForEachGroupOfControlPoints)
{
    CBezeirCurve curve;
    // Two points give a plain segment. Beyond that a piece takes 903 samples and one more ends the
    // locus: 904 for one piece and 2 × 903 + 1 = 1807 for two. The fifth point adds no samples,
    // yet the locus must end on it.
    const std::size_t lengths[] = {0, 2, 904, 904, 904, 1807, 1807};
    const CDPoint points[] = {{0, 0}, {0, 8}, {8, 8}, {8, 0}, {12, -8}, {16, 0}, {20, 0}};
    for (int i = 0; i < 7; ++i) {
        curve.AddPt(points[i]);
        curve.SetLocusArray(&kOrigin, 1);
        ASSERT_THAT(curve.Locus(), SizeIs(lengths[i]));
        // The locus of a single point is empty, so it has no last sample to compare.
        if (i == 0)
            continue;
        EXPECT_EQ(curve.GetLucusMax(i + 1), std::ssize(curve.Locus()));
        EXPECT_EQ(curve.Locus().back(), points[i]);
    }
    // The last two control points now coincide, and the second piece is the quadratic through
    // three: its middle is (8 + 2 × 12 + 16) / 4 = 12 and 2 × -8 / 4 = -4. As a cubic it would be
    // at x = 13.5.
    curve.SetPt(6, 16, 0);
    curve.SetLocusArray(&kOrigin, 1);
    EXPECT_THAT(curve.Locus()[451], IsAt(4, 6));
    EXPECT_THAT(curve.Locus()[903 + 451], IsAt(12, -4));
}

TEST(ClosedBezierCurve, TouchesTheMiddleOfEachEdge)
{
    // Repeating the first point makes no difference: both have four pieces, 4 × 903 + 1 samples.
    for (const auto& curve :
         {CurveOf<CClosedBezeirCurve>({{0, 0}, {1, 0}, {1, 1}, {0, 1}}),
          CurveOf<CClosedBezeirCurve>({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}})}) {
        ASSERT_THAT(curve->Locus(), SizeIs(3613));
        EXPECT_EQ(curve->GetLucusMax(curve->GetSize()), 3613);
        EXPECT_THAT(curve->Locus().front(), IsAt(0.5, 0));
        // The first piece rounds the corner (1, 0), from (0.5, 0) to (1, 0.5), with controls at
        // (0.75, 0) and (1, 0.25). Its middle has x = (0.5 + 2.25 + 3 + 1) / 8 = 27/32.
        EXPECT_THAT(curve->Locus()[451], IsAt(27.0 / 32, 5.0 / 32));
        EXPECT_THAT(curve->Locus()[3 * 903 + 451], IsAt(5.0 / 32, 5.0 / 32));
        EXPECT_THAT(*curve->GetPt(3), IsAt(0, 1));
    }
}

TEST(CurveLocus, IsRecomputedOnlyWhenSomethingChanged)
{
    const auto spline = CurveOf({{0, 0}, {3, 4}, {9, 1}});
    const auto isRecomputed = [&](const CDPoint& offset, int whole) {
        // The odd flag is a marker: it survives if the locus is kept and is overwritten if it is
        // computed anew. The calls below build on one another, so their order matters.
        spline->LocusArray[5].flag = 99;
        spline->SetLocusArray(&offset, whole);
        return spline->LocusArray[5].flag != 99;
    };
    const CDPoint shift(0.1, 0.7);
    EXPECT_FALSE(isRecomputed(kOrigin, 1));
    // No control point is captured, so a shift that is not for the whole curve displaces nothing.
    EXPECT_FALSE(isRecomputed(shift, 0));
    EXPECT_TRUE(isRecomputed(shift, 1));
    EXPECT_TRUE(isRecomputed(kOrigin, 1));
    // Moving the spline takes its locus along, so the next call finds it up to date.
    spline->Offset(&shift, 1);
    EXPECT_FALSE(isRecomputed(kOrigin, 1));
    // The point is changed directly, without a call that could announce it, so even this tiny step
    // must be found by comparing values.
    spline->GetPt(1)->x += 1e-9;
    EXPECT_TRUE(isRecomputed(kOrigin, 1));
    const ScopedValue coarser(CSpline::nLocusPoints, 3);
    EXPECT_TRUE(isRecomputed(kOrigin, 1));
    EXPECT_THAT(spline->Locus(), SizeIs(33));
}

TEST(CurveLocus, KeepsItsOwnLengthUntilThen)
{
    const auto spline = CurveOf({{0, 0}, {3, 4}, {9, 1}});
    // The new point and the new resolution take effect when the locus is next filled. Until then
    // it has 3 × 902 = 2706 samples.
    spline->AddPt(20, 20);
    const ScopedValue finer(CSpline::nLocusPoints, 100);

    EXPECT_EQ(std::unique_ptr<CLine>(spline->GetEdgeLine())->GetSize(), 2706);
    // The last sample has no successor, so its piece starts and ends at (9, 1). One index further
    // gives null.
    EXPECT_EQ(*std::unique_ptr<CVect>(spline->GetVect(2705, 10)), CVect(9, 1, 9, 1));
    EXPECT_EQ(spline->GetVect(2706, 1), nullptr);
}

TEST(CurveLocus, StaysWithinMemoryAtAnyResolution)
{
    // Multiplying the largest int by the three control points overflows an int, so the size has to
    // be limited before it is used.
    const ScopedValue absurd(CSpline::nLocusPoints, std::numeric_limits<int>::max());
    const auto curve = CurveOf<CBezeirCurve>({{0, 0}, {3, 4}, {9, 1}});
    EXPECT_LT(curve->Locus().size(), 3'000'000U);
    EXPECT_LT(CSpline().GetLucusMax(100'000), 3'000'000);
    // The limit gives way when there are more control points than it allows, as the locus still
    // needs over one sample for each.
    EXPECT_GT(CSpline().GetLucusMax(5'000'000), 5'000'000);
}

TEST(CurveCopy, TakesTheMagnifiedLocusUntilItComputesItsOwn)
{
    const auto spline = CurveOf({{0, 0}, {3, 4}, {13, 4}, {16, 0}});
    const std::unique_ptr<CStroke> copy(spline->CopyMagnify({1, 3}, &kOrigin, 0));
    auto& tall = dynamic_cast<CSpline&>(*copy);
    // The magnified locus has its top at 3 × 5.5 = 16.5. This comes before GetMinMax, whose result
    // matches a spline computed through the magnified points; with its longer chords that one
    // rises to about 13.3.
    EXPECT_LT(DistanceTo(tall, {8, 16.5}), kOnLocus);
    EXPECT_EQ(tall.GetMinMax(), CurveOf({{0, 0}, {3, 12}, {13, 12}, {16, 0}})->GetMinMax());
}

TEST(CurveCrossings, FollowTheLocusAndNotTheControlPolygon)
{
    const auto spline = CurveOf({{0, 0}, {3, 4}, {13, 4}, {16, 0}});
    // The control points reach y = 4 and the locus 5.5, so a line at y = 5 meets just the locus.
    // It runs from right to left, while the crossings come in the order of the spline, with the
    // left one first.
    const CVect abovePolygon(20, 5, -5, 5);
    EXPECT_EQ(spline->IsStrokeCross(&abovePolygon, 0), 1);

    CLine line;
    line.AddPoints({abovePolygon.StartPoint, abovePolygon.EndPoint});
    const OwnedPoints crossings(spline->MakeCrossPointArray(&line));
    ASSERT_EQ(crossings->GetSize(), 2);
    EXPECT_LT(crossings->GetPt(0)->x, 8);

    // Both points are off the curve and count by the nearest point on it, the top at its middle
    // and the end at (16, 0).
    const CDPoint top(8, 9);
    const CDPoint end(17, -1);
    EXPECT_NEAR(2 * spline->GetLengthAtPoint(&top), spline->GetLengthAtPoint(&end), 1e-3);
}

TEST(CurveLength, LeadsBackToItsPointAlongTheLocus)
{
    // By hand: the first half of the spline is (20t, 30t - 40t^3), and its length of 8.5 mm ends
    // at t = 0.24975, (4.99500, 6.86937). The whole curve is 29.145 mm long, against 28.28 for its
    // control polygon, which puts the same length at (6.01, 6.01).
    const auto spline = CurveOf({{0, 0}, {10, 10}, {20, 0}});
    CDPoint at;
    EXPECT_GE(spline->GetOnlineAtDistance(8.5, &at), 0);
    EXPECT_NEAR(at.x, 4.99500, 1e-4);
    EXPECT_NEAR(at.y, 6.86937, 1e-4);
    EXPECT_NEAR(spline->GetLengthAtPoint(&at), 8.5, 1e-6);

    const CDPoint end(20, 0);
    const double whole = spline->GetLengthAtPoint(&end);
    EXPECT_NEAR(whole, 29.145, 0.001);
    // With n samples the last segment has the index n - 2. The full length must still fall on it,
    // despite rounding in the sum.
    EXPECT_EQ(spline->GetOnlineAtDistance(whole, &at), std::ssize(spline->Locus()) - 2);
    EXPECT_THAT(at, IsAt(20, 0));

    at = CDPoint(7, 7);
    // Beyond the end the call returns -1 and leaves the point as it was.
    EXPECT_EQ(spline->GetOnlineAtDistance(whole + 0.001, &at), -1);
    EXPECT_THAT(at, IsAt(7, 7));
    EXPECT_EQ(CSpline().GetOnlineAtDistance(0, &at), -1);

    const auto bezier = CurveOf<CBezeirCurve>({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    const CDPoint bezierEnd(10, 0);
    EXPECT_EQ(bezier->GetOnlineAtDistance(bezier->GetLengthAtPoint(&bezierEnd), &at),
              std::ssize(bezier->Locus()) - 2);
    EXPECT_THAT(at, IsAt(10, 0));
}

TEST(SplineCut, MakesSplinesThroughTheCutsAndTheControlPointsBetween)
{
    const auto spline = CurveOf({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
    spline->SetGroupID(4);
    // The cuts come unsorted, with one repeated and two on the ends, which add nothing. The cut at
    // 20 falls on a control point, which must not appear twice, while 10.0005 is far enough from
    // 10 for the first piece to keep both.
    const CutPieces<CSpline> pieces(*spline,
                                    {{18, 0}, {30, 0}, {10.0005, 0}, {20, 0}, {18, 0}, {0, 0}});
    ASSERT_EQ(pieces.size(), 4);
    EXPECT_THAT(ValuesOf(pieces[0].Vertices()),
                ElementsAre(IsAt(0, 0), IsAt(10, 0), IsAt(10.0005, 0)));
    EXPECT_THAT(ValuesOf(pieces[1].Vertices()), ElementsAre(IsAt(10.0005, 0), IsAt(18, 0)));
    EXPECT_THAT(ValuesOf(pieces[2].Vertices()), ElementsAre(IsAt(18, 0), IsAt(20, 0)));
    EXPECT_THAT(ValuesOf(pieces[3].Vertices()), ElementsAre(IsAt(20, 0), IsAt(30, 0)));
    EXPECT_EQ(pieces[3].GetGroupID(), 4);
    EXPECT_EQ(pieces[3].Correct(), 1);
}

TEST(SplineCut, OpensAClosedSplineAtItsStartToo)
{
    const auto ring = CurveOf<CClosedSpline>({{16, 0}, {0, 16}, {-16, 0}, {0, -16}, {16, 0}});
    const CutPieces<CSpline> pieces(*ring, {{11, -11}, {11, 11}});
    // The start (16, 0) divides the ring as well, so two cuts make three pieces. The middle one
    // runs between the cuts through the three other control points, 5 in all.
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces[1].GetSize(), 5);
    EXPECT_EQ(pieces[1].GetSplineType(), kOpenSpline);
}

TEST(BezierCut, MakesPolylinesOfTheLocus)
{
    const auto arch = CurveOf<CBezeirCurve>({{0, 0}, {0, 8}, {8, 8}, {8, 0}});
    const CutPieces<CLine> pieces(*arch, {{4, 6}});
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[1].GetStrokeType(), kKindLine);
    // (4, 6) is the top of the arch, so the second piece falls from there to (8, 0).
    EXPECT_EQ(pieces[1].GetMinMax(), CVect(4, 0, 8, 6));
}

TEST(CurveDrawing, APreviewDisplacesOnlyTheCapturedPoint)
{
    TestHost host;
    RecordingDC dc;
    const auto curve = CurveOf<CBezeirCurve>({{10, 10}, {20, 30}, {40, 10}});
    // The flag marks the last point as captured, so the shift applies to it alone: (40, 10) is
    // drawn at (45, 15), which is (450, 850) on the device, while (10, 10) stays at (100, 900).
    curve->GetPt(2)->flag = 1;
    const CDPoint shift(5, 5);
    curve->Draw(&dc, host.View(), kDrawPreview, &shift, 0);
    EXPECT_EQ(dc.Points().front(), CPoint(100, 900));
    EXPECT_EQ(dc.Points().back(), CPoint(450, 850));
}

TEST(CurveDrawing, OnlyAClosedSplineIsFilled)
{
    TestHost host;
    RecordingDC dc;
    const std::initializer_list<CDPoint> points = {{10, 10}, {20, 30}, {40, 10}, {10, 10}};
    const std::unique_ptr<CSpline> curves[] = {CurveOf(points), CurveOf<CClosedSpline>(points),
                                               CurveOf<CBezeirCurve>(points),
                                               CurveOf<CClosedBezeirCurve>(points)};
    for (const auto& curve : curves) {
        // The colour carries the type of the curve, so the brush of the single recorded call tells
        // which one was filled.
        curve->SetFillColor(RGB(0, 0, curve->GetSplineType()));
        curve->Fill(&dc, host.View());
    }
    ASSERT_THAT(dc.calls, SizeIs(1));
    EXPECT_EQ(dc.calls[0].brush, CBrush(RGB(0, 0, kClosedSpline)));
}

}  // namespace
