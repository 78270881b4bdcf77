/*
 * Checks the operations that make new polylines from old ones: cutting, separating, connecting,
 * parallels, bands and cut corners. Most tests run a table of paths through one operation and
 * compare the resulting vertices. Comparing paths leaves the vertex flags out, so tests that care
 * about flags read them separately. Positive distances lie to the left of the direction in which a
 * line runs.
 */
#include "quenda2/objects/line/parallel.h"
#include "support/polylines.h"

namespace {

using testing::ElementsAre;

const Path kHook = {{0, 0}, {10, 0}, {10, 10}};

TEST(PolylineEditing, CutsAtPointsInAnyOrderAndMakesNoEmptyPiece)
{
    // Neighbouring pieces share the cut point, and pieces follow the line's direction, not the
    // order of the cuts: from (9, 0) to (0, 0) the cut at 7 comes before the one at 2. A polygon
    // stays split at its start vertex, so two cuts give three pieces.
    const struct {
        const char* name;
        Path line, cuts;
        std::vector<Path> pieces;
    } cases[] = {
        {"nowhere", kHook, {}, {kHook}},
        {"on two segments",
         kHook,
         {{10, 5}, {5, 0}},
         {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}, {10, 5}}, {{10, 5}, {10, 10}}}},
        {"twice at a vertex", kHook, {{10, 0}, {10, 0}}, {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}},
        {"at both ends", kHook, {{10, 10}, {0, 0}}, {kHook}},
        {"a line of no length", {{1, 1}, {1, 1}}, {{1, 1}}, {{{1, 1}, {1, 1}}}},
        {"twice on a segment",
         {{9, 0}, {0, 0}},
         {{2, 0}, {7, 0}},
         {{{9, 0}, {7, 0}}, {{7, 0}, {2, 0}}, {{2, 0}, {0, 0}}}},
        {"a polygon",
         kSquareOfTen,
         {{5, 0}, {5, 10}},
         {{{0, 0}, {5, 0}}, {{5, 0}, {10, 0}, {10, 10}, {5, 10}}, {{5, 10}, {0, 10}, {0, 0}}}},
    };
    for (const auto& c : cases) {
        OwnedPoints cuts;
        for (const CDPoint& p : c.cuts)
            cuts.Add(p);
        const auto line = LineOf(c.line);
        line->SetGroupID(4);
        const OwnedList pieces(line->Cut(cuts.get()));
        EXPECT_EQ(PathsOf(*pieces), c.pieces) << c.name;
        for (const CStroke* piece : pieces)
            EXPECT_EQ(piece->GetGroupID(), 4) << c.name;
    }
}

TEST(PolylineEditing, SplitsAtAnInnerVertexOnly)
{
    const auto halvesAt = [](int index) {
        CStroke* first = nullptr;
        CStroke* second = nullptr;
        // The line is a temporary that dies with this statement, so the pieces must hold vertices
        // of their own. An end index yields the whole line as one piece, and an index outside 0 to
        // 2 throws.
        LineOf(kHook)->MakeCut(index, first, second);
        OwnedList halves;
        halves.Add(std::unique_ptr<CStroke>(first));
        halves.Add(std::unique_ptr<CStroke>(second));
        return PathsOf(*halves);
    };
    EXPECT_THAT(halvesAt(1), ElementsAre(Path{{0, 0}, {10, 0}}, Path{{10, 0}, {10, 10}}));
    EXPECT_THAT(halvesAt(0), ElementsAre(kHook));
    EXPECT_THAT(halvesAt(2), ElementsAre(kHook));
    EXPECT_THROW(halvesAt(3), CInvalidArgException);
    EXPECT_THROW(halvesAt(-1), CInvalidArgException);
}

TEST(PolylineEditing, SeparatesIntoSegments)
{
    CPtrArray segments;
    LineOf(kHook)->Separate2(&segments);
    OwnedList owner;
    // A CPtrArray does not delete what it points to, so the segments pass to a list that does.
    for (CLine* segment : ItemsAs<CLine>(segments))
        owner->AddTail(segment);
    EXPECT_THAT(PathsOf(*owner), ElementsAre(Path{{0, 0}, {10, 0}}, Path{{10, 0}, {10, 10}}));
}

