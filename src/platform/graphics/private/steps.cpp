#include "platform/graphics/private/steps.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr LONGLONG kLongestStep = 4;
/// Keeps the work linear in the number of points.
constexpr std::size_t kMostStepsJoined = 32;
/// Rounding itself moves a point by up to half the diagonal of a unit.
constexpr double kSquaredTolerance = 0.5;

bool IsStep(CPoint from, CPoint to)
{
    return std::abs(LONGLONG{to.x} - from.x) <= kLongestStep &&
           std::abs(LONGLONG{to.y} - from.y) <= kLongestStep;
}

/// Whether the segment between the ends of `steps` can stand for all of them.
bool IsStraight(std::span<const CPoint> steps)
{
    const CSize chord = steps.back() - steps.front();
    const int squaredLength = chord.cx * chord.cx + chord.cy * chord.cy;
    return std::all_of(steps.begin(), steps.end(), [&](CPoint point) {
        const CSize ray = point - steps.front();
        if (squaredLength == 0)
            return ray.cx == 0 && ray.cy == 0;
        const int along = ray.cx * chord.cx + ray.cy * chord.cy;
        const double across = ray.cx * chord.cy - ray.cy * chord.cx;
        return along >= 0 && along <= squaredLength &&
               across * across <= kSquaredTolerance * squaredLength;
    });
}

/// How many of the segments at the start of `points` one can stand for; at least one.
std::size_t SegmentsToJoin(std::span<const CPoint> points)
{
    const std::size_t most = std::min(points.size() - 1, kMostStepsJoined);
    std::size_t count = 0;
    while (count < most && IsStep(points[count], points[count + 1]))
        ++count;
    while (count > 1 && !IsStraight(points.first(count + 1)))
        count = count * 3 / 4;
    return std::max<std::size_t>(count, 1);
}

}  // namespace

QPolygonF WithoutSteps(std::span<const CPoint> points)
{
    QPolygonF kept;
    kept.reserve(std::ssize(points));
    while (!points.empty()) {
        kept.append(QPointF(points.front().x, points.front().y));
        points = points.subspan(points.size() > 1 ? SegmentsToJoin(points) : 1);
    }
    return kept;
}
