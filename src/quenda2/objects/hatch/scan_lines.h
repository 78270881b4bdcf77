#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/objects/line/run_geometry.h"

/// Parallel lines at equal distances, without ends.
struct ScanLines {
    /// A stretch of one line, by its distances from the start of that line.
    struct Span {
        int line;
        double from;
        double to;
    };

    /// The start of line 0.
    CDPoint origin;
    /// Unit vectors: along the lines, and at right angles from each to the next.
    CDPoint along;
    CDPoint across;
    double pitch = 1;
    /// A whole number, which may be too big for any other type.
    double count = 1;

    /// The one line from `from` through `to`.
    static ScanLines Through(const CDPoint& from, const CDPoint& to);
    /// The lines that cover `box`. They are counted from one of its corners, `offset` away.
    static ScanLines Over(const Extent& box, double degrees, double pitch, double offset);

    CDPoint At(int line, double distance) const
    {
        return origin + across * (pitch * line) + along * distance;
    }

    /// The stretches inside or on the closed `outline`, line by line and in order along each.
    /// Nothing when there could be more than `limit` lines or stretches.
    std::optional<std::vector<Span>> SpansInside(PointRun outline, int limit) const;
};