TEST(PolylineEditing, ConnectsWhicheverEndsMeet)
{
    for (const double tolerance : {0.0, 0.001}) {
        for (const Path& mine : {Path{{0, 0}, {1, 0}}, Path{{1, 0}, {0, 0}}}) {
            for (const Path& theirs : {Path{{1, 0}, {2, 0}}, Path{{2, 0}, {1, 0}}}) {
                const auto line = LineOf(mine);
                const auto other = LineOf(theirs);
                other->SetLineType(3);
                EXPECT_EQ(line->Connect(other.get(), tolerance), 1);
                // Either line may run backwards, and the result still starts at the free end of
                // the first one. The shared vertex appears once, and the added vertex carries the
                // other line's type, 3, as its flag.
                EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {1, 0}, {2, 0}}));
                EXPECT_THAT(FlagsOf(PathOf(*line)), ElementsAre(0, 0, 3));
                EXPECT_EQ(PathOf(*other), theirs);
            }
        }
    }
}

TEST(PolylineEditing, ConnectsOnlyOpenLinesWithinTheTolerance)
{
    const auto line = LineOf({{0, 0}, {1, 0}});
    const auto near = LineOf({{1.0005, 0}, {2, 0}});
    EXPECT_EQ(line->Connect(near.get(), 0), 0);
    EXPECT_EQ(line->Connect(near.get(), 0.0004), 0);
    EXPECT_EQ(line->Connect(LineOf(kSquareOfTen).get(), 0), 0);
    EXPECT_EQ(LineOf(kSquareOfTen)->Connect(line.get(), 0), 0);
    EXPECT_EQ(line->Connect(LineOf({}).get(), 1), 0);
    EXPECT_EQ(line->Connect(near.get(), 0.001), 1);
    // The gap of 0.0005 is closed by dropping the other line's end: (1, 0) stays and (1.0005, 0)
    // is gone.
    EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {1, 0}, {2, 0}}));
}

TEST(PolylineParallel, LiesToTheLeftWithMitredCorners)
{
    const struct {
        const char* name;
        Path line, parallel;
    } cases[] = {
        {"one segment", {{0, 0}, {3, 4}}, {{-0.8, 0.6}, {2.2, 4.6}}},
        {"a corner", kHook, {{0, 1}, {9, 1}, {9, 10}}},
        {"straight on", {{0, 0}, {5, 0}, {9, 0}}, {{0, 1}, {5, 1}, {9, 1}}},
        {"closed", kSquareOfTen, {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}},
        {"repeated points",
         {{0, 0}, {0, 0}, {0, 10}, {0, 10}, {-10, 10}},
         {{-1, 0}, {-1, 0}, {-1, 9}, {-1, 9}, {-10, 9}}},
        {"a reversal", {{0, 0}, {10, 0}, {4, 0}}, {{0, 1}, {10, 1}, {4, -1}}},
        {"no length", {{2, 2}, {2, 2}}, {{2, 3}, {2, 3}}},
    };
    for (const auto& c : cases) {
        const auto line = LineOf(c.line);
        // Source and target are the same line, so the result must not be read back as input. For
        // (0, 0) to (3, 4), of length 5, the left normal is (-0.8, 0.6). A reversal has no mitre,
        // so its vertex follows the first segment, and a line of no length is moved straight up.
        EXPECT_EQ(ConnectPara(1, line.get(), line.get()), 1);
        EXPECT_EQ(PathOf(*line), c.parallel) << c.name;
    }
    EXPECT_EQ(ConnectPara(1, LineOf({{0, 0}}).get(), LineOf({{0, 0}}).get()), 0);
}

TEST(PolylineParallel, TellsTheSideAndDistanceOfAPoint)
{
    // Distances run to the extended segment, so (-7, 3) gives 3 although it lies before the start.
    // Near the corner the larger distance counts: (13, -1) is 1 to the right of the first segment
    // and 3 to the right of the second, which gives -3.
    const std::pair<CDPoint, double> cases[] = {{{5, 2}, 2},    {{5, -2}, -2},  {{-7, 3}, 3},
                                                {{13, 20}, -3}, {{13, -1}, -3}, {{11, -4}, -4}};
    for (const Path& path : {kHook, Path{{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 10}}}) {
        for (const auto& [p, distance] : cases)
            EXPECT_DOUBLE_EQ(LeftOrRight(LineOf(path).get(), &p), distance) << p.x << ", " << p.y;
    }
}

