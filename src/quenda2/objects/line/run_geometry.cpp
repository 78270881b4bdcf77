#include "quenda2/objects/line/run_geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/numbers.h"
#include "quenda2/core/geometry/geometry.h"

namespace {

/// The box in which `CrossLL` can find a crossing with the segments from `first` up to `last`.
Extent ReachOf(PointRun run, int first, int last)
{
    Extent extent;
    for (int i = first; i <= last; ++i)
        extent.Add(run[i]);
    return extent.Grown(kPointTolerance);
}

/// Neighbouring segments under one box, which rules them out of a search all at once.
struct Stretch {
    int first;
    int last;
    Extent reach;
};

std::vector<Stretch> StretchesOf(PointRun run)
{
    // A search looks at every box and walks a few stretches, so the root keeps both short.
    constexpr int kFewestSegments = 32;
    const int segments = std::max(kFewestSegments, TruncateToInt(std::sqrt(run.Segments())));
    std::vector<Stretch> stretches;
    for (int first = 0; first < run.Segments(); first += segments) {
        const int last = std::min(first + segments, run.Segments());
        stretches.push_back({first, last, ReachOf(run, first, last)});
    }
    return stretches;
}

/// No box keeps apart the segments of runs that are lost at infinity or have shrunk to a point, and
/// the latter would cross once for every pair of them.
bool IsWorthCrossing(PointRun run, int segment)
{
    const CDPoint& from = run[segment];
    const CDPoint& to = run[segment + 1];
    const bool staysPut =
        segment > 0 && ExactlyEqual(run[segment - 1], from) && ExactlyEqual(from, to);
    return IsFinite(from) && IsFinite(to) && !staysPut;
}

/// The place on segment `i` that a search weighs: the foot of the perpendicular from `p` when it
/// falls on the segment, else the segment's start. The last segment is also weighed by its end.
CDPoint PlaceWeighed(PointRun run, int i, const CDPoint& p, bool& isFoot)
{
    CDPoint foot;
    isFoot = CrossLP(&run[i], &run[i + 1], &p, foot) != 0;
    return isFoot ? foot : run[i];
}

bool Contains(const Extent& box, const CDPoint& p)
{
    return box.minX <= p.x && p.x <= box.maxX && box.minY <= p.y && p.y <= box.maxY;
}

/// Replaces `nearest` by any nearer place on the segments from `first` up to `last`.
void SearchSegments(PointRun run, int first, int last, const CDPoint& p, NearestPlace& nearest)
{
    const auto consider = [&](const CDPoint& point, int segment, bool isFoot) {
        if (const double distance = Hypot(p, point); distance < nearest.distance)
            nearest = {point, distance, segment, isFoot};
    };
    for (int i = first; i < last; ++i) {
        bool isFoot = false;
        const CDPoint place = PlaceWeighed(run, i, p, isFoot);
        consider(place, i, isFoot);
    }
    if (last == run.Segments())
        consider(run.back(), last - 1, false);
}

/// How far `p` lies outside the box; NaN for a NaN point.
double DistanceOutside(const Extent& box, const CDPoint& p)
{
    const double dx = std::max({box.minX - p.x, p.x - box.maxX, 0.0});
    const double dy = std::max({box.minY - p.y, p.y - box.maxY, 0.0});
    return std::isnan(p.x) || std::isnan(p.y) ? std::nan("") : std::hypot(dx, dy);
}

}  // namespace

Extent ExtentOf(PointRun run)
{
    Extent extent;
    for (int i = 0; i < run.size(); ++i)
        extent.Add(run[i]);
    return extent;
}

double LengthOf(PointRun run, int segments)
{
    double length = 0;
    for (int i = 0; i < std::min(segments, run.Segments()); ++i)
        length += Hypot(run[i], run[i + 1]);
    return length;
}

double LengthUpTo(PointRun run, const CDPoint& p)
{
    const std::optional<NearestPlace> place = NearestPlaceOn(run, p);
    return place ? LengthOf(run, place->segment) + Hypot(run[place->segment], place->point) : 0;
}

int PlaceAtLength(PointRun run, double distance, CDPoint& out)
{
    double passed = 0;
    for (int i = 0; i < run.Segments(); ++i) {
        const double length = Hypot(run[i], run[i + 1]);
        if (distance < passed + length) {
            const CVect segment(run[i], run[i + 1]);
            OnLineP(&segment, distance - passed, out);
            return i;
        }
        passed += length;
    }
    return -1;
}

std::optional<NearestPlace> NearestPlaceOn(PointRun run, const CDPoint& p)
{
    if (run.Segments() == 0)
        return {};
    NearestPlace nearest;
    SearchSegments(run, 0, run.Segments(), p, nearest);
    return nearest;
}

CDPoint AnswerOnlineNear(PointRun run, const CDPoint& p, int& hit, double& distance, int& onSegment,
                         CVect* segment, int& index)
{
    const std::optional<NearestPlace> nearest = NearestPlaceOn(run, p);
    hit = nearest.has_value();
    if (!nearest)
        return kOrigin;

    distance = nearest->distance;
    onSegment = nearest->isFoot;
    index = nearest->segment;
    if (nearest->isFoot && segment)
        *segment = CVect(run[nearest->segment], run[nearest->segment + 1]);
    return nearest->point;
}

