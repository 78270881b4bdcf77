/*
 * Builds arcs and circles from a centre, a radius and angles in radians, then compares what they
 * report with values worked out by hand. The sweep runs counterclockwise from start to end, and
 * many cases let it pass zero or set its ends turns apart, since length, middle, cuts and box must
 * agree on one sweep. Exploded gives the corners of the polyline that an arc becomes, which the
 * tests of step sizes and limits rely on.
 */
#include "quenda2/objects/arc/arc.h"

#include <limits>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/line/line.h"
#include "support/cutting.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

namespace {

using testing::ElementsAre;

constexpr double kClose = 1e-6;

CArc ArcOf(double radius, double start, double end, const CDPoint& centre = kOrigin)
{
    return CArc(&centre, radius, kOpenArc, start, end);
}

// The list owns the polyline, so the vertices are returned as values before the list goes. The
// cast throws if the first stroke is no CLine.
std::vector<CDPoint> Exploded(CArc&& arc)
{
    const OwnedList lines(arc.TransformIntoLines());
    return ValuesOf(dynamic_cast<CLine&>(*lines->GetFirstStroke()).Vertices());
}

TEST(Arc, StoresCentreRadiusAnglesAndKind)
{
    CArc arc = ArcOf(3, 0.5, 2, {1, 2});
    const std::string bytes = BytesWrittenBy([&](CArchive& ar) {
        // The qualified call writes just the base part. The arc adds centre, radius, both angles
        // and the kind but not its end points, so loading has to derive EndPt from the rest.
        arc.CStroke::Serialize(ar);
        ar << 1.0 << 2.0 << 3.0 << 0.5 << 2.0 << 1;
    });
    EXPECT_EQ(StoredBytes(arc), bytes);

    CArc loaded;
    LoadFromBytes(loaded, bytes);
    EXPECT_THAT(loaded.EndPt, IsAt(1 + 3 * std::cos(2), 2 + 3 * std::sin(2)));
}

TEST(Arc, IsNotWorthKeepingWithoutRadiusOrSweep)
{
    EXPECT_EQ(CArc().Correct(), 0);
    // A radius of 0.0001 still counts as none, while 0.00011 is enough.
    EXPECT_EQ(CArc(&kOrigin, 0.0001).Correct(), 0);
    EXPECT_EQ(CArc(&kOrigin, 0.00011).Correct(), 1);
    EXPECT_EQ(ArcOf(5, 1, 1.00001).Correct(), 0);
}

TEST(Arc, IsMeasuredAcrossTheZeroDirection)
{
    // 270 and -90 degrees are the same direction, so both arcs run through zero to 90 degrees:
    // half a turn with its middle at (10, 0).
    for (const double start : {kThreeHalvesPi, -kHalfPi}) {
        CArc arc = ArcOf(10, start, kHalfPi);
        EXPECT_NEAR(arc.GetLength(), 10 * kPi, kClose);
        EXPECT_THAT(arc.MidPt, IsAt(10, 0));

        CDPoint p;
        EXPECT_EQ(arc.GetOnlineAtDistance(5 * kPi, &p), 1);
        EXPECT_THAT(p, IsAt(10, 0));
        // The arc is 10 pi long, about 31.4, so 32 lies beyond it. The call returns 0 but still
        // sets the point to the end.
        EXPECT_EQ(arc.GetOnlineAtDistance(32, &p), 0);
        EXPECT_THAT(p, IsAt(0, 10));

        const CDPoint upperRight(7, 7);
        // (7, 7) is off the circle and counts by its direction of 45 degrees. From -90 that is 135
        // degrees, or 0.75 pi times 10.
        EXPECT_NEAR(arc.GetLengthAtPoint(&upperRight), 7.5 * kPi, kClose);
        EXPECT_NEAR(arc.GetLengthAtPoint(&arc.StartPt), 0, kClose);
        // The thirds of the half turn lie at -30 and 30 degrees, and the second is nearer to the
        // given point.
        EXPECT_THAT(arc.BunkatuP(3, &upperRight), IsAt(std::sqrt(75), 5));
        EXPECT_EQ(arc.GetMinMax(), CVect(0, -10, 10, 10));
    }
}

TEST(Arc, ACircleIsWholeWhateverItsAngles)
{
    CArc circle;
    const CDPoint a(5, 0);
    const CDPoint b(3, 4);
    const CDPoint c(0, 5);
    ASSERT_EQ(circle.P3toArc(&a, &b, &c), 1);
    EXPECT_EQ(circle.GetMinMax(), CVect(-5, -5, 5, 5));
    EXPECT_NEAR(circle.GetLength(), 5 * kTwoPi, kClose);
}

TEST(Arc, EndsATurnOrMoreApartCoverTheSweepBetweenTheirDirections)
{
    // The difference between the ends is brought by whole turns to more than 0 and at most 360
    // degrees. From -350 to 20 is 370, which leaves 10; from 20 to -350 is -370, which becomes
    // 350; 720 becomes 360 and not 0.
    const struct {
        const char* name;
        double start, end, sweepDegrees;
    } cases[] = {
        {"a turn and ten degrees", ToRadians(-350), ToRadians(20), 10},
        {"two turns and ten degrees", ToRadians(-710), ToRadians(20), 10},
        {"falling by more than a turn", ToRadians(20), ToRadians(-350), 350},
        {"a whole turn", 0, kTwoPi, 360},
        {"a whole turn from a half", -kPi, kPi, 360},
        {"two whole turns", 0, 2 * kTwoPi, 360},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ArcOf(10, c.start, c.end).GetLength(), 10 * ToRadians(c.sweepDegrees), kClose);
    }
}

