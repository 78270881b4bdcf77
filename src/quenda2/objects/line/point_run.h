#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_array.h"

/// A view of points that are joined by straight segments: a polyline's vertices or a curve's locus.
/// Segment i runs from point i to point i + 1.
class PointRun {
public:
    PointRun(std::span<const CDPoint> points)
        : values_(points.data()), size_(static_cast<int>(points.size()))
    {}
    PointRun(const std::vector<CDPoint>& points) : PointRun(std::span(points)) {}
    PointRun(const CDPArray& points)
        : pointers_(points.IsEmpty() ? nullptr : &points.GetAt(0)), size_(points.GetSize())
    {}

    int size() const { return size_; }
    int Segments() const { return size_ > 0 ? size_ - 1 : 0; }
    const CDPoint& operator[](int index) const
    {
        return pointers_ ? *static_cast<const CDPoint*>(pointers_[index]) : values_[index];
    }
    const CDPoint& front() const { return (*this)[0]; }
    const CDPoint& back() const { return (*this)[size_ - 1]; }

private:
    const CDPoint* values_ = nullptr;
    void* const* pointers_ = nullptr;
    int size_;
};

Extent ExtentOf(PointRun run);
/// The length of the first `segments` segments.
double LengthOf(PointRun run, int segments);

struct NearestPlace {
    CDPoint point;
    double distance = kFarAway;
    int segment = 0;
    /// Whether the point is the foot of a perpendicular on the segment, rather than one of its
    /// ends.
    bool isFoot = false;
};

/// The first of the places nearest to `p`; nothing for a run without a segment.
std::optional<NearestPlace> NearestPlaceOn(PointRun run, const CDPoint& p);
/// The same as the answer to `CStroke::GetOnlineNear`.
CDPoint AnswerOnlineNear(PointRun run, const CDPoint& p, int& hit, double& distance, int& onSegment,
                         CVect* segment, int& index);

/// Whether `CrossLL` finds a crossing on both `segment` and a segment of the run.
bool Crosses(PointRun run, const CVect& segment, double tolerance);
/// The crossings of two runs, by the segments of `first`. One at a vertex comes once for each
/// segment that meets there.
OwnedPoints CrossingsOf(PointRun first, PointRun second);
