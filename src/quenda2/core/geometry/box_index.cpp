/*
 * Keeps boxes in an R-tree, each paired with its place in the input, and answers a search with
 * those places. Stored boxes and search boxes are treated alike: empty ones are passed over, and
 * infinite sides are made finite. The result vector belongs to the index, and each search
 * overwrites it.
 */
#include "quenda2/core/geometry/box_index.h"

#include <algorithm>

// Boost.Geometry includes headers that Boost itself has deprecated.
#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace {

namespace geometry = boost::geometry;
using Point = geometry::model::point<double, 2, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, int>;

/// The tree sorts boxes by their centres, which an infinite box lacks.
Box FiniteBox(const Extent& box)
{
    // Minus infinity becomes -kFarAway. A NaN side does not get this far, because IsEmpty is true
    // for such a box.
    const auto finite = [](double value) { return std::clamp(value, -kFarAway, kFarAway); };
    return {{finite(box.minX), finite(box.minY)}, {finite(box.maxX), finite(box.maxY)}};
}

}  // namespace

// Defined here so that the header needs only the name and not Boost.
struct BoxIndex::Tree : geometry::index::rtree<Entry, geometry::index::linear<16>> {
    using rtree::rtree;
};

BoxIndex::BoxIndex(std::span<const Extent> boxes)
{
    std::vector<Entry> entries;
    entries.reserve(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        // The entry stores i itself, so skipping a box does not renumber those after it.
        if (!boxes[i].IsEmpty())
            entries.emplace_back(FiniteBox(boxes[i]), static_cast<int>(i));
    }
    tree_ = std::make_unique<Tree>(entries.begin(), entries.end());
}

// The unique_ptr can delete a Tree only where that type is complete, which it is not in the
// header.
BoxIndex::~BoxIndex() = default;

const std::vector<int>& BoxIndex::Meeting(const Extent& box)
{
    found_.clear();
    if (!box.IsEmpty()) {
        const auto note = [this](const Entry& entry) { found_.push_back(entry.second); };
        tree_->query(geometry::index::intersects(FiniteBox(box)),
                     boost::make_function_output_iterator(note));
        // The tree reports hits in its own order, not in that of the input.
        std::ranges::sort(found_);
    }
    return found_;
}
