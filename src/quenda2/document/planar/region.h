#pragma once

#include <vector>

#include "quenda2/core/geometry/box_index.h"
#include "quenda2/document/planar/segment.h"

class CLine;

namespace planar {

/// The inside of a polygon, prepared for many questions.
class Region {
public:
    enum class Place { kOutside, kOnEdge, kInside };

    /// An open outline counts as closed.
    explicit Region(const CLine& outline);

    /// The box of everything that is not outside.
    const Extent& Reach() const { return reach_; }
    Place Locate(const CDPoint& p);
    /// The fractions of `segment`, in ascending order, at which it meets the outline or all but
    /// touches a corner. One place may come several times.
    std::vector<double> ContactsOf(const Segment& segment);

private:
    std::vector<Segment> edges_;
    BoxIndex index_;
    Extent reach_;
};

}  // namespace planar