TEST(Arc, EditsTheSweepOfEndsMoreThanATurnApart)
{
    // From -350 to 20 degrees is from 10 to 20 degrees.
    const auto at = [](double degrees, double radius = 10) {
        return IsAt(radius * std::cos(ToRadians(degrees)), radius * std::sin(ToRadians(degrees)));
    };
    const auto lengthOf = [](CStroke* copy) {
        const std::unique_ptr<CStroke> owned(copy);
        return dynamic_cast<CArc&>(*owned).GetLength();
    };
    CArc arc = ArcOf(10, ToRadians(-350), ToRadians(20));
    // Halving the raw ends would give (-350 + 20) / 2 = -165 degrees, on the opposite side.
    EXPECT_THAT(arc.MidPt, at(15));
    EXPECT_THAT(Exploded(ArcOf(10, ToRadians(-350), ToRadians(20))).back(), at(20));
    EXPECT_NEAR(lengthOf(arc.Copy(&kOrigin)), 10 * ToRadians(10), kClose);
    EXPECT_NEAR(lengthOf(arc.CopyMagnify({2, 2}, &kOrigin, 0)), 20 * ToRadians(10), kClose);

    const std::unique_ptr<CStroke> wider(arc.CopyMagnify({2, 1}, &kOrigin, 0));
    const std::vector<CDPoint> edge =
        ValuesOf(std::unique_ptr<CLine>(wider->GetEdgeLine())->Vertices());
    EXPECT_THAT(edge.front(), IsAt(20 * std::cos(ToRadians(10)), 10 * std::sin(ToRadians(10))));
    EXPECT_THAT(edge.back(), IsAt(20 * std::cos(ToRadians(20)), 10 * std::sin(ToRadians(20))));

    const CutPieces<CArc> pieces(arc,
                                 {{10 * std::cos(ToRadians(15)), 10 * std::sin(ToRadians(15))}});
    ASSERT_EQ(pieces.size(), 2);
    for (int i = 0; i < pieces.size(); ++i)
        EXPECT_NEAR(pieces[i].GetLength(), 10 * ToRadians(5), kClose);

    // No axis direction lies between 10 and 20 degrees, so the ends alone set the box. Cosine
    // falls there, so the smaller x comes from 20 degrees.
    EXPECT_EQ(arc.GetMinMax(), CVect(10 * std::cos(ToRadians(20)), 10 * std::sin(ToRadians(10)),
                                     10 * std::cos(ToRadians(10)), 10 * std::sin(ToRadians(20))));
    const CDPoint centre = kOrigin;
    arc.Rot(&centre, kHalfPi);
    arc.Calc3Points();
    EXPECT_THAT(std::tuple(arc.StartPt, arc.EndPt), testing::FieldsAre(at(100), at(110)));
    const CVect level(0, 0, 1, 0);
    // Mirroring takes 100 and 110 degrees to -100 and -110. The ends trade places, because the
    // sweep must still run counterclockwise from start to end.
    arc.Mirror(&level);
    arc.Calc3Points();
    EXPECT_THAT(std::tuple(arc.StartPt, arc.EndPt), testing::FieldsAre(at(-110), at(-100)));
}

