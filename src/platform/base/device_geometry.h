/*
 * Small value types that can be used in constant expressions. The rectangle's methods are built
 * from the operators of points and sizes, and so take over their clamping. A rectangle may hold
 * its edges in reverse order; it then counts as empty and contains no point until `NormalizeRect`
 * swaps them.
 */
#pragma once

#include <algorithm>
#include <utility>

#include "platform/base/numbers.h"

// Sizes, points and rectangles in device units. A point far outside the window has coordinates at
// the limits of int, so all arithmetic here saturates.

struct CSize {
    int cx = 0;
    int cy = 0;

    constexpr CSize() = default;
    constexpr CSize(int width, int height) : cx(width), cy(height) {}
    constexpr bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint() = default;
    constexpr CPoint(int atX, int atY) : x(atX), y(atY) {}
    constexpr bool operator==(const CPoint&) const = default;

    constexpr CPoint operator+(CSize d) const
    {
        return {SaturatingAdd(x, d.cx), SaturatingAdd(y, d.cy)};
    }
    constexpr CPoint operator-(CSize d) const
    {
        return {SaturatingSubtract(x, d.cx), SaturatingSubtract(y, d.cy)};
    }
    constexpr CSize operator-(CPoint from) const
    {
        return {SaturatingSubtract(x, from.x), SaturatingSubtract(y, from.y)};
    }
};

/// Holds its left and top edge, but not its right and bottom edge.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint from, CPoint to) : CRect(from.x, from.y, to.x, to.y) {}
    // The far corner is clamped, so the rectangle can be smaller than `size`: from ten below the
    // limit of int, a width of 100 leaves 10.
    constexpr CRect(CPoint from, CSize size) : CRect(from, from + size) {}
    constexpr bool operator==(const CRect&) const = default;

    // Negative when the edges are reversed.
    constexpr int Width() const { return SaturatingSubtract(right, left); }
    constexpr int Height() const { return SaturatingSubtract(bottom, top); }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Goes half the size from the corner, since `left + right` could overflow. The half is cut
    // towards zero: edges 0 and 5 give 2.
    constexpr CPoint CenterPoint() const { return TopLeft() + CSize(Width() / 2, Height() / 2); }
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    constexpr bool PtInRect(CPoint p) const
    {
        return left <= p.x && p.x < right && top <= p.y && p.y < bottom;
    }

    constexpr void NormalizeRect()
    {
        if (left > right)
            std::swap(left, right);
        if (top > bottom)
            std::swap(top, bottom);
    }
    // Negative amounts shrink. Shrinking by more than half reverses the edges: 0 to 10 deflated by
    // 6 becomes 6 to 4, which is empty.
    constexpr void InflateRect(int l, int t, int r, int b)
    {
        *this = {TopLeft() - CSize(l, t), BottomRight() + CSize(r, b)};
    }
    constexpr void InflateRect(int x, int y) { InflateRect(x, y, x, y); }
    constexpr void DeflateRect(int x, int y) { InflateRect(-x, -y); }
    // Moves both edges by the same amount. At the limits of int one edge may be clamped and the
    // other not, which changes the size.
    constexpr void OffsetRect(int x, int y) { InflateRect(-x, -y, x, y); }

    /// The smallest rectangle round both; an empty one does not count.
    constexpr CRect operator|(const CRect& other) const
    {
        if (IsRectEmpty() || other.IsRectEmpty())
            return IsRectEmpty() ? other : *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    /// The part that both cover, which may be empty.
    constexpr CRect operator&(const CRect& other) const
    {
        // For rectangles that lie apart the edges come out reversed: 0 to 10 and 20 to 30 give 20
        // to 10. Test the result with `IsRectEmpty` and do not normalize it, which would turn it
        // into the gap between them.
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
};
