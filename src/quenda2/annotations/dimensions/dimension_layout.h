#pragma once

#include <cmath>
#include <vector>

#include "quenda2/core/geometry/vect.h"

class CMarkPoint;

/// Where the parts of a dimension go. It is worked out from the dimension's fields each time that
/// it is needed, because the host writes to them freely.
struct DimensionLayout {
    /// An end of the dimension line.
    struct End {
        CMarkPoint* mark;
        CDPoint at;
        /// Of the dimension line there, going from its start to its end.
        double direction;
    };

    struct ExtensionLine {
        CDPoint onLine;
        CDPoint measured;
        bool isDrawn;
        bool isExploded;
    };

    std::vector<End> ends;
    /// None, or the one at the start and the one at the end.
    std::vector<ExtensionLine> extensionLines;

    // Of a straight dimension line: the stretch that carries the text, and what its value measures.
    CVect textSection;
    CVect measured;

    // Of a dimension arc.
    CDPoint middle;
    CDPoint centre;
};

/// Whether a text along a line in that direction, from -pi to pi, runs with the line. Otherwise it
/// is turned round, so that it is read from left to right or from bottom to top.
constexpr bool ReadsForwards(double direction)
{
    return -kHalfPi < direction && direction <= kHalfPi;
}

/// Whether only rounding errors keep that direction from being vertical.
inline bool IsAllButVertical(const CDPoint& along)
{
    constexpr double kTolerance = 1e-8;
    return std::abs(along.x) < kTolerance * std::abs(along.y);
}

constexpr CDPoint Uncaptured(const CDPoint& p)
{
    return {p.x, p.y};
}
