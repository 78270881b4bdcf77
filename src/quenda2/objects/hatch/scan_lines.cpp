#include "quenda2/objects/hatch/scan_lines.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/base/numbers.h"
#include "quenda2/core/geometry/geometry.h"

// Each edge visits only the lines that it reaches, so the work grows with the crossings and not
// with lines times edges.
//
// A vertex on a line counts as before it. Every line then crosses the outline an even number of
// times, as if it ran a hair further on, and the crossings pair up. What that misses is the edges
// that lie on the line, which are added as they are.

namespace {

using Span = ScanLines::Span;

/// From above -90 degrees up to 90.
double FoldedAngle(double degrees)
{
    const double angle = NormalizeAngle(ToRadians(degrees));
    if (angle >= kThreeHalvesPi)
        return angle - kTwoPi;
    return angle > kHalfPi ? angle - kPi : angle;
}

CDPoint Transposed(const CDPoint& p)
{
    return {p.y, p.x};
}

/// Lines that start on the left side of the box, `step` above each other, and rise by `slope`.
ScanLines RisingFromLeft(const CDPoint& min, const CDPoint& max, double slope, double step,
                         double shift)
{
    const double rise = slope * (max.x - min.x);
    const double first = min.y - std::max(rise, 0.0) + shift;
    const double end = max.y - std::min(rise, 0.0);
    ScanLines lines = ScanLines::Through(kOrigin, {1, slope});
    lines.origin = {min.x, first};
    lines.pitch = step * lines.across.y;
    lines.count = std::max(std::ceil((end - first) / step), 0.0);
    return lines;
}

/// A vertex in the coordinates of the lines.
struct Vertex {
    double along;
    double across;
    /// The lines before `firstOn` pass before the vertex, and those from `firstPast` on past it.
    /// Any in between run through it.
    int firstOn;
    int firstPast;
};

std::vector<Vertex> VerticesOf(PointRun outline, const ScanLines& lines)
{
    const auto firstLineFrom = [&](double across) {
        return std::clamp(TruncateToInt(std::ceil(across / lines.pitch)), 0,
                          TruncateToInt(lines.count));
    };
    std::vector<Vertex> vertices;
    for (int i = 0; i < outline.size(); ++i) {
        const CDPoint p = outline[i] - lines.origin;
        const CDPoint turned(Dot(p, lines.along), Dot(p, lines.across));
        if (IsFinite(turned))
            vertices.push_back({turned.x, turned.y, firstLineFrom(turned.y - kPointTolerance),
                                firstLineFrom(turned.y + kPointTolerance)});
    }
    return vertices;
}

/// Calls `visit(low, high)` with the ends of each edge, in the order in which the lines reach them.
template <class Visit>
void ForEachEdge(const std::vector<Vertex>& vertices, Visit visit)
{
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& a = vertices[i];
        const Vertex& b = vertices[(i + 1) % vertices.size()];
        a.across <= b.across ? visit(a, b) : visit(b, a);
    }
}

void Sort(std::vector<Span>& spans)
{
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
        return std::tie(a.line, a.from) < std::tie(b.line, b.from);
    });
}

std::vector<Span> SpansBetweenCrossings(const std::vector<Vertex>& vertices, double pitch)
{
    std::vector<Span> crossings;
    ForEachEdge(vertices, [&](const Vertex& low, const Vertex& high) {
        for (int line = low.firstOn; line < high.firstOn; ++line) {
            const double share =
                line < low.firstPast ? 0 : (pitch * line - low.across) / (high.across - low.across);
            const double along = std::lerp(low.along, high.along, share);
            crossings.push_back({line, along, along});
        }
    });
    Sort(crossings);

    std::vector<Span> spans;
    for (std::size_t i = 1; i < crossings.size(); i += 2)
        spans.push_back({crossings[i].line, crossings[i - 1].from, crossings[i].from});
    return spans;
}

void AddEdgesOnLines(const std::vector<Vertex>& vertices, std::vector<Span>& spans)
{
    const std::size_t before = spans.size();
    ForEachEdge(vertices, [&](const Vertex& low, const Vertex& high) {
        for (int line = high.firstOn; line < low.firstPast; ++line)
            spans.push_back(
                {line, std::min(low.along, high.along), std::max(low.along, high.along)});
    });
    if (spans.size() > before)
        Sort(spans);
}

/// Joins sorted spans that meet, and drops those that are only a point.
std::vector<Span> Joined(const std::vector<Span>& spans)
{
    std::vector<Span> joined;
    for (const Span& span : spans) {
        if (!joined.empty() && joined.back().line == span.line &&
            span.from < joined.back().to + kPointTolerance)
            joined.back().to = std::max(joined.back().to, span.to);
        else
            joined.push_back(span);
    }
    std::erase_if(joined, [](const Span& span) { return span.to - span.from < kPointTolerance; });
    return joined;
}

}  // namespace

ScanLines ScanLines::Through(const CDPoint& from, const CDPoint& to)
{
    const CDPoint along = (to - from) / Hypot(from, to);
    return {from, along, {-along.y, along.x}};
}

ScanLines ScanLines::Over(const Extent& box, double degrees, double pitch, double offset)
{
    const double angle = FoldedAngle(degrees);
    const CDPoint min(box.minX, box.minY);
    const CDPoint max(box.maxX, box.maxY);
    if (std::abs(angle) < kQuarterPi)
        return RisingFromLeft(min, max, std::tan(angle), std::abs(pitch / std::cos(angle)),
                              std::abs(offset / std::cos(angle)));

    // Steep lines are the same with x and y exchanged.
    ScanLines lines =
        RisingFromLeft(Transposed(min), Transposed(max), std::tan(kHalfPi - angle),
                       std::abs(pitch / std::sin(angle)), std::abs(offset / std::sin(angle)));
    for (CDPoint* p : {&lines.origin, &lines.along, &lines.across})
        *p = Transposed(*p);
    return lines;
}

std::optional<std::vector<Span>> ScanLines::SpansInside(PointRun outline, int limit) const
{
    if (!(count <= limit && pitch > 0 && std::isfinite(pitch)))
        return std::nullopt;
    const std::vector<Vertex> vertices = VerticesOf(outline, *this);
    double contacts = 0;
    ForEachEdge(vertices, [&](const Vertex& low, const Vertex& high) {
        contacts += high.firstPast - low.firstOn;
    });
    if (contacts > 2.0 * limit)
        return std::nullopt;

    std::vector<Span> spans = SpansBetweenCrossings(vertices, pitch);
    AddEdgesOnLines(vertices, spans);
    return Joined(spans);
}
