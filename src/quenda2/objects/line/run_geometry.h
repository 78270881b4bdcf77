#pragma once

#include <optional>
#include <span>
#include <vector>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/point_run.h"

// The geometry that a polyline's vertices and a curve's locus share.

Extent ExtentOf(PointRun run);
/// The length of the first `segments` segments.
double LengthOf(PointRun run, int segments);
/// The length up to the place nearest to `p`.
double LengthUpTo(PointRun run, const CDPoint& p);
/// The segment that holds the place at `distance` along the run, with the place in `out`: the
/// coordinates change and the flag stays. -1, and `out` unchanged, from the whole length on.
int PlaceAtLength(PointRun run, double distance, CDPoint& out);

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

/// Tells the segment of a run that a point belongs to, for many points at a cost that does not
/// grow with the run: the first segment on which the point lies (nearer than `kPointTolerance` to
/// the place that `NearestPlaceOn` weighs there), else the nearest one; 0 for a run without a
/// segment. The points of the run must outlive the finder.
class SegmentFinder {
public:
    explicit SegmentFinder(PointRun run);
    int SegmentOf(const CDPoint& p) const;

private:
    std::optional<int> FirstHolding(const CDPoint& p, int level, int node) const;
    void SearchNearest(const CDPoint& p, int level, int node, NearestPlace& nearest) const;

    PointRun run_;
    /// Boxes of the segments grown by the tolerance, then those of ever longer stretches of them:
    /// the box of each node of a level is that of two of the level below.
    std::vector<std::vector<Extent>> levels_;
};

/// Orders `points` along a run that has a segment, and flags each with the index of its own, as
/// `SegmentFinder` tells it.
void SortAlong(PointRun run, CDPArray& points);

struct RunCut {
    /// The last point of the run before the cut.
    int after;
    CDPoint at;
};

/// The pieces between `cuts`, which are in order. Each has a length, and repeats no point.
std::vector<std::vector<CDPoint>> PiecesOf(PointRun run, std::span<const RunCut> cuts);

/// Whether `CrossLL` finds a crossing on both `segment` and a segment of the run.
bool Crosses(PointRun run, const CVect& segment, double tolerance);
/// The crossings of two runs, by the segments of `first`. One at a vertex comes once for each
/// segment that meets there.
OwnedPoints CrossingsOf(PointRun first, PointRun second);
