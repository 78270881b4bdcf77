#pragma once

#include <algorithm>

#include "quenda2/core/geometry/vect.h"

/// The box round the points added to it: light enough to keep by the million, which `CVect` is not.
/// With nothing added it is inside out, from (9e20, 9e20) to (-9e20, -9e20).
struct Extent {
    double minX = kFarAway;
    double minY = kFarAway;
    double maxX = -kFarAway;
    double maxY = -kFarAway;

    static Extent Of(const CVect& box)
    {
        return {box.StartPoint.x, box.StartPoint.y, box.EndPoint.x, box.EndPoint.y};
    }

    /// A coordinate that is NaN changes nothing.
    void Add(const CDPoint& p) { Add(Extent{p.x, p.y, p.x, p.y}); }
    void Add(const CVect& box) { Add(Of(box)); }
    void Add(const Extent& other)
    {
        *this = {std::min(minX, other.minX), std::min(minY, other.minY), std::max(maxX, other.maxX),
                 std::max(maxY, other.maxY)};
    }

    bool IsEmpty() const { return !(minX <= maxX && minY <= maxY); }
    /// Boxes that only touch meet too.
    bool Meets(const Extent& other) const
    {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    Extent Grown(double by) const { return {minX - by, minY - by, maxX + by, maxY + by}; }
    CVect Box() const { return {minX, minY, maxX, maxY}; }
};
