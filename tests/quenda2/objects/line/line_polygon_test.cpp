/*
 * Checks polygon questions on polylines: centroid, inner point, area, and whether a point is
 * inside. Random polygons on a small grid are judged by GEOS, and fixed shapes cover the
 * tolerance, closing and flat outlines. Points on the outline count as inside for the polyline,
 * which is why they are compared with Covers.
 */
#include <random>

#include <geos_c.h>

#include "quenda2/core/geometry/geometry.h"
#include "support/polylines.h"

namespace {

/// The same polygon in GEOS.
class JudgedPolygon {
public:
    explicit JudgedPolygon(const Path& ring)
    {
        auto* sequence = GEOSCoordSeq_create_r(geos_, static_cast<unsigned>(ring.size()), 2);
        for (unsigned i = 0; i < ring.size(); ++i)
            GEOSCoordSeq_setXY_r(geos_, sequence, i, ring[i].x, ring[i].y);
        // The ring takes over the sequence and the polygon takes over the ring, so the destructor
        // frees the polygon alone, and does so before it ends the context.
        polygon_ = GEOSGeom_createPolygon_r(geos_, GEOSGeom_createLinearRing_r(geos_, sequence),
                                            nullptr, 0);
    }
    ~JudgedPolygon()
    {
        GEOSGeom_destroy_r(geos_, polygon_);
        GEOS_finish_r(geos_);
    }

    bool IsValid() const { return GEOSisValid_r(geos_, polygon_) == 1; }
    bool Covers(const CDPoint& p) const { return Holds(GEOSCovers_r, p); }
    // Unlike Covers, this is false for a point on the outline, so it holds the inner point to the
    // stricter test.
    bool Contains(const CDPoint& p) const { return Holds(GEOSContains_r, p); }
    CDPoint Centroid() const
    {
        CDPoint p;
        GEOSGeometry* centroid = GEOSGetCentroid_r(geos_, polygon_);
        GEOSGeomGetX_r(geos_, centroid, &p.x);
        GEOSGeomGetY_r(geos_, centroid, &p.y);
        GEOSGeom_destroy_r(geos_, centroid);
        return p;
    }

private:
    bool Holds(decltype(GEOSCovers_r) relation, const CDPoint& p) const
    {
        GEOSGeometry* point = GEOSGeom_createPointFromXY_r(geos_, p.x, p.y);
        const bool holds = relation(geos_, polygon_, point) == 1;
        GEOSGeom_destroy_r(geos_, point);
        return holds;
    }

    GEOSContextHandle_t geos_ = GEOS_init_r();
    GEOSGeometry* polygon_;
};

// On a coarse grid many points lie on edges, at vertices, or straight below them.
TEST(PolylinePolygon, AgreesWithGeosOnRandomGridPolygons)
{
    constexpr int kGrid = 7;
    std::mt19937 random(1);
    for (int judged = 0; judged < 200;) {
        Path ring(3 + random() % 5);
        for (CDPoint& p : ring)
            p = {static_cast<double>(random() % kGrid), static_cast<double>(random() % kGrid)};
        ring.push_back(ring.front());
        const JudgedPolygon judge(ring);
        // Rings that cross themselves or have no area are skipped without being counted, so 200
        // valid ones are always judged.
        if (!judge.IsValid())
            continue;
        ++judged;

        SCOPED_TRACE(testing::PrintToString(ring));
        const auto polygon = LineOf(ring);
        ASSERT_EQ(polygon->GetJuushin(), judge.Centroid());
        ASSERT_TRUE(judge.Contains(polygon->GetInnerPoint()));
        for (int x = -1; x <= kGrid; ++x) {
            for (int y = -1; y <= kGrid; ++y) {
                const CDPoint p(x, y);
                ASSERT_EQ(polygon->PolyRgn(&p) == 1, judge.Covers(p)) << x << ", " << y;
            }
        }
    }
}

TEST(PolylinePolygon, HoldsWhatIsWithinTheToleranceOfItsOutline)
{
    const auto square = LineOf(kSquareOfTen);
    EXPECT_TRUE(square->Encloses({5, -0.00009}));
    EXPECT_FALSE(square->Encloses({5, -0.00011}));
    EXPECT_TRUE(square->Encloses({10.00005, 10.00005}));
    EXPECT_FALSE(square->Encloses({-5, -1}));
}

TEST(PolylinePolygon, IsClosedOnceByAskingForAPoint)
{
    // Encloses leaves the line open, while PolyRgn appends the first vertex to close it. The
    // second pass makes sure that a closed line does not get another.
    const auto line = LineOf({{0, 0}, {10, 0}, {0, 10}});
    const CDPoint inside(2, 2);
    EXPECT_TRUE(line->Encloses(inside));
    EXPECT_EQ(line->IsPolygon(), 0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(line->PolyRgn(&inside), 1);
        EXPECT_EQ(PathOf(*line), (Path{{0, 0}, {10, 0}, {0, 10}, {0, 0}}));
    }
    EXPECT_EQ(line->IsPolygon(), 1);
    EXPECT_EQ(LineOf({{0, 0}, {1, 0}, {0, 0}})->IsPolygon(), 0);
}

TEST(PolylinePolygon, AreaIsSignedWhetherClosedOrNot)
{
    // Counterclockwise outlines are positive, and an open one is measured as if closed.
    EXPECT_EQ(LineOf(kSquareOfTen)->GetArea(), 100);
    EXPECT_EQ(LineOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}})->GetArea(), -1);
    EXPECT_EQ(LineOf({{0, 0}, {5, 5}})->GetArea(), 0);
}

TEST(PolylinePolygon, InnerPointIsInTheMiddleUnlessThatIsOutside)
{
    EXPECT_THAT(LineOf(kSquareOfTen)->GetInnerPoint(), IsAt(5.0001, 5));
    // A letter C, whose first two edges that pass the middle face each other across its mouth.
    const auto letter =
        LineOf({{10, 2}, {2, 2}, {2, 7}, {10, 7}, {10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 2}});
    // The vertical at x = 5.0001 meets the outline at y = 0, 2, 7 and 10. The middle between 2 and
    // 7 would lie in the mouth, so the point goes between 7 and 10, at 8.5.
    EXPECT_THAT(letter->GetInnerPoint(), IsAt(5.0001, 8.5));
}

TEST(PolylinePolygon, WithoutAnAreaItsPointsAreItsMiddle)
{
    // The middle is that of the extent, (0 + 4) / 2 = 2, not the mean of the four vertices, which
    // would be 1.5.
    const auto flat = LineOf({{0, 1}, {4, 1}, {2, 1}, {0, 1}});
    EXPECT_THAT(flat->GetJuushin(), IsAt(2, 1));
    EXPECT_THAT(flat->GetInnerPoint(), IsAt(2, 1));
}

}  // namespace