TEST(Arc, FindsTheNearestPointInsideOrAtAnEnd)
{
    // (6, 8) projects onto the arc at (3, 4). The other two lie outside the directions of the
    // quarter, so the nearer end counts: from (-3, 1) to (0, 5) is the root of 9 + 16, which is 5.
    const struct {
        CDPoint from, nearest;
        double distance;
        int place;
    } cases[] = {
        {{6, 8}, {3, 4}, 5, kInsideArc},
        {{5, -2}, {5, 0}, 2, kAtArcStart},
        {{-3, 1}, {0, 5}, 5, kAtArcEnd},
    };
    CArc arc = ArcOf(5, 0, kHalfPi);
    for (const auto& c : cases) {
        int hit = 0;
        int onSegment = 1;
        int place = 0;
        double distance = 0;
        EXPECT_EQ(arc.GetOnlineNear(&c.from, hit, distance, onSegment, nullptr, place), c.nearest);
        EXPECT_NEAR(distance, c.distance, kClose);
        EXPECT_EQ(std::tuple(hit, onSegment, place), std::tuple(1, 0, c.place));
    }
}

TEST(Arc, ARegionCapturesTheGripsInsideAndADragRefitsToThem)
{
    CArc arc = ArcOf(4, 0, kPi);
    // The box holds the middle grip (0, 4) but neither end. That is no match when the whole arc is
    // asked for; otherwise it matches and captures the grip for the drag below.
    CVect top(-1, 3, 1, 5);
    EXPECT_EQ(arc.IsStrokeRgnRect(&top, 1), 0);
    ASSERT_EQ(arc.IsStrokeRgnRect(&top, 0), 1);

    // Offset subtracts its vector, so the middle drops to (0, 2) while the ends stay at (4, 0) and
    // (-4, 0). The circle through the three has its centre at (0, -3) and the radius 5, as 4² + 3²
    // = 5².
    const CDPoint down(0, 2);
    arc.Offset(&down, 0);
    EXPECT_THAT(arc.Ori, IsAt(0, -3));
    EXPECT_NEAR(arc.Rad, 5, kClose);

    arc.ResetPointCapture();
    // With the centre captured the arc moves as a whole and keeps its radius: the centre goes to
    // (0, -5) and the middle stays 5 above it.
    arc.SetPointCapture(&arc.Ori);
    arc.Offset(&down, 0);
    EXPECT_THAT(arc.Ori, IsAt(0, -5));
    EXPECT_THAT(arc.MidPt, IsAt(0, 0));
}

TEST(Arc, LiesInAPolygonOnlyWhenNoEdgeCrossesIt)
{
    CLine polygon;
    polygon.AddPoints({{-6, -6}, {8, -6}, {8, 6}, {-6, 6}});
    // Moved left by 2, the circle reaches x = -7 and crosses the edge at x = -6. The first corner
    // is not repeated in the list, so that edge is the implied closing one.
    const CDPoint shifted(-2, 0);
    EXPECT_EQ(CArc(&kOrigin, 5).IsStrokeRgnPoly(&polygon, 1), 1);
    EXPECT_EQ(CArc(&shifted, 5).IsStrokeRgnPoly(&polygon, 1), 0);
}

