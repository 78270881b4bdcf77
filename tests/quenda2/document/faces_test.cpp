/*
 * Checks the faces that MakePolygon finds among strokes by comparing their areas, sorted in
 * increasing order. Hand-worked cases cover shared walls, nesting, loose ends and bad points; for
 * curves and random plans the expected areas come from GEOS, called the judge here. Areas carry a
 * sign, so a face running clockwise would fail as negative.
 */
#include "quenda2/document/faces.h"

#include <algorithm>
#include <functional>

#include "quenda2/document/sample_shapes.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/curve/bezier_curve.h"
#include "quenda2/objects/curve/closed_bezier_curve.h"
#include "quenda2/objects/curve/closed_spline.h"
#include "quenda2/objects/text/text.h"
#include "support/geos.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

using namespace samples;

namespace {

std::vector<double> FaceAreasOf(const OwnedList& strokes)
{
    // The stored form is compared before and after, because finding faces must not alter the
    // strokes it reads.
    const std::string before = StoredBytes(*strokes);
    const OwnedList faces;
    MakePolygon(strokes.get(), 0, faces.get());
    EXPECT_EQ(StoredBytes(*strokes), before);
    return AreasOf(faces);
}

std::vector<double> FaceAreasOf(const std::vector<Path>& paths)
{
    return FaceAreasOf(ListOfLines(paths));
}

/// The areas, in increasing order, of the faces that the judge finds among the lines.
std::vector<double> JudgedFaceAreas(const std::vector<Path>& paths)
{
    std::vector<geos::Geometry> judged;
    for (const Path& path : paths)
        judged.push_back(geos::Line(*LineOf(path)));
    const geos::Geometry faces = geos::Faces(geos::Collection(std::move(judged)));
    std::vector<double> areas;
    for (const GEOSGeometry* face : geos::Parts(faces))
        areas.push_back(geos::ShellArea(face));
    std::ranges::sort(areas);
    return areas;
}

auto AreasNear(const std::vector<double>& areas)
{
    return testing::Pointwise(testing::DoubleNear(kTolerance), areas);
}

TEST(Faces, AreEachFoundOnceAndCounterClockwise)
{
    const Path square = Rectangle(0, 0, 10, 10);
    // Loose ends bound nothing, and a wall ending 0.00005 short still divides the square. In the
    // last case the line breaks at the unusable points: joining (5, -1) to (5, 11) across them
    // would give 50 and 50.
    const struct {
        const char* name;
        std::vector<Path> paths;
        std::vector<double> areas;
    } cases[] = {
        {"an open line", {{{0, 0}, {5, 0}, {5, 5}}}, {}},
        {"a clockwise square, twice", {Reversed(square), square}, {100}},
        {"overhanging ends",
         {{{-1, 0}, {9, 0}}, {{-1, 4}, {9, 4}}, {{0, -1}, {0, 9}}, {{4, -1}, {4, 9}}},
         {16}},
        {"a dangling chain", {{{10, 5}, {7, 5}}, {{7, 5}, {7, 7}}, square}, {100}},
        {"a diagonal", {square, {{0, 0}, {10, 10}}}, {50, 50}},
        {"a shared wall", {square, Rectangle(10, 2, 14, 7)}, {20, 100}},
        {"nested", {Rectangle(2, 2, 4, 4), square}, {4, 100}},
        {"nested and linked", {Rectangle(2, 2, 4, 4), square, {{0, 3}, {2, 3}}}, {4, 100}},
        {"a bow tie", {{{0, 0}, {4, 4}, {4, 0}, {0, 4}, {0, 0}}}, {4, 4}},
        {"a wall that stops just short", {square, {{3, 0.00005}, {3, 9.99995}}}, {30, 70}},
        {"points that are none", {square, {{5, -1}, {NAN, 5}, {1e300, 5}, {5, 11}}}, {100}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(FaceAreasOf(c.paths), AreasNear(c.areas)) << c.name;
        // The same lines in the opposite order must give the same faces, so the result cannot hang
        // on which stroke comes first.
        EXPECT_THAT(FaceAreasOf({c.paths.rbegin(), c.paths.rend()}), AreasNear(c.areas)) << c.name;
    }
}

TEST(Faces, AreBoundedByPolylinesAlone)
{
    OwnedList strokes = ListOfLines({Rectangle(0, 0, 10, 10)});
    // Both arcs are centred on a corner of the square and pass through it, so if arcs counted, the
    // area of 100 would be divided.
    const CDPoint corner(10, 10);
    strokes.Add(std::make_unique<CArc>(&corner, 3));
    strokes.Add(std::make_unique<CArc>(&corner, 4, kOpenArc, kPi, 1.5 * kPi));
    strokes.Add(std::make_unique<CText>())->SetPoint(0, &corner);
    EXPECT_THAT(FaceAreasOf(strokes), AreasNear({100}));
}

TEST(Faces, AreBoundedByTheLocusOfEveryKindOfCurve)
{
    const Path square = Rectangle(0, 0, 10, 10);
    const Path across = {{-5, 5}, {15, 5}};
    const std::function<std::unique_ptr<CSpline>()> curves[] = {
        [] { return std::make_unique<CClosedSpline>(); },
        [] { return std::make_unique<CClosedBezeirCurve>(); },
        [] { return std::make_unique<CBezeirCurve>(); },
        [] { return std::make_unique<CSpline>(); },
    };
    for (const auto& make : curves) {
        std::unique_ptr<CSpline> curve = make();
        curve->AddPoints(square);
        curve->SetLocusArray(&kOrigin, 1);
        SCOPED_TRACE(curve->GetRuntimeClass()->m_lpszClassName);

        // The judge has no tolerance: a locus that closes within a hair of its start closes.
        const std::unique_ptr<CLine> locus(curve->GetEdgeLine());
        // Points can compare equal while differing by a hair; the assignment makes the ends
        // identical, as the judge needs for a closed ring.
        if (*locus->GetLastPoint() == *locus->GetFirstPoint())
            *locus->GetLastPoint() = *locus->GetFirstPoint();
        const std::vector<double> expected = JudgedFaceAreas({PathOf(*locus), across});

        OwnedList strokes = ListOfLines({across});
        // The curve is given away here, so its locus had to be taken beforehand.
        strokes.Add(std::move(curve));
        EXPECT_THAT(FaceAreasOf(strokes), AreasNear(expected));
        // The line across must really cut the curve, or two empty results would agree.
        EXPECT_THAT(expected, testing::SizeIs(testing::Ge(2)));
    }
}

TEST(Faces, AgreeWithTheJudgeOnRandomPlans)
{
    for (unsigned seed = 0; seed < 400; ++seed) {
        // Each plan depends on its seed alone, so a failure can be repeated from the number in the
        // message.
        Dice dice(seed);
        std::vector<Path> paths;
        for (int i = dice.Number(1, 4); i > 0; --i)
            paths.insert(paths.end(),
                         {dice.Shape(), {dice.Point(), dice.Point() * 2 + CDPoint(7, 0)}});

        std::vector<double> expected = JudgedFaceAreas(paths);

        // The judge has no tolerance, and finds slivers where three lines all but meet.
        std::vector<double> found = FaceAreasOf(paths);
        // Slivers are dropped from both lists, since one extra entry on either side would make the
        // pairwise comparison fail.
        for (auto* areas : {&found, &expected})
            std::erase_if(*areas, [](double area) { return std::abs(area) < kTolerance; });
        ASSERT_THAT(found, AreasNear(expected)) << "seed " << seed;
    }
}

}  // namespace
