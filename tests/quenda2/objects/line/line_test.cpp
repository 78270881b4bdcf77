/*
 * Checks the polyline CLine: its properties, storage, measuring, searching and moving. LineOf
 * builds a line from a Path, and PathOf reads the vertices back for comparison. A point's flag has
 * two uses here: on a line's own vertex it marks the vertex as captured for a partial drag, while
 * on points from MakeCrossPointArray and SortPoints it holds the number of a segment. Tests that
 * change a static of CStroke or CLine do so through a ScopedValue.
 */
#include <algorithm>
#include <cstdint>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/nearest_point.h"
#include "support/polylines.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;

const Path kHook = {{0, 0}, {10, 0}, {10, 10}};

TEST(Polyline, TakesItsPropertiesFromTheHostOrFromItsSource)
{
    TestHost host;
    host.SetNewObjectProperties(2, 7, 50);
    CLine fresh;
    fresh.AddPoints({{0, 0}, {1, 0}, {0, 1}, {0, 0}});
    fresh.SetFillColor(kWhite);
    fresh.SetEntName("roof");
    // Changed before the copies are made: a copy that asked the host again would show 0, 0 and 100
    // instead of 2, 7 and 50.
    host.SetNewObjectProperties(0, 0, 100);

    const CLine like(&fresh);
    const OwnedList exploded(fresh.TransformIntoLines());
    for (const CStroke* line : std::vector<const CStroke*>{&like, exploded->GetFirstStroke()}) {
        EXPECT_EQ(line->GetLineType(), 2);
        EXPECT_EQ(line->GetProperty(kPropLayer), 7);
        EXPECT_EQ(line->GetScale(), 50);
        EXPECT_EQ(line->GetFillColor(), kWhite);
        EXPECT_EQ(line->GetEntName(), "roof");
    }
    EXPECT_EQ(like.GetSize(), 0);
    EXPECT_THAT(PathsOf(*exploded), ElementsAre(PathOf(fresh)));
}

TEST(Polyline, FillsPlacesThatWereMadeAhead)
{
    CLine line;
    EXPECT_EQ(line.GetFirstPoint(), nullptr);
    line.SetSize(2);
    line.SetPt(0, 1, 2);
    const CDPoint flagged(3, 4, 1);
    line.SetPoint(1, &flagged);
    line.SetPoint(2, &flagged);
    // Coordinates alone leave the flag as it was, so vertex 1 keeps its 1. The next call passes a
    // whole point, which brings its own flag, so vertex 2 goes from 1 to 0.
    line.SetPt(1, 5, 6);
    line.SetPt(2, CDPoint(7, 8).Copy());

    EXPECT_EQ(PathOf(line), (Path{{1, 2}, {5, 6}, {7, 8}}));
    EXPECT_THAT(FlagsOf(PathOf(line)), ElementsAre(0, 1, 0));
    EXPECT_THROW(line.GetPt(3), CInvalidArgException);
}

TEST(Polyline, StoresItsCoordinatesButNotItsFlags)
{
    const ScopedValue version(CStroke::current_version_use_for_ocx, 100);
    const std::string bytes = StoredBytes(*LineOf({{1.5, -2, 1}, {3, 4}}));
    EXPECT_EQ(bytes, BytesWrittenBy([](CArchive& ar) {
                  // The count 2 is followed by x and y of both vertices as doubles. The decimal
                  // points matter: a plain 3 would be written as an int.
                  ar << 0 << 0 << 0 << 100 << 2 << 1.5 << -2.0 << 3.0 << 4.0;
              }));

    const auto loaded = LineOf(kHook);
    LoadFromBytes(*loaded, bytes);
    EXPECT_EQ(PathOf(*loaded), (Path{{1.5, -2}, {3, 4}}));
    EXPECT_THAT(FlagsOf(PathOf(*loaded)), ElementsAre(0, 0));
}

TEST(Polyline, RefusesAVertexCountThatTheFileCannotBack)
{
    const ScopedValue version(CStroke::current_version_use_for_ocx, 100);
    // The count is followed by one vertex of 16 bytes. A count of 2 runs out halfway, and
    // INT32_MAX has to end in an archive error, not in an attempt to reserve the memory.
    for (const int count : {-1, 2, INT32_MAX}) {
        const std::string bytes =
            BytesWrittenBy([&](CArchive& ar) { ar << 0 << 0 << 0 << 1 << count << 1.0 << 2.0; });
        CLine line;
        EXPECT_THROW(LoadFromBytes(line, bytes), CArchiveException) << count;
    }
}

