#include <numeric>

#include "quenda2/document/line_work.h"
#include "quenda2/document/sample_shapes.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "support/geos.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

using namespace samples;

namespace {

constexpr int kCommonPart = 0;
constexpr int kUnion = 1;

double TotalArea(const OwnedList& outlines)
{
    const std::vector<double> areas = AreasOf(outlines);
    return std::accumulate(areas.begin(), areas.end(), 0.0);
}

TEST(Boolean, GivesClosedOutlinesWithHolesRunningClockwise)
{
    const Path square = Rectangle(0, 0, 10, 10);
    const struct {
        const char* name;
        std::vector<Path> shapes;
        std::vector<double> united, common;
    } cases[] = {
        {"overlapping", {square, Reversed(Rectangle(5, 5, 15, 15))}, {175}, {25}},
        {"overlapping edges", {square, Rectangle(5, 0, 15, 10)}, {150}, {50}},
        {"a shared wall", {square, Rectangle(10, 2, 12, 4)}, {104}, {}},
        {"a shared corner", {square, Rectangle(10, 10, 12, 12)}, {4, 100}, {}},
        {"equal", {square, Reversed(square)}, {100}, {100}},
        {"nested", {Rectangle(2, 2, 4, 4), square, Rectangle(1, 1, 5, 5)}, {100}, {4}},
        {"round a court",
         {{{0, 0}, {9, 0}, {9, 3}, {3, 3}, {3, 9}, {0, 9}, {0, 0}},
          {{9, 9}, {0, 9}, {0, 6}, {6, 6}, {6, 0}, {9, 0}, {9, 9}}},
         {-9, 81},
         {9, 9}},
        {"with an open line", {square, {{-5, 5}, {15, 5}, {15, 20}, {0, 20}}}, {100}, {100}},
        {"nothing", {}, {}, {}},
    };
    for (const auto& c : cases) {
        const OwnedList shapes = ListOfLines(c.shapes);
        const std::string before = StoredBytes(*shapes);
        EXPECT_EQ(AreasOf(OwnedList(shapes->MakeBoolList(kUnion))), c.united) << c.name;
        EXPECT_EQ(AreasOf(OwnedList(shapes->MakeBoolList(kCommonPart))), c.common) << c.name;
        EXPECT_EQ(StoredBytes(*shapes), before) << c.name;
    }
}

TEST(Boolean, TakesCirclesAndEllipsesAsShapesAndKeepsTheFirstOnesProperties)
{
    OwnedList shapes;
    shapes.Add(std::make_unique<CArc>(&kOrigin, 2))->SetProperty(kPropLayer, 7);
    shapes.Add(std::make_unique<CEllipse>(&kOrigin, 0, 0, 0, kTwoPi, 3, 1));
    shapes.Add(LineOf(Rectangle(0, 0, 5, 5)));
    const OwnedList common(shapes->MakeBoolList(kCommonPart));
    ASSERT_EQ(common->GetCount(), 1);
    // A sector of the circle up to the crossing (x, y), and one of the ellipse from there on.
    const double x = std::sqrt(27.0 / 8);
    const double y = std::sqrt(5.0 / 8);
    EXPECT_NEAR(TotalArea(common), 2 * std::atan2(y, x) + 1.5 * std::asin(x / 3), kTolerance);
    EXPECT_EQ(common->GetFirstStroke()->GetProperty(kPropLayer), 7);
}

TEST(Boolean, StaysRightWhenWallsMissEachOtherByAboutTheTolerance)
{
    // The corner (20, 0) is taken for the first shape's, which lifts the second shape's base clear
    // of the third's tip.
    const OwnedList bent = ListOfLines({
        {{20, 0.00009}, {30, 0}, {30, 5}, {20, 0.00009}},
        {{0, 0}, {20, 0}, {10, 10}, {0, 0}},
        {{15, -0.00005}, {16, -2}, {14, -2}, {15, -0.00005}},
    });
    EXPECT_NEAR(TotalArea(OwnedList(bent->MakeBoolList(kUnion))), 25 + 100 + 2, kTolerance);

    // The second shape starts within the tolerance of two points that are not equal.
    const OwnedList between = ListOfLines({
        {{0.00054, 0}, {5, -5}, {5, -1}, {0.00054, 0}},
        {{0.00045, 0}, {10, 5}, {0, 5}, {0.00036, 0}, {0.00045, 0}},
    });
    EXPECT_NEAR(TotalArea(OwnedList(between->MakeBoolList(kUnion))), 10 + 25, kTolerance);
}

/// Compares the union and the common part of the shapes with those of the judge, and the length
/// of the union's outlines `withLength`.
void ExpectTheJudgesFigures(const OwnedList& shapes, std::vector<geos::Geometry> polygons,
                            unsigned seed, bool withLength = true)
{
    geos::Geometry common = geos::Union(polygons[0]);
    for (const geos::Geometry& polygon : polygons) {
        if (geos::Area(common) > 0)
            common = geos::Intersection(common, polygon);
    }
    ASSERT_NEAR(TotalArea(OwnedList(shapes->MakeBoolList(kCommonPart))), geos::Area(common),
                kTolerance)
        << "seed " << seed;

    const geos::Geometry united = geos::Union(geos::Collection(std::move(polygons)));
    const OwnedList outlines(shapes->MakeBoolList(kUnion));
    ASSERT_NEAR(TotalArea(outlines), geos::Area(united), kTolerance) << "seed " << seed;
    if (withLength) {
        ASSERT_NEAR(TotalLength(outlines), geos::Length(united), kTolerance) << "seed " << seed;
    }
}

TEST(Boolean, AgreesWithTheJudgeOnRandomPlans)
{
    for (unsigned seed = 0; seed < 600; ++seed) {
        Dice dice(seed);
        OwnedList shapes;
        std::vector<geos::Geometry> polygons;
        for (int i = dice.Number(2, seed % 3 ? 3 : 12); i > 0; --i)
            polygons.push_back(geos::Polygon(*shapes.Add(LineOf(dice.Shape()))));
        ExpectTheJudgesFigures(shapes, std::move(polygons), seed);
    }
}

TEST(Boolean, AgreesWithTheJudgeOnRandomCirclesAndEllipses)
{
    for (unsigned seed = 0; seed < 300; ++seed) {
        Dice dice(seed);
        OwnedList shapes;
        std::vector<geos::Geometry> polygons;
        for (int i = dice.Number(2, 5); i > 0; --i) {
            const CDPoint centre = dice.Point();
            const double radius = dice.Number(1, 3);
            CStroke* shape = nullptr;
            switch (dice.Number(0, 2)) {
                case 0: shape = shapes.Add(std::make_unique<CArc>(&centre, radius)); break;
                case 1:
                    shape = shapes.Add(std::make_unique<CEllipse>(
                        &centre, dice.Number(0, 3) * kQuarterPi, kFullTurn, 0, kTwoPi, radius, 1));
                    break;
                default: shape = shapes.Add(LineOf(dice.Shape()));
            }
            // The judge gets the chords by which the library draws a curve.
            Path chords = PathOf(*PolylineOf(*shape));
            chords.back() = chords.front();
            polygons.push_back(geos::Polygon(*LineOf(chords)));
        }
        // On the grid, the last chord of a circle that touches a wall may lie within the tolerance
        // of it, and so on it: the two then share that much wall, which a judge without a
        // tolerance does not see. The areas agree all the same.
        ExpectTheJudgesFigures(shapes, std::move(polygons), seed, seed % 2 == 1);
    }
}

}  // namespace
