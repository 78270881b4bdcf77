/*
 * Checks with a table of short paths which points WithoutSteps drops and which it must keep.
 */
#include "platform/graphics/private/steps.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

TEST(PrintedSteps, GoOnlyWhereRoundingCouldHaveMadeThem)
{
    // The middle points of the stair are at most half a unit off the straight line from (0, 0) to
    // (4, 2), so they go. The slight bend is no further off its line, yet stays because its
    // segments are long.
    const struct {
        const char* name;
        std::vector<CPoint> points;
        QPolygonF kept;
    } cases[] = {
        {"nothing", {}, {}},
        {"a stair", {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}, {{0, 0}, {4, 2}}},
        {"a small corner", {{0, 0}, {2, 0}, {2, 2}}, {{0, 0}, {2, 0}, {2, 2}}},
        {"there and back", {{0, 0}, {3, 0}, {0, 0}}, {{0, 0}, {3, 0}, {0, 0}}},
        {"partly back", {{0, 0}, {4, 0}, {1, 0}}, {{0, 0}, {4, 0}, {1, 0}}},
        {"a slight bend of long segments",
         {{0, 0}, {50, 0}, {100, 1}},
         {{0, 0}, {50, 0}, {100, 1}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutSteps(c.points), c.kept) << c.name;
}

}  // namespace
