#include "quenda2/document/planar/network.h"

#include <algorithm>

#include "support/polylines.h"

namespace {

/// Whether the ends of `other` lie clearly on both sides of the line through `segment`.
bool Parts(const planar::Segment& segment, const planar::Segment& other)
{
    constexpr double kRoundingError = 1e-14;
    const double from = segment.SideOf(other.from);
    const double to = segment.SideOf(other.to);
    return std::min(from, to) < -kRoundingError && std::max(from, to) > kRoundingError;
}

TEST(PlanarNetwork, LeavesNoCrossingInAKnotOfEndsAboutTheToleranceApart)
{
    // No two corners of this square are equal, yet each diagonal holds the ends of the other.
    constexpr double kSide = 1.1 * kPointTolerance;
    planar::Network network;
    network.Add(*LineOf({{0, 0}, {kSide, kSide}}), 0, false);
    network.Add(*LineOf({{kSide, 0}, {0, kSide}}), 1, false);
    network.CutAtContacts([](int) { return true; });

    for (int i = 0; i < std::ssize(network.Edges()); ++i) {
        for (int j = 0; j < i; ++j) {
            const planar::Segment a = network.SegmentOf(i);
            const planar::Segment b = network.SegmentOf(j);
            ASSERT_FALSE(Parts(a, b) && Parts(b, a));
        }
    }
}

}  // namespace
