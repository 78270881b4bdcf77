#pragma once

#include <span>

#include "platform/graphics/graphics_device.h"
#include "platform/graphics/private/surface.h"

/// The selected pen, one pixel wide, at work on pixels.
class PixelPen {
public:
    PixelPen(const Pixels& pixels, const DrawingState& state);

    /// The dashes run on from the line drawn before.
    void Line(CPoint from, CPoint to);
    /// One pixel, `distance` pixels along its figure.
    void Plot(int x, int y, LONGLONG distance) const;
    bool IsSolid() const { return dashes_.empty(); }

private:
    bool InDash(LONGLONG distance) const;

    Pixels pixels_;
    Ink ink_;
    Ink gap_;
    bool fillsGaps_;
    std::span<const int> dashes_;
    LONGLONG travelled_ = 0;
};

/// The selected brush at work on pixels.
class PixelBrush {
public:
    PixelBrush(const Pixels& pixels, const DrawingState& state);

    void Run(int y, int left, int right) const;
    /// An ordered box of any size.
    void Box(const CRect& box) const;

private:
    Pixels pixels_;
    CBrush brush_;
    Ink ink_;
    Ink gap_;
    bool fillsGaps_;
};
