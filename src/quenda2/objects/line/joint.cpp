#include "quenda2/objects/line/joint.h"

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"

namespace {

std::optional<Joint> JointAtEqualEnds(const LineEnds& first, const LineEnds& second)
{
    if (first.start == second.end)
        return Joint{true, true};
    if (first.end == second.end)
        return Joint{false, true};
    if (first.start == second.start)
        return Joint{true, false};
    if (first.end == second.start)
        return Joint{false, false};
    return {};
}

std::optional<Joint> JointWithin(double tolerance, const LineEnds& first, const LineEnds& second)
{
    const double startToStart = Hypot(first.start, second.start);
    const double startToEnd = Hypot(first.start, second.end);
    const double endToStart = Hypot(first.end, second.start);
    const double endToEnd = Hypot(first.end, second.end);
    if (startToEnd <= tolerance && startToStart > startToEnd)
        return Joint{endToEnd > startToEnd, true};
    if (endToEnd <= tolerance && endToStart > endToEnd)
        return Joint{false, true};
    if (startToStart <= tolerance && endToStart > startToStart)
        return Joint{true, false};
    if (endToStart <= tolerance)
        return Joint{false, false};
    return {};
}

}  // namespace

LineEnds EndsOf(const CLine& line)
{
    return {*line.GetFirstPoint(), *line.GetLastPoint()};
}

std::optional<Joint> FindJoint(const LineEnds& first, const LineEnds& second, double tolerance)
{
    if (first.start == first.end || second.start == second.end)
        return {};
    return tolerance == 0 ? JointAtEqualEnds(first, second) : JointWithin(tolerance, first, second);
}