TEST(Arc, TurnsAndMirrors)
{
    CArc arc = ArcOf(2, 0, kHalfPi, {10, 0});
    arc.Rot(&kOrigin, kHalfPi);
    EXPECT_THAT(arc.GetStartPoint(), IsAt(0, 12));
    EXPECT_THAT(arc.EndPt, IsAt(-2, 10));

    const CVect axis(0, 0, 1, 0);
    arc.Mirror(&axis);
    EXPECT_THAT(arc.GetStartPoint(), IsAt(-2, -10));
    EXPECT_THAT(arc.GetEndPoint(), IsAt(0, -12));

    // After the turn both ends still have one direction, which must not shrink the sweep to zero.
    CArc wholeTurn = ArcOf(2, 0, kTwoPi);
    wholeTurn.Rot(&kOrigin, 1);
    EXPECT_NEAR(wholeTurn.GetLength(), 2 * kTwoPi, kClose);
}

TEST(Arc, ItsParallelIsConcentric)
{
    CArc source(&kOrigin, 10);
    const auto radius = [&](const CDPoint* through, const double* distance) {
        CArc parallel(&source);
        parallel.MakePara(&source, through, nullptr, distance);
        return parallel.Rad;
    };
    const CDPoint inside(3, 4);
    const CDPoint onIt(10, 0);
    const double distance = -2;
    EXPECT_EQ(radius(nullptr, nullptr), 10);
    EXPECT_EQ(radius(&inside, nullptr), 5);
    EXPECT_EQ(radius(nullptr, &distance), 8);
    // A point given with a distance picks the side: (3, 4) is inside, so 10 - 2 = 8. A point on
    // the circle counts as outside and gives 12, although the distance is negative.
    EXPECT_EQ(radius(&inside, &distance), 8);
    EXPECT_EQ(radius(&onIt, &distance), 12);
}

TEST(Arc, UnequalFactorsMakeAnEllipse)
{
    const std::unique_ptr<CStroke> copy(CArc(&kOrigin, 5).CopyMagnify({2, 1}, &kOrigin, 0));
    const auto& ellipse = dynamic_cast<CEllipse&>(*copy);
    EXPECT_EQ(std::tuple(ellipse.Kind, ellipse.RadA, ellipse.RadB, ellipse.AngleS, ellipse.AngleE),
              std::tuple(1, 10.0, 5.0, 0.0, kTwoPi));
}

TEST(Arc, NegativeFactorsGiveAReflectionWorthKeeping)
{
    const CArc arc = ArcOf(5, 0, kHalfPi, {1, 0});
    // The source spans (1, 0) to (6, 5). A factor of -2 swaps its sides: x then runs from 6 × -2 =
    // -12 to 1 × -2 = -2.
    const std::pair<CDPoint, CVect> cases[] = {
        {{-2, -2}, {-12, -10, -2, 0}}, {{-1, 1}, {-6, 0, -1, 5}}, {{1, -2}, {1, -10, 6, 0}}};
    for (const auto& [factor, extent] : cases) {
        const std::unique_ptr<CStroke> copy(arc.CopyMagnify(factor, &kOrigin, 0));
        EXPECT_EQ(copy->GetMinMax(), extent);
        EXPECT_EQ(copy->Correct(), 1);
    }
}

