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

/// Replaces `nearest` by any nearer place on the segments from `first` up to `last`.
void SearchSegments(PointRun run, int first, int last, const CDPoint& p, NearestPlace& nearest)
{
    const auto consider = [&](const CDPoint& point, int segment, bool isFoot) {
        if (const double distance = Hypot(p, point); distance < nearest.distance)
            nearest = {point, distance, segment, isFoot};
    };
    for (int i = first; i < last; ++i) {
        CDPoint foot;
        const bool isFoot = CrossLP(&run[i], &run[i + 1], &p, foot) != 0;
        consider(isFoot ? foot : run[i], i, isFoot);
    }
    if (last == run.Segments())
        consider(run.back(), last - 1, false);
}

/// The segment that `NearestPlaceOn` tells, without walking them all.
int NearestSegment(PointRun run, std::span<const Stretch> stretches, const CDPoint& p)
{
    // The nearest place is no farther away than any point of the run.
    double bound = kFarAway;
    for (const Stretch& stretch : stretches) {
        const CDPoint& start = run[stretch.first];
        bound = std::min(bound, std::abs(start.x - p.x) + std::abs(start.y - p.y));
    }
    const Extent reach = Extent{p.x, p.y, p.x, p.y}.Grown(bound);

    NearestPlace nearest;
    for (const Stretch& stretch : stretches) {
        if (reach.Meets(stretch.reach))
            SearchSegments(run, stretch.first, stretch.last, p, nearest);
    }
    return nearest.segment;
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

void SortAlong(PointRun run, CDPArray& points)
{
    struct Placed {
        /// The segment, and the distance from its start.
        std::pair<int, double> along;
        CDPoint* point;
    };
    const std::vector<Stretch> stretches = StretchesOf(run);
    std::vector<Placed> placed;
    for (CDPoint* p : points) {
        const int segment = NearestSegment(run, stretches, *p);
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
