#pragma once

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <span>

#include "platform/base/device_geometry.h"

// Which pixels a shape covers. Each is named once, so that XOR shows all of a shape, and the work
// is bounded by the clip box, however large the shape is.

/// The number of pixels of the line from `from` up to, but without, `to`.
inline LONGLONG LineLength(CPoint from, CPoint to)
{
    return std::max(std::abs(LONGLONG{to.x} - from.x), std::abs(LONGLONG{to.y} - from.y));
}

/// `ScanLine` for a line that is no steeper than 45 degrees.
template <class Plot>
void ScanShallowLine(CPoint from, CPoint to, const CRect& clip, Plot plot)
{
    const int stepX = to.x > from.x ? 1 : -1;
    const int stepY = to.y > from.y ? 1 : -1;
    const LONGLONG run = std::abs(LONGLONG{to.x} - from.x);
    const LONGLONG rise = std::abs(LONGLONG{to.y} - from.y);
    const LONGLONG toLeft = LONGLONG{clip.left} - from.x;
    const LONGLONG toRight = LONGLONG{clip.right} - from.x;
    const LONGLONG first = std::max<LONGLONG>(0, stepX > 0 ? toLeft : 1 - toRight);
    const LONGLONG end = std::min(run, stepX > 0 ? toRight : 1 - toLeft);
    if (first >= end)
        return;

    // Bresenham's walk, entered at step `first`. The product needs all 64 bits.
    const ULONGLONG climbed = static_cast<ULONGLONG>(first) * rise + run / 2;
    auto error = static_cast<LONGLONG>(climbed % run);
    LONGLONG y = from.y + stepY * static_cast<LONGLONG>(climbed / run);
    for (LONGLONG step = first; step < end; ++step) {
        if (clip.top <= y && y < clip.bottom)
            plot(static_cast<int>(from.x + stepX * step), static_cast<int>(y), step);
        error += rise;
        if (error >= run) {
            error -= run;
            y += stepY;
        }
    }
}

/// Calls `plot(x, y, step)` for the line's pixels within `clip`; `step` counts from `from`.
template <class Plot>
void ScanLine(CPoint from, CPoint to, const CRect& clip, Plot plot)
{
    if (std::max(from.x, to.x) < clip.left || std::min(from.x, to.x) >= clip.right ||
        std::max(from.y, to.y) < clip.top || std::min(from.y, to.y) >= clip.bottom)
        return;
    if (std::abs(LONGLONG{to.x} - from.x) == LineLength(from, to)) {
        ScanShallowLine(from, to, clip, plot);
        return;
    }
    ScanShallowLine({from.y, from.x}, {to.y, to.x}, {clip.top, clip.left, clip.bottom, clip.right},
                    [&](int y, int x, LONGLONG step) { plot(x, y, step); });
}

/// Receives the pixels of row `y` from `left` up to `right`: at least one, all within the clip box.
using RunSink = std::function<void(int y, int left, int right)>;

/// The inside by the even-odd rule. Of the boundary, the left and top edges belong to it.
void ScanPolygon(std::span<const CPoint> points, const CRect& clip, const RunSink& inside);

/// The ellipse that touches the outermost pixels of the ordered `box`: its rim, one pixel thick,
/// and what lies within that.
void ScanEllipse(const CRect& box, const CRect& clip, const RunSink& rim, const RunSink& inside);