SegmentFinder::SegmentFinder(PointRun run) : run_(run)
{
    std::vector<Extent>& segments = levels_.emplace_back();
    for (int i = 0; i < run.Segments(); ++i)
        segments.push_back(ReachOf(run, i, i + 1));
    while (levels_.back().size() > 1) {
        const std::vector<Extent>& below = levels_.back();
        std::vector<Extent> above((below.size() + 1) / 2);
        for (std::size_t i = 0; i < below.size(); ++i)
            above[i / 2].Add(below[i]);
        levels_.push_back(std::move(above));
    }
}

int SegmentFinder::SegmentOf(const CDPoint& p) const
{
    // A point on the run is found by walking down the few boxes that hold it. For one off the run
    // the boxes are weighed against the nearest place found so far.
    const int top = static_cast<int>(levels_.size()) - 1;
    if (const std::optional<int> holding = FirstHolding(p, top, 0))
        return *holding;
    NearestPlace nearest;
    SearchNearest(p, top, 0, nearest);
    return nearest.segment;
}

void SegmentFinder::SearchNearest(const CDPoint& p, int level, int node,
                                  NearestPlace& nearest) const
{
    // The boxes are walked in the order of the segments, and a later place replaces an earlier one
    // only when it is nearer: so a box no nearer than the best place yet holds nothing better.
    const std::vector<Extent>& boxes = levels_[level];
    if (node >= std::ssize(boxes) || DistanceOutside(boxes[node], p) > nearest.distance)
        return;
    if (level == 0) {
        SearchSegments(run_, node, node + 1, p, nearest);
    } else {
        SearchNearest(p, level - 1, 2 * node, nearest);
        SearchNearest(p, level - 1, 2 * node + 1, nearest);
    }
}

std::optional<int> SegmentFinder::FirstHolding(const CDPoint& p, int level, int node) const
{
    const std::vector<Extent>& boxes = levels_[level];
    if (node >= std::ssize(boxes) || !Contains(boxes[node], p))
        return {};
    if (level > 0) {
        if (const std::optional<int> first = FirstHolding(p, level - 1, 2 * node))
            return first;
        return FirstHolding(p, level - 1, 2 * node + 1);
    }
    bool isFoot = false;
    const bool lastEnd = node == run_.Segments() - 1 && Hypot(p, run_.back()) < kPointTolerance;
    if (Hypot(p, PlaceWeighed(run_, node, p, isFoot)) < kPointTolerance || lastEnd)
        return node;
    return {};
}

void SortAlong(PointRun run, CDPArray& points)
{
    struct Placed {
        /// The segment, and the distance from its start.
        std::pair<int, double> along;
        CDPoint* point;
    };
    const SegmentFinder finder(run);
    std::vector<Placed> placed;
    for (CDPoint* p : points) {
        const int segment = finder.SegmentOf(*p);
        const double distance = Hypot(run[segment], *p);
        p->flag = segment;
        placed.push_back({{segment, std::isnan(distance) ? kFarAway : distance}, p});
    }
    std::ranges::stable_sort(placed, {}, &Placed::along);
    for (int i = 0; const Placed& entry : placed)
        points.SetPt(i++, entry.point);
}

std::vector<std::vector<CDPoint>> PiecesOf(PointRun run, std::span<const RunCut> cuts)
{
    std::vector<std::vector<CDPoint>> pieces(1);
    const auto goTo = [&](const CDPoint& p) {
        if (pieces.back().empty() || pieces.back().back() != p)
            pieces.back().push_back(p);
    };
    int next = 0;
    for (const RunCut& cut : cuts) {
        for (; next <= cut.after && next < run.size(); ++next)
            goTo(run[next]);
        goTo(cut.at);
        if (pieces.back().size() > 1)
            pieces.push_back({pieces.back().back()});
    }
    for (; next < run.size(); ++next)
        goTo(run[next]);
    if (pieces.back().size() < 2)
        pieces.pop_back();
    return pieces;
}

bool Crosses(PointRun run, const CVect& segment, double tolerance)
{
    CDPoint crossing;
    for (int i = 0; i < run.Segments(); ++i) {
        if (CrossLL(tolerance, &run[i], &run[i + 1], &segment.StartPoint, &segment.EndPoint,
                    crossing) == kOnBoth)
            return true;
    }
    return false;
}

OwnedPoints CrossingsOf(PointRun first, PointRun second)
{
    OwnedPoints crossings;
    const std::vector<Stretch> stretches = StretchesOf(second);
    for (int i = 0; i < first.Segments(); ++i) {
        if (!IsWorthCrossing(first, i))
            continue;
        const Extent reach = ReachOf(first, i, i + 1);
        for (const Stretch& stretch : stretches) {
            if (!reach.Meets(stretch.reach))
                continue;
            for (int j = stretch.first; j < stretch.last; ++j) {
                CDPoint crossing;
                if (CrossLL(kPointTolerance, &first[i], &first[i + 1], &second[j], &second[j + 1],
                            crossing) == kOnBoth)
                    crossings.Add(crossing);
            }
        }
    }
    return crossings;
}
