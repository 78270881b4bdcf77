#pragma once

#include <vector>

#include "platform/base/device_geometry.h"

class CDC;

/// A schematic dash pattern in pixels: it shows a style, not the real lengths.
struct DashRow {
    struct Dash {
        int from;
        int to;
    };

    /// The pattern repeats after this many pixels, at least one.
    int period;
    std::vector<Dash> dashes;

    /// Draws it rightwards from `start` with the selected pen, cut off at `endX`.
    void Draw(CDC* dc, CPoint start, int endX) const;
};
