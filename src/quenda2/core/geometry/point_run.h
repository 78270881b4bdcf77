#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <span>

#include "platform/base/array.h"
#include "quenda2/core/geometry/point.h"

/// Paper points joined by straight segments: segment i runs from point i to point i + 1. It only
/// refers to the points, which are held by value or as an array of `CDPoint*`.
class PointRun {
public:
    template <std::convertible_to<std::span<const CDPoint>> Points>
    PointRun(const Points& points)
    {
        const std::span<const CDPoint> all = points;
        values_ = all.data();
        size_ = static_cast<int>(all.size());
    }
    PointRun(const CPtrArray& points)
        : pointers_(std::to_address(points.begin())), size_(points.GetSize())
    {}

    int size() const { return size_; }
    int Segments() const { return std::max(size_ - 1, 0); }
    const CDPoint& operator[](int index) const
    {
        return values_ ? values_[index] : *static_cast<const CDPoint*>(pointers_[index]);
    }
    const CDPoint& front() const { return (*this)[0]; }
    const CDPoint& back() const { return (*this)[size_ - 1]; }

private:
    const CDPoint* values_ = nullptr;
    void* const* pointers_ = nullptr;
    int size_ = 0;
};