TEST(Polyline, FindsTheNearestPlace)
{
    // onSegment is 1 when the perpendicular from the point meets a segment, and 0 when a vertex is
    // nearest. index numbers segments, not vertices: past the end it is 1, although the last
    // vertex is number 2. The point (8, 2) is 2 away from both segments, and the first one wins.
    const struct {
        const char* name;
        CDPoint from, nearest;
        double distance;
        int onSegment, index;
    } cases[] = {
        {"beside a segment", {13, 4}, {10, 4}, 3, 1, 1},
        {"equally near two", {8, 2}, {8, 0}, 2, 1, 0},
        {"before the start", {-3, 4}, {0, 0}, 5, 0, 0},
        {"off a corner", {13, -4}, {10, 0}, 5, 0, 1},
        {"past the end", {13, 14}, {10, 10}, 5, 0, 1},
    };
    const auto line = LineOf(kHook);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int hit = 0, onSegment = -1, index = -1;
        double distance = 0;
        CVect segment;
        EXPECT_EQ(line->GetOnlineNear(&c.from, hit, distance, onSegment, &segment, index),
                  c.nearest);
        EXPECT_EQ(std::tuple(hit, distance, onSegment, index),
                  std::tuple(1, c.distance, c.onSegment, c.index));

        const std::unique_ptr<CObject> section(line->SectionPicup(&c.from));
        ASSERT_EQ(section != nullptr, c.onSegment == 1);
        if (section) {
            EXPECT_EQ(segment, CVect(*line->GetPt(c.index), *line->GetPt(c.index + 1)));
            EXPECT_EQ(dynamic_cast<CVect&>(*section), segment);
        }
    }
}

TEST(Polyline, MeasuresAlongItself)
{
    const auto line = LineOf(kHook);
    EXPECT_EQ(line->GetLength(), 20);
    EXPECT_EQ(line->GetMinMax(), CVect(0, 0, 10, 10));
    // The middle of the first segment, not the place halfway along the 20, which would be the
    // corner (10, 0).
    EXPECT_THAT(line->GetMidPoint(), IsAt(5, 0));
    const CDPoint beside(12, 3);
    EXPECT_EQ(line->GetLengthAtPoint(&beside), 13);

    // A negative distance runs back beyond the start, and 10, where the segments meet, belongs to
    // the second. The full length of 20 already counts as past the end: the result is -1 and the
    // point keeps its old value.
    const struct {
        double distance;
        int segment;
        CDPoint point;
    } cases[] = {
        {-2, 0, {-2, 0}}, {0, 0, {0, 0}}, {10, 1, {10, 0}}, {14, 1, {10, 4}}, {20, -1, beside}};
    for (const auto& c : cases) {
        CDPoint p = beside;
        EXPECT_EQ(line->GetOnlineAtDistance(c.distance, &p), c.segment) << c.distance;
        EXPECT_EQ(p, c.point) << c.distance;
    }
}

TEST(Polyline, WithoutASegmentHasNothingToFindOrTurn)
{
    const CDPoint p(1, 1);
    for (const Path& path : {Path{}, Path{{3, 4}}}) {
        const auto line = LineOf(path);
        // hit and index start with values that differ from the expected 0 and -1, while the 7 in
        // distance must come back untouched.
        int hit = 1, onSegment = 0, index = 0;
        double distance = 7;
        EXPECT_EQ(line->GetOnlineNear(&p, hit, distance, onSegment, nullptr, index), kOrigin);
        EXPECT_EQ(line->GetOldPoint(&p, index, distance), p);
        EXPECT_EQ(std::tuple(hit, index, distance), std::tuple(0, -1, 7.0));
        EXPECT_EQ(line->GetLengthAtPoint(&p), 0);
        EXPECT_EQ(line->GetMidPoint().x, kFarAway);
        EXPECT_EQ(line->PolyRgn(&p), 0);
        EXPECT_EQ(line->Correct(), 0);
        line->Rot(&p, 1);
        EXPECT_EQ(PathOf(*line), path);
    }
}

TEST(Polyline, IsTheSameAsItsCopyInEitherDirection)
{
    for (const Path& path : {kHook, kSquareOfTen}) {
        const auto line = LineOf(path);
        const auto other = CopyOf(*line);
        EXPECT_EQ(line->IsSameLine(other.get()), 1);
        other->ReversePoints();
        EXPECT_EQ(PathOf(*other), Path(path.rbegin(), path.rend()));
        EXPECT_EQ(line->IsSameLine(other.get()), 1);
        other->GetPt(1)->x += 0.001;
        EXPECT_EQ(line->IsSameLine(other.get()), 0);
    }
    EXPECT_EQ(LineOf(kHook)->IsSameLine(LineOf(kSquareOfTen).get()), 0);
}