TEST(PolylineParallel, TakesItsDistanceFromAPointASegmentOrANumber)
{
    const CDPoint below(5, -2);
    const double three = 3;
    const double minusThree = -3;
    CVect firstSegment(0, 0, 10, 0);
    // A point without a reference outranks the number. With both a point and a reference, the
    // point gives the side and the number the amount: below and 3 make -3. With a reference but no
    // point, the sign of the number is dropped, so -3 goes 3 to the left.
    const struct {
        const CDPoint* through;
        CVect* reference;
        const double* distance;
        double y;
    } cases[] = {
        {nullptr, nullptr, &minusThree, -3},      {&below, nullptr, &three, -2},
        {&below, &firstSegment, nullptr, -2},     {&below, &firstSegment, &three, -3},
        {nullptr, &firstSegment, &minusThree, 3}, {nullptr, nullptr, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto line = LineOf(kHook);
        line->MakePara(LineOf(kHook).get(), c.through, c.reference, c.distance);
        EXPECT_EQ(PathOf(*line), (Path{{0, c.y}, {10 - c.y, c.y}, {10 - c.y, 10}}));
    }
}

TEST(PolylineParallel, BandRunsOutOnTheLeftAndBackOnTheRight)
{
    const std::unique_ptr<CLine> band(LineOf({{0, 0}, {10, 0}})->CreateHari(2));
    EXPECT_EQ(PathOf(*band), (Path{{0, 1}, {10, 1}, {10, -1}, {0, -1}, {0, 1}}));
    EXPECT_THAT(FlagsOf(PathOf(*band)), ElementsAre(-1, -1, -1, -1, 0));
}

TEST(PolylineParallel, BandOfFewerThanTwoVerticesIsStillALine)
{
    // 2n + 1 vertices: the one vertex there and back, and closing.
    const std::unique_ptr<CLine> dot(LineOf({{3, 4, 1}})->CreateHari(2));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(PathOf(*dot), (Path{{3, 4}, {3, 4}, {3, 4}}));
    EXPECT_THAT(FlagsOf(PathOf(*dot)), ElementsAre(-1, -1, 0));

    // The count 2n + 1 does not hold for n = 0: the band is empty, not a single vertex.
    const std::unique_ptr<CLine> none(LineOf({})->CreateHari(2));
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetSize(), 0);
}

TEST(PolylineCorners, CutsRightAnglesThatHaveRoom)
{
    const Path small = {{0, 0}, {2.5, 0}, {2.5, 2.5}, {0, 2.5}, {0, 0}};
    // Each cut replaces a corner by two points 1 away from it. The triangle has one right angle,
    // at (2.5, 0), and only that is cut. The small square stays whole, since cuts at both ends
    // would leave just 0.5 of each edge.
    const std::pair<Path, Path> cases[] = {
        {kSquareOfTen,
         {{0, 1}, {1, 0}, {9, 0}, {10, 1}, {10, 9}, {9, 10}, {1, 10}, {0, 9}, {0, 1}}},
        {{{0, 0}, {2.5, 0}, {2.5, 2.5}, {0, 0}}, {{0, 0}, {1.5, 0}, {2.5, 1}, {2.5, 2.5}, {0, 0}}},
        {small, small},
        {{{0, 0}, {9, 0}}, {{0, 0}, {9, 0}}},
    };
    for (const auto& [polygon, expected] : cases) {
        const std::unique_ptr<CLine> cut(LineOf(polygon)->CreateKado(1, nullptr, 0, 0));
        EXPECT_EQ(PathOf(*cut), expected);
    }
}

TEST(PolylineCorners, SparesFlaggedCornersOnTheReferenceBesideAShortEdge)
{
    const auto reference = LineOf({{10, -5}, {10, 15}});
    const auto marksWith = [&](double span) {
        const auto square = LineOf({{0, 0, 1}, {10, 0, 1}, {10, 10}, {0, 10}, {0, 0}});
        const std::unique_ptr<CLine> cut(square->CreateKado(1, reference.get(), span, 2));
        return FlagsOf(PathOf(*square));
    };
    // The marks are written back to the source polygon, with 0 for a spared corner. Only (10, 0)
    // is both flagged and on the reference: (0, 0) is off it and (10, 10) has no flag. Beside
    // edges of 10, a span of 13 spares the corner and 12 does not.
    EXPECT_THAT(marksWith(13), ElementsAre(-1, 0, -1, -1, -1));
    EXPECT_THAT(marksWith(12), ElementsAre(-1, -1, -1, -1, -1));
}

}  // namespace
