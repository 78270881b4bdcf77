#pragma once

#include <algorithm>
#include <optional>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/view/primitives.h"

/// A view of points that are joined by straight segments: a polyline's vertices or a curve's locus.
/// Segment i runs from point i to point i + 1.
class PointRun : public PointSequence {
public:
    using PointSequence::PointSequence;

    int size() const { return static_cast<int>(PointSequence::size()); }
    int Segments() const { return std::max(size() - 1, 0); }
    const CDPoint& operator[](int index) const
    {
        return PointSequence::operator[](static_cast<std::size_t>(index));
    }
    const CDPoint& front() const { return (*this)[0]; }
    const CDPoint& back() const { return (*this)[size() - 1]; }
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