TEST(Polyline, MovesTheVerticesThatARegionCaptures)
{
    const auto line = LineOf(kHook);
    CVect corner(12, 2, 8, -2);
    // With 1 the whole line has to be inside; with 0 one vertex is enough, and it is flagged for
    // the Offset below.
    EXPECT_EQ(line->IsStrokeRgnRect(&corner, 1), 0);
    EXPECT_EQ(line->IsStrokeRgnRect(&corner, 0), 1);
    const CDPoint by(1, 2);
    // Offset subtracts, and with 0 it moves flagged vertices only: (10, 0) becomes (9, -2).
    line->Offset(&by, 0);
    EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {9, -2}, {10, 10}}));

    const CDPoint farOff(100, 100);
    line->SetPointCapture(&farOff);
    EXPECT_THAT(FlagsOf(PathOf(*line)), ElementsAre(0, 1, 1));
    line->SetSnap(0);
    EXPECT_THAT(FlagsOf(PathOf(*line)), ElementsAre(0, 0, 0));

    const auto square = LineOf(kSquareOfTen);
    square->SetPointCapture(&kOrigin);
    // The closed square holds its starting corner twice, as vertices 0 and 4. Both need the flag,
    // or a drag would pull the outline open.
    square->SetPolyPointFlag();
    EXPECT_THAT(FlagsOf(PathOf(*square)), ElementsAre(1, 0, 0, 0, 1));
}

TEST(Polyline, PassingThroughCountsForAPolygonButNotForABox)
{
    const auto square = LineOf(kSquareOfTen);
    CVect box(0, 0, 10, 10);
    // Enters and leaves the square without having a vertex in it. The box test therefore misses
    // it, while the polygon test counts the crossing, unless the 1 demands that the whole line be
    // inside.
    const auto through = LineOf({{-5, 5}, {15, 5}});
    EXPECT_EQ(through->IsStrokeRgnRect(&box, 0), 0);
    EXPECT_EQ(through->IsStrokeRgnPoly(square.get(), 0), 1);
    EXPECT_EQ(through->IsStrokeRgnPoly(square.get(), 1), 0);
    EXPECT_EQ(LineOf({{-5, 15}, {15, 15}})->IsStrokeRgnPoly(square.get(), 0), 0);
    EXPECT_EQ(LineOf(kHook)->IsStrokeRgnPoly(square.get(), 1), 1);
}

TEST(Polyline, ListsItsCrossingsInItsOwnOrder)
{
    // Long enough for its segments to be searched in several stretches.
    Path zigzag;
    for (int i = 0; i <= 100; ++i)
        zigzag.emplace_back(i, i % 2 ? 1 : -1);
    Path expected;
    for (int i = 99; i >= 0; --i)
        expected.emplace_back(i + 0.5, 0);

    // The zigzag crosses the x axis at 0.5, 1.5 and so on up to 99.5. This line runs from 100 down
    // to 0, so the list starts at 99.5. Its first segment takes the 98 crossings down to 2.5;
    // number 98, at 1.5, is the first on segment 1.
    const auto backwards = LineOf({{100, 0}, {2, 0}, {0, 0}});
    const OwnedPoints crossings(backwards->MakeCrossPointArray(LineOf(zigzag).get()));
    ASSERT_EQ(PathOf(*crossings.get()), expected);
    EXPECT_EQ(crossings->GetPt(97)->flag, 0);
    EXPECT_EQ(crossings->GetPt(98)->flag, 1);
    EXPECT_EQ(backwards->MakeCrossPointArray(LineOf({{0, 5}, {9, 5}}).get()), nullptr);
}

TEST(Polyline, ShrunkToAPointDoesNotCrossOnceForEachOfItsSegments)
{
    const auto speck = LineOf(Path(1000, {5, 0}));
    const OwnedPoints crossings(speck->MakeCrossPointArray(LineOf({{5, 0}, {9, 9}}).get()));
    EXPECT_EQ(PathOf(*crossings.get()), (Path{{5, 0}}));
}

