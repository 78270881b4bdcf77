/*
 * Checks that the crossings a list finds for itself equal those found by trying each pair of its
 * objects in turn. Random mixtures of strokes go through both ways, and the results must agree in
 * number, order, exact coordinates and flag. Any shortcut that the list takes to skip pairs must
 * therefore stay invisible in its result.
 */
#include "quenda2/document/sample_shapes.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "support/matchers.h"

using namespace samples;

namespace {

/// Lines, circles, arcs, ellipses and curves, crossing each other now and then.
OwnedList MixedStrokes(Dice& dice)
{
    OwnedList strokes;
    for (int i = dice.Number(2, 40); i > 0; --i) {
        const CDPoint centre = dice.Point();
        const double radius = dice.Number(1, 4);
        switch (dice.Number(0, 4)) {
            case 0: strokes.Add(LineOf({centre, dice.Point(), dice.Point()})); break;
            case 1: strokes.Add(std::make_unique<CArc>(&centre, radius)); break;
            case 2:
                // Start and end are multiples of a quarter pi, and the extra 0.5 keeps them from
                // ever coinciding, so the arc always has a definite sweep.
                strokes.Add(std::make_unique<CArc>(&centre, radius, kOpenArc,
                                                   dice.Number(0, 7) * kQuarterPi,
                                                   dice.Number(0, 7) * kQuarterPi + 0.5));
                break;
            case 3:
                strokes.Add(std::make_unique<CEllipse>(&centre, dice.Number(0, 3) * kQuarterPi,
                                                       kFullTurn, 0, kTwoPi, radius, radius / 2));
                break;
            default: {
                auto* curve = strokes.Add(std::make_unique<CBezeirCurve>());
                for (int k = 0; k < 4; ++k)
                    curve->AddPt(dice.Point());
            }
        }
    }
    return strokes;
}

/// Every object with every later one, as pairs are tried when nothing is known of where they lie.
Path CrossingsOfEveryPair(const CMyObList& list)
{
    const std::vector<CStroke*> strokes = ObjectsOf(list);
    Path crossings;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        for (std::size_t j = i + 1; j < strokes.size(); ++j) {
            // The earlier object of the pair is always the one asked, and its address goes into
            // the flag. Swapping the two could change both the order of the points and the flag.
            const OwnedPoints found(strokes[i]->MakeCrossPointArray(strokes[j]));
            for (const CDPoint* p : found)
                crossings.push_back({p->x, p->y, reinterpret_cast<INT_PTR>(strokes[i])});
        }
    }
    return crossings;
}

TEST(ListCrossings, AreThoseOfEveryPairInTheSameOrder)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        Dice dice(seed);
        const OwnedList strokes = MixedStrokes(dice);
        // The points are copied into a Path because the array that owns them is gone at the end of
        // this statement. Both results come from the same list, so the addresses in their flags
        // can be compared.
        const Path found = PathOf(*OwnedPoints(strokes->MakeCrossPointArray()).get());
        const Path expected = CrossingsOfEveryPair(*strokes);
        // The sizes must match before the loop indexes both paths with the same i.
        ASSERT_EQ(found.size(), expected.size()) << "seed " << seed;
        for (std::size_t i = 0; i < found.size(); ++i) {
            ASSERT_TRUE(ExactlyEqual(found[i], expected[i])) << "seed " << seed;
            ASSERT_EQ(found[i].flag, expected[i].flag) << "seed " << seed;
        }
    }
}

}  // namespace