TEST(ArcCut, PiecesCoverTheArcExactlyOnce)
{
    // Lengths are counted in quarters of the circle and rounded to thousandths, so that they can
    // be compared exactly.
    const auto lengthsInQuarters = [](CArc&& arc, std::initializer_list<CDPoint> cuts) {
        const CutPieces<CArc> pieces(arc, cuts);
        std::vector<double> lengths(pieces.size());
        for (int i = 0; i < pieces.size(); ++i)
            lengths[i] = std::round(pieces[i].GetLength() / (5 * kHalfPi) * 1000) / 1000;
        return lengths;
    };
    const auto circle = [] { return CArc(&kOrigin, 5); };
    EXPECT_THAT(lengthsInQuarters(circle(), {}), ElementsAre(4));
    // One cut opens a circle without dividing it, and a repeated cut counts once.
    EXPECT_THAT(lengthsInQuarters(circle(), {{0, 5}, {0, 5}}), ElementsAre(4));
    EXPECT_THAT(lengthsInQuarters(circle(), {{-5, 0}, {0, 5}}), ElementsAre(1, 3));
    EXPECT_THAT(lengthsInQuarters(circle(), {{5, 0}, {0, 5}}), ElementsAre(1, 3));
    // A cut a hair below zero counts as zero. Taken as almost 360 degrees it would sort after the
    // one at 90, and the pieces would come as 3, 1.
    EXPECT_THAT(lengthsInQuarters(circle(), {{5, -1e-9}, {0, 5}}), ElementsAre(1, 3));
    // The arc sweeps 270 degrees, from 180 to 90. Cuts on its ends add nothing, and those at 270
    // and 45 degrees leave 90, 135 and 45 degrees.
    EXPECT_THAT(lengthsInQuarters(ArcOf(5, kPi, kHalfPi), {{4, 4}, {0, -5}, {0, 5}, {-5, 0}}),
                ElementsAre(1, 1.5, 0.5));
    EXPECT_THAT(lengthsInQuarters(ArcOf(5, 0, kHalfPi), {{-5, 0}, {4, 4}, {3, -4}}),
                ElementsAre(0.5, 0.5));
}

TEST(Arc, ItsPiecesAreDegrees)
{
    // The sweep is 119.5 degrees, counted in pieces of one degree from 330. Piece 30 starts at 0
    // degrees, and 60 more lead to (1, √3).
    const CArc arc = ArcOf(2, ToRadians(330), ToRadians(89.5));
    const std::unique_ptr<CVect> chord(arc.GetVect(30, 60));
    EXPECT_EQ(*chord, CVect(2, 0, 1, std::sqrt(3)));
    // Piece 119 is the last and holds half a degree, so a request for 5 stops at the end point.
    // Index 120 gives null.
    EXPECT_EQ(std::unique_ptr<CVect>(arc.GetVect(119, 5))->EndPoint, arc.EndPt);
    EXPECT_EQ(arc.GetVect(120, 1), nullptr);
}

TEST(Arc, ExplodesInStepsThatShrinkWithTheRadius)
{
    const std::vector<CDPoint> corners = Exploded(ArcOf(70, kThreeHalvesPi, kHalfPi));
    ASSERT_EQ(corners.size(), 101U);  // A half turn has 93 + 70 / 10 chords.
    EXPECT_THAT(corners[50], IsAt(70, 0));
    EXPECT_THAT(corners.back(), IsAt(0, 70));
}

TEST(Arc, ExplodesInBoundedStepsWhateverItsValues)
{
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Near 1e17 neighbouring doubles are 16 apart, more than two turns, so adding a small step
    // changes nothing. A loop that stepped through such an angle would not end.
    const double angles[] = {0, 1e-320, 1, 1e17, -1e308, 1e308, kInfinity, -kInfinity, NAN};
    for (const double radius : {-1e4, 1e12, kInfinity}) {
        for (const double angle : angles) {
            EXPECT_LE(Exploded(ArcOf(radius, 0, angle)).size(), 70'000U);
            EXPECT_LE(Exploded(ArcOf(radius, angle, 1e308)).size(), 70'000U);
            EXPECT_EQ(ArcOf(radius, angle, -angle).GetVect(70'000, 1), nullptr);
        }
    }
}

}  // namespace