TEST(Polyline, SortsPointsByTheSegmentThatPickingFinds)
{
    // A spiral, whose turns put far parts of the line next to each other.
    CLine spiral;
    for (int i = 0; i < 300; ++i)
        spiral.AddPt(Polar(kOrigin, 1 + i / 10.0, i / 7.0));
    OwnedPoints points;
    for (int x = -40; x <= 40; x += 5) {
        for (int y = -40; y <= 40; y += 5)
            points.Add(CDPoint(x, y));
    }

    spiral.SortPoints(points.get());

    EXPECT_TRUE(
        std::is_sorted(points.begin(), points.end(),
                       [](const CDPoint* a, const CDPoint* b) { return a->flag < b->flag; }));
    for (const CDPoint* p : points)
        EXPECT_EQ(p->flag, NearestPointOn(spiral, *p).index) << p->x << ", " << p->y;
}

TEST(Polyline, SortsAPointOnSeveralPassesOfTheLineByTheFirst)
{
    // Out, up by less than the tolerance, and back: each point lies on both passes, and exactly on
    // the second.
    const auto doubled = LineOf({{0, 0}, {10, 0}, {10, 0.00005}, {0, 0.00005}});
    OwnedPoints points;
    for (const double x : {7.0, 2.0, 5.0})
        points.Add(CDPoint(x, 0.00005));

    doubled->SortPoints(points.get());

    // Along the first pass the order is 2, 5, 7. Sorting by the way back, on which the points lie
    // exactly, would give 7, 5, 2 and the flag 2.
    EXPECT_EQ(PathOf(*points.get()), (Path{{2, 0}, {5, 0}, {7, 0}}));
    for (const CDPoint* p : points)
        EXPECT_EQ(p->flag, 0) << p->x;
}

TEST(Polyline, TransformsEveryVertex)
{
    const auto line = LineOf({{1, 0}, {3, 1}});
    const CDPoint base(1, 1);
    const std::unique_ptr<CStroke> magnified(line->CopyMagnify({2, 3}, &base, 0));
    EXPECT_EQ(PathOf(*magnified), (Path{{1, -2}, {5, 1}}));
    const std::unique_ptr<CStroke> moved(line->Copy(&base));
    EXPECT_EQ(PathOf(*moved), (Path{{0, -1}, {2, 0}}));

    line->Rot(&base, kHalfPi);
    EXPECT_EQ(PathOf(*line), (Path{{2, 1}, {1, 3}}));
    const CVect diagonal(0, 0, 1, 1);
    line->Mirror(&diagonal);
    EXPECT_EQ(PathOf(*line), (Path{{1, 2}, {3, 1}}));
    line->Stretch(2, -1, 0);
    EXPECT_EQ(PathOf(*line), (Path{{2, -2}, {6, -1}}));
    // The offset is the line's own first vertex, (2, -2). It has to be read before that vertex
    // moves to (0, 0), or the second would stay at (6, -1).
    line->Offset(line->GetFirstPoint(), 1);
    EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {4, 1}}));
}

TEST(Polyline, CorrectingDropsRepeatedVertices)
{
    const auto line = LineOf({{0, 0}, {0, 0.00005}, {1, 0}, {1, 0}, {1, 0}});
    EXPECT_EQ(line->Correct(), 1);
    EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {1, 0}}));
    EXPECT_EQ(LineOf({{2, 2}, {2, 2}})->Correct(), 0);
}

TEST(Polyline, LongLineRunsFarPastBothEndsOfASegment)
{
    // Both new ends lie 10000 from the opposite end of the segment. Its direction is (0.6, 0.8),
    // so they are (0, 0) + (6000, 8000) and (3, 4) - (6000, 8000). Equal ends give no direction,
    // hence the null below.
    const std::unique_ptr<CLine> line(CVect(0, 0, 3, 4).CreateLongLine());
    EXPECT_EQ(PathOf(*line), (Path{{-5997, -7996}, {6000, 8000}}));
    EXPECT_EQ(CVect(1, 1, 1, 1).CreateLongLine(), nullptr);
}

TEST(ContourParameters, DeriveTheDecimalsOfTheInterval)
{
    const ScopedValue restore(CLine::CntSettings, {});
    // 0.123456 would need six decimals, which is more than are derived, so the result falls back
    // to 0.
    const std::pair<double, int> cases[] = {{10, 0}, {2.5, 1}, {0.25, 2}, {0.123456, 0}};
    for (const auto& [interval, decimals] : cases) {
        CContourSettings settings;
        settings.dInterval = interval;
        CLine::SetContourParam(&settings);
        EXPECT_EQ(CLine::CntSettings.nDecimals, decimals) << interval;

        CContourSettings read;
        read.nDecimals = 9;
        CLine::GetContourParam(&read);
        EXPECT_EQ(std::pair(read.dInterval, read.nDecimals), std::pair(interval, 9));
    }
}

}  // namespace
