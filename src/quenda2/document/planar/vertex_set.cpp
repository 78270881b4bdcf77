/*
 * Gives points numbers and finds them again through a hash table of grid cells. NumberOf searches
 * the cells within reach of a point and calls Add when nothing is near enough; Link puts a vertex
 * at the head of its bucket's chain.
 */
#include "quenda2/document/planar/vertex_set.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "quenda2/core/geometry/point_math.h"

namespace planar {

struct VertexSet::Cell {
    double column;
    double row;

    /// Rounded, so that a round coordinate lies in the middle of its cell and not between two.
    static Cell Of(const CDPoint& p)
    {
        // The coordinate 5 falls in cell 5000, which runs from 4.9995 to 5.0005.
        constexpr double kCellsPerMillimetre = 1000;
        return {std::floor(p.x * kCellsPerMillimetre + 0.5),
                std::floor(p.y * kCellsPerMillimetre + 0.5)};
    }

    /// `count` is a power of two.
    std::size_t BucketAmong(std::size_t count) const
    {
        return (std::hash<double>()(column) * 31 + std::hash<double>()(row)) & (count - 1);
    }

    bool operator==(const Cell&) const = default;
};

int VertexSet::NumberOf(const CDPoint& p, double tolerance)
{
    const int unused = static_cast<int>(points_.size());
    int oldest = unused;
    const Cell low = Cell::Of(p - CDPoint(tolerance, tolerance));
    const Cell high = Cell::Of(p + CDPoint(tolerance, tolerance));
    // The corners of the square round `p` reach every cell it touches only while it is no wider
    // than a cell.
    for (const Cell& cell : {low, high, Cell{low.column, high.row}, Cell{high.column, low.row}}) {
        const int newest = newestInBucket_[cell.BucketAmong(newestInBucket_.size())];
        for (int vertex = newest; vertex != kNone; vertex = olderInBucket_[vertex]) {
            // A bucket can mix vertices of several cells, so the distance decides.
            const CDPoint gap = points_[vertex] - p;
            if (Dot(gap, gap) < tolerance * tolerance)
                oldest = std::min(oldest, vertex);
        }
        if (low == high)
            break;
    }
    // `unused` is also the number that Add is about to give.
    if (oldest == unused)
        Add(p);
    return oldest;
}

void VertexSet::Add(const CDPoint& p)
{
    const int added = static_cast<int>(points_.size());
    points_.emplace_back(p.x, p.y);
    olderInBucket_.push_back(kNone);
    if (points_.size() > newestInBucket_.size()) {
        // Growing fourfold from one keeps the count a power of two. The new count changes the
        // buckets, so all older vertices are linked again.
        newestInBucket_.assign(4 * newestInBucket_.size(), kNone);
        for (int vertex = 0; vertex < added; ++vertex)
            Link(vertex);
    }
    Link(added);
}

void VertexSet::Link(int vertex)
{
    int& newest = newestInBucket_[Cell::Of(points_[vertex]).BucketAmong(newestInBucket_.size())];
    olderInBucket_[vertex] = newest;
    newest = vertex;
}

}  // namespace planar
