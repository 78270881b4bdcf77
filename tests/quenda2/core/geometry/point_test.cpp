/*
 * Checks how points compare, calculate and carry their flag, and how arrays of them sort, search
 * and share. A flag plays no part in equality and survives arithmetic from the left operand.
 * Arrays hold pointers, so several arrays can refer to the same points while one owner deletes
 * them.
 */
#include <memory>
#include <tuple>

#include "quenda2/core/geometry/point_array.h"
#include "support/matchers.h"

namespace {

OwnedPoints PointsAt(std::initializer_list<CDPoint> places)
{
    OwnedPoints points;
    for (const CDPoint& p : places)
        points.Add(p);
    return points;
}

TEST(Point, EqualsOneWithinTheTolerance)
{
    EXPECT_EQ(CDPoint(0, 0, 1), CDPoint(0.00009, 0, 2));
    EXPECT_NE(CDPoint(0, 0), CDPoint(0.0001, 0));
    // The tolerance applies to the distance and not to each coordinate: 0.00008 both ways is about
    // 0.000113, which is more than 0.0001.
    EXPECT_NE(CDPoint(0, 0), CDPoint(0.00008, 0.00008));
}

TEST(Point, KeepsTheFlagOfTheLeftOperand)
{
    const CDPoint a(6, 8, 1);
    const CDPoint b(2, 4, 2);
    EXPECT_EQ((a + b).flag, 1);
    EXPECT_EQ((a - b).flag, 1);
    EXPECT_EQ((b * a).flag, 2);
    EXPECT_THAT(a / b, IsAt(3, 2));
    EXPECT_THAT(a * b, IsAt(12, 32));
    EXPECT_THAT(a / 2, IsAt(3, 4));

    CDPoint moved = a;
    moved += b;
    moved -= CDPoint(1, 1, 9);
    EXPECT_THAT(moved, IsAt(7, 11));
    EXPECT_EQ(moved.flag, 1);
    moved.SetXY(0, 0);
    EXPECT_EQ(moved.flag, 1);
    const std::unique_ptr<CDPoint> copy(a.Copy());
    EXPECT_EQ(std::tuple(copy->x, copy->y, copy->flag), std::tuple(6.0, 8.0, 1));
}

TEST(Point, HoldsAnAddressInItsFlag)
{
    CDPoint p;
    p.SetFlag(reinterpret_cast<INT_PTR>(&p));
    EXPECT_EQ(reinterpret_cast<CDPoint*>(p.GetFlag()), &p);
}

TEST(PointArray, SortsContentsAndLeavesPointersInPlace)
{
    const OwnedPoints points = PointsAt({{5, 0, 1}, {0, 5, 2}, {1, 0}, {9, 0}, {0, 0}});
    const CDPoint* first = points->GetPt(0);
    // Sorts the first four by distance and leaves the fifth alone, although it is the nearest.
    // Contents move between the objects, so `first` now reads (1, 0). The two points at distance 5
    // change places.
    points->SortPoints(&kOrigin, 4);
    EXPECT_THAT(*first, IsAt(1, 0));
    EXPECT_EQ(points->GetPt(1)->flag, 2);
    EXPECT_EQ(points->GetPt(2)->flag, 1);
    EXPECT_THAT(*points->GetPt(4), IsAt(0, 0));

    // Counts below two change nothing.
    points->SortPoints(&kOrigin, 1);
    points->SortPoints(&kOrigin, -1);
    EXPECT_THAT(*first, IsAt(1, 0));
    EXPECT_THAT(*points->GetPt(3), IsAt(9, 0));
}

TEST(PointArray, FindsTheFirstOfEqualCandidates)
{
    const OwnedPoints points = PointsAt({{9, 9, 0}, {1, 0, 5}, {0, 1, 2}, {1, 0, 0}});
    EXPECT_EQ(points->SerchNear(&kOrigin), points->GetPt(1));
    EXPECT_EQ(points->SerchNear(nullptr), nullptr);
    EXPECT_EQ(CDPArray().SerchNear(&kOrigin), nullptr);
    // Searches by value, so the equal point at index 1 is found before the one asked for.
    EXPECT_EQ(points->Serch(points->GetPt(3)), 1);
    EXPECT_EQ(points->Serch(&kOrigin), -1);

    CDPArray shared;
    EXPECT_EQ(points->GetFlagMatching(&shared, 0), 2);
    EXPECT_EQ(shared.AddPt(points.get(), -1), 6);
    // The same address in two places: `shared` holds pointers to points that `points` owns, and
    // must not delete them.
    EXPECT_EQ(shared.GetPt(1), shared.GetPt(4));
}

}  // namespace
