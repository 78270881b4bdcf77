/*
 * Clips lists of strokes to a closed boundary and checks which pieces remain and how long they
 * are. Fixed cases pin down edges, corners, touching circles and curves, while the random ones
 * compare the kept length with an intersection computed by geos. Shapes come from small sample
 * builders, pass through MakeClipList, and are then measured piece by piece. Each random case
 * takes its own Dice from the seed, so the seed in a failure message is enough to repeat it.
 */
#include "quenda2/document/line_work.h"
#include "quenda2/document/object_store.h"
#include "quenda2/document/sample_shapes.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "support/geos.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

using namespace samples;

namespace {

// MakeClipList returns a raw pointer to a new list; wrapping it at once makes the caller its
// owner. The boundary line is a temporary that lives until the call is over.
OwnedList Clipped(const OwnedList& strokes, const Path& boundary)
{
    return OwnedList(strokes->MakeClipList(LineOf(boundary).get(), nullptr, 0, 100));
}

/// The length of what is kept, with arcs measured exactly.
double LengthInside(std::unique_ptr<CStroke> stroke, const Path& boundary)
{
    OwnedList strokes;
    strokes.Add(std::move(stroke));
    const OwnedList kept = Clipped(strokes, boundary);
    double arcs = 0;
    // The predicate both measures and removes: an arc adds its exact length and is deleted, so
    // TotalLength afterwards sees only the other pieces and counts nothing twice. The pieces are
    // copies owned by kept, so deleting them leaves strokes alone.
    kept->DeleteIf([&](const CStroke* piece) {
        const auto* arc = dynamic_cast<const CArc*>(piece);
        arcs += arc ? arc->GetLength() : 0;
        return arc != nullptr;
    });
    return arcs + TotalLength(kept);
}

TEST(Clipping, KeepsWhatLiesInsideOrOnTheBoundary)
{
    // Lengths are what remains in the square from 0 to 10. "Out and in again" keeps 5 to 10 and 10
    // to 7, so 5 + 3 = 8 in two pieces. An edge counts as inside, but touching a corner at a
    // single point yields no piece. The two cases with tiny offsets pin down how near an edge
    // counts: the drifting line is about 0.00011 below it at x = 0 and is still kept for its full
    // 10. A dot survives although its length is 0.
    const struct {
        const char* name;
        Path path;
        int pieces;
        double length;
    } cases[] = {
        {"inside", {{1, 1}, {4, 1}, {4, 5}}, 1, 7},
        {"outside", {{11, 1}, {14, 1}}, 0, 0},
        {"through", {{-5, 5}, {15, 5}}, 1, 10},
        {"out and in again", {{5, 2}, {15, 2}, {15, 4}, {7, 4}}, 2, 8},
        {"there and back", {{5, 2}, {15, 2}, {7, 2}}, 2, 8},
        {"along an edge", {{-5, 0}, {4, 0}, {4, -3}}, 1, 4},
        {"grazing a corner", {{-1, 1}, {1, -1}}, 0, 0},
        {"leaving from just outside", {{5, 0}, {6, -0.00015}, {6, -9}}, 0, 0},
        {"drifting onto an edge", {{-6, -0.00018}, {10, 0}}, 1, 10},
        {"a dot", {{3, 3}, {3, 3}}, 1, 0},
    };
    for (const auto& c : cases) {
        const OwnedList kept = Clipped(ListOfLines({c.path}), Rectangle(0, 0, 10, 10));
        EXPECT_EQ(kept->GetCount(), c.pieces) << c.name;
        EXPECT_NEAR(TotalLength(kept), c.length, kTolerance) << c.name;
    }
}

TEST(Clipping, KeepsTheInsidePartsOfCirclesAndEllipses)
{
    const Path square = Rectangle(0, 0, 10, 10);
    const auto circle = [](CDPoint centre, double r) { return std::make_unique<CArc>(&centre, r); };
    // A quarter of the circle of radius 2 lies in the corner, 4 * pi / 4 = pi, and half of it on
    // the right edge, 2 * pi. The circle of radius 5 touches all four edges and must stay whole.
    // The last two have no length inside: one touches the square from outside at (10, 5), the
    // other runs right round it.
    EXPECT_NEAR(LengthInside(circle({0, 0}, 2), square), kPi, kTolerance);
    EXPECT_NEAR(LengthInside(circle({10, 5}, 2), square), 2 * kPi, kTolerance);
    EXPECT_NEAR(LengthInside(circle({5, 5}, 5), square), 10 * kPi, kTolerance);
    EXPECT_NEAR(LengthInside(circle({12, 5}, 2), square), 0, kTolerance);
    EXPECT_NEAR(LengthInside(circle({5, 5}, 50), square), 0, kTolerance);

    // A quarter of the ellipse with the semi-axes 2 and 1 is 2.4221 long.
    const CDPoint corner(10, 10);
    EXPECT_NEAR(LengthInside(std::make_unique<CEllipse>(&corner, 0, 0, 0, kTwoPi, 2, 1), square),
                2.4221, kTolerance);
}

template <class Curve>
OwnedList ListOfCurve(const Path& controlPoints)
{
    OwnedList list;
    Curve* curve = list.Add(std::make_unique<Curve>());
    for (const CDPoint& p : controlPoints)
        curve->AddPt(p);
    return list;
}

TEST(Clipping, DropsTheBulgeOfASplineThoughItsPieceIsAChordOnTheBoundary)
{
    // It swings up to about y = 10.6 between the two middle points.
    const OwnedList spline = ListOfCurve<CSpline>({{1, 1}, {2, 9.8}, {8, 9.8}, {9, 1}});
    // The curve leaves and re-enters through y = 10, so the chord of the bulge lies on the edge
    // and would pass as inside if only the chord were tested. Two pieces, one on each side, show
    // that the bulge itself was judged.
    const OwnedList kept = Clipped(spline, Rectangle(0, 0, 10, 10));
    ASSERT_EQ(kept->GetCount(), 2);
    for (const CStroke* piece : kept)
        EXPECT_EQ(AsLine(piece).GetSize(), 3);
}

TEST(Clipping, CutsABezierCurveIntoPolylinesOnlyWhereItMust)
{
    const OwnedList arch = ListOfCurve<CBezeirCurve>({{1, 1}, {5, 9}, {9, 1}});
    EXPECT_EQ(Clipped(arch, Rectangle(0, 0, 10, 10))->GetTypeCount(kKindCurve), 1);
    // The arch is symmetrical about x = 5, so this boundary keeps exactly half of its length. Only
    // here does the result change from a curve to a line; the uncut arch above stays a curve.
    const OwnedList half = Clipped(arch, Rectangle(0, 0, 5, 10));
    EXPECT_EQ(half->GetTypeCount(kKindLine), 1);
    EXPECT_NEAR(TotalLength(half), TotalLength(arch) / 2, kTolerance);
}

TEST(Clipping, CopiesWholeWhatCannotBeCutAndChangesNoSource)
{
    OwnedList strokes = ListOfLines({{{5, 1}, {20, 1}}});
    for (const CDPoint& p : {CDPoint(9.9, 1), CDPoint(1, 9)})
        strokes.Add(std::make_unique<CPointMark>())->SetPoint(0, &p);
    const std::string before = StoredBytes(*strokes);
    // The boundary is left open, and clipping treats it as the triangle below y = x. The mark at
    // (9.9, 1) is therefore inside and the one at (1, 9) outside.
    const auto open = LineOf({{0, 0}, {10, 0}, {10, 10}});

    const OwnedList kept(strokes->MakeClipList(open.get(), nullptr, 0, 100));
    EXPECT_EQ(kept->GetTypeCount(kKindPointMark), 1);
    // The line is cut to x from 5 to 10, but the mark is kept whole and reaches 2.5 to each side:
    // 9.9 + 2.5 = 12.4, and 1 - 2.5 = -1.5 up to 1 + 2.5 = 3.5. The box must cover both, even
    // beyond the boundary.
    EXPECT_EQ(kept->Box, CVect(5, -1.5, 12.4, 3.5));
    EXPECT_EQ(StoredBytes(*strokes), before);
    // Closing the boundary for the calculation must not add a point to the caller's line.
    EXPECT_EQ(open->GetSize(), 3);
}

TEST(Clipping, OfTheStoreTakesItsLiveObjects)
{
    CObjManage store;
    store.AddTail(LineOf({{5, 5}, {15, 5}}).release());
    store.AddTail(LineOf({{12, 5}, {15, 5}}).release());
    const OwnedList kept(store.MakeClipList(LineOf(Rectangle(0, 0, 10, 10)).get()));
    EXPECT_THAT(PathsOf(*kept), testing::ElementsAre(Path{{5, 5}, {10, 5}}));
}

TEST(Clipping, AgreesWithTheJudgeOnRandomLines)
{
    for (unsigned seed = 0; seed < 1000; ++seed) {
        Dice dice(seed);
        const Path boundary = dice.Shape();
        const Path path = {dice.Point(), dice.Point(), dice.Point(), dice.Point()};
        double expected = 0;
        // The expected length is summed segment by segment, so a stretch that the path covers
        // twice counts twice, as it does in the pieces kept.
        for (std::size_t i = 1; i < path.size(); ++i) {
            expected += geos::Length(geos::Intersection(geos::Line(*LineOf({path[i - 1], path[i]})),
                                                        geos::Polygon(*LineOf(boundary))));
        }
        ASSERT_NEAR(LengthInside(LineOf(path), boundary), expected, kTolerance) << "seed " << seed;
    }
}

TEST(Clipping, AgreesWithTheJudgeOnRandomArcs)
{
    for (unsigned seed = 0; seed < 400; ++seed) {
        Dice dice(seed);
        const Path boundary = dice.Shape();
        const CDPoint centre = dice.Point();
        const double radius = dice.Number(1, 5);
        const bool whole = dice.Number(0, 1);
        const double start = whole ? 0 : dice.Number(0, 7) * kQuarterPi;
        const double sweep = whole ? kTwoPi : dice.Number(1, 7) * kQuarterPi;

        // The judge gets the arc as 8000 chords. For a full circle of radius 5 they fall short of
        // the true length by less than 0.000001 in all.
        Path fine;
        for (int i = 0; i <= 8000; ++i)
            fine.push_back(Polar(centre, radius, start + sweep * i / 8000));
        const double expected = geos::Length(
            geos::Intersection(geos::Line(*LineOf(fine)), geos::Polygon(*LineOf(boundary))));
        // The end angle is brought back below a full turn: a start of 7 and a sweep of 7
        // quarter-pi steps give 14, which becomes 6. A whole circle starts and ends at 0.
        auto arc = std::make_unique<CArc>(&centre, radius, whole ? 0 : 1, start,
                                          std::fmod(start + sweep, kTwoPi));
        ASSERT_NEAR(LengthInside(std::move(arc), boundary), expected, kTolerance)
            << "seed " << seed;
    }
}

TEST(Clipping, AgreesWithTheJudgeOnRandomEllipses)
{
    for (unsigned seed = 0; seed < 1000; ++seed) {
        Dice dice(seed);
        const Path boundary = dice.Shape();
        const CDPoint centre = dice.Point();
        auto ellipse =
            std::make_unique<CEllipse>(&centre, dice.Number(0, 3) * kQuarterPi, kFullTurn, 0,
                                       kTwoPi, dice.Number(2, 5), dice.Number(1, 2));
        // An ellipse is crossed where its chords are, so the judge gets those.
        const double expected = geos::Length(geos::Intersection(geos::Line(*PolylineOf(*ellipse)),
                                                                geos::Polygon(*LineOf(boundary))));
        // The ellipse is handed over here, so the expected length has to be worked out before this
        // line.
        ASSERT_NEAR(LengthInside(std::move(ellipse), boundary), expected, kTolerance)
            << "seed " << seed;
    }
}

}  // namespace
