#pragma once

#include <vector>

#include "quenda2/core/geometry/point.h"

namespace planar {

/// Numbers points from 0 as they come, giving equal points one number.
class VertexSet {
public:
    /// The oldest vertex nearer to `p` than `tolerance`, so that the same point gets the same one
    /// whatever has been added since; else a new one. `tolerance` is at most `kPointTolerance`.
    int NumberOf(const CDPoint& p, double tolerance);

    const CDPoint& operator[](int vertex) const { return points_[vertex]; }
    const std::vector<CDPoint>& Points() const { return points_; }

private:
    static constexpr int kNone = -1;
    struct Cell;

    void Add(const CDPoint& p);
    void Link(int vertex);

    std::vector<CDPoint> points_;
    // A hash table of the cells of a fine grid, chained through two arrays. With a standard map,
    // whose nodes take six times the memory, a large plan spends most of its time waiting for them.
    std::vector<int> newestInBucket_ = {kNone};
    std::vector<int> olderInBucket_;  // by vertex
};

}  // namespace planar
