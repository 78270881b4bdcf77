#pragma once

#include <optional>
#include <utility>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"

class CDC;
class CViewInfo;

/// Where on the paper a line can run and still leave a mark in the clip box of `dc`: the box,
/// grown by the width of the selected pen and a little for rounding. `dc` has a device.
Extent ShownPaper(const CDC& dc, const CViewInfo& view);

/// A segment on the paper, walked by distance from its start.
class PaperSegment {
public:
    /// Distances along a segment.
    struct Stretch {
        double from;
        double to;

        bool IsEmpty() const { return !(from <= to); }
    };

    PaperSegment(const CDPoint& start, const CDPoint& end)
        : start_(start),
          end_(end),
          length_(Hypot(start, end)),
          direction_(length_ > 0 ? (end - start) / length_ : kOrigin)
    {}

    double Length() const { return length_; }
    CDPoint At(double distance) const
    {
        return distance < length_ ? start_ + direction_ * distance : end_;
    }

    /// The part of `stretch` that lies in `box`; empty when there is none.
    Stretch Within(const Extent& box, Stretch stretch) const
    {
        stretch = Between(box.minX - start_.x, box.maxX - start_.x, direction_.x, stretch);
        return Between(box.minY - start_.y, box.maxY - start_.y, direction_.y, stretch);
    }

    /// The ends of the part in `box`, if there is one.
    std::optional<std::pair<CDPoint, CDPoint>> ClippedTo(const Extent& box) const
    {
        const Stretch inside = Within(box, {0, length_});
        if (inside.IsEmpty())
            return {};
        return std::pair{At(inside.from), At(inside.to)};
    }

private:
    static Stretch Between(double low, double high, double pace, Stretch stretch)
    {
        if (pace == 0)
            return low <= 0 && 0 <= high ? stretch : Stretch{1, 0};
        const double atLow = low / pace;
        const double atHigh = high / pace;
        return {std::max(stretch.from, std::min(atLow, atHigh)),
                std::min(stretch.to, std::max(atLow, atHigh))};
    }

    CDPoint start_;
    CDPoint end_;
    double length_;
    CDPoint direction_;
};
