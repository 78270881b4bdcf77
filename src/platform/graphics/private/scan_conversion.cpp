/*
 * Turns polygons and ellipses into horizontal runs of pixels, from the top row down, and hands
 * them to the caller's sink, cut to the clip box. A run goes from `left` up to, but without,
 * `right`, so runs that meet share no pixel. Polygons keep a list of the edges that cross the
 * current row; ellipses compare three neighbouring rows to tell rim from inside.
 */
#include "platform/graphics/private/scan_conversion.h"

#include <cmath>
#include <vector>

namespace {

struct Run {
    int left = 0;
    int right = 0;
};

void Emit(const RunSink& sink, int y, Run run, const CRect& clip)
{
    const int left = std::max(run.left, clip.left);
    const int right = std::min(run.right, clip.right);
    if (left < right)
        sink(y, left, right);
}

struct Edge {
    CPoint top;
    CPoint bottom;

    /// The first pixel of row `y` that is not left of the edge.
    int CrossingAt(int y) const
    {
        // Working in double keeps far-apart coordinates from overflowing int. On the edge from (0,
        // 0) to (3, 2), row 1 is crossed at 1.5, so the first pixel is 2.
        const double across =
            (1.0 * y - top.y) * (1.0 * bottom.x - top.x) / (1.0 * bottom.y - top.y);
        return TruncateToInt(std::ceil(top.x + across));
    }
};

/// The edges that cross a row of `clip`, the topmost first.
std::vector<Edge> CrossingEdges(std::span<const CPoint> points, const CRect& clip)
{
    std::vector<Edge> edges;
    CPoint previous = points.back();
    for (const CPoint point : points) {
        const Edge edge = previous.y < point.y ? Edge{previous, point} : Edge{point, previous};
        // A level edge covers no row and drops out. Edges to the left or right of the clip box
        // stay, because pairing the crossings needs them.
        if (std::max(edge.top.y, clip.top) < std::min(edge.bottom.y, clip.bottom))
            edges.push_back(edge);
        previous = point;
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.top.y < b.top.y; });
    return edges;
}

/// The pixels of row `y` whose centres lie in the ellipse, and at least the middle of the row.
Run EllipseRow(const CRect& box, int y)
{
    // An empty run above or below leaves `ScanEllipse` no core, so the first and last rows of the
    // ellipse are all rim.
    if (y < box.top || y >= box.bottom)
        return {};
    const double a = (1.0 * box.right - box.left) / 2;
    const double b = (1.0 * box.bottom - box.top) / 2;
    const double fromTop = y + 0.5 - box.top;
    // In a box 4 wide and 100 high, the top row's half width is about 0.28, which reaches no pixel
    // centre; 0.5 keeps the middle two.
    const double half = std::max(0.5, a * std::sqrt(fromTop * (2 * b - fromTop)) / b);
    const int inset = TruncateToInt(std::ceil(a - half - 0.5));
    return {box.left + inset, box.right - inset};
}

}  // namespace

void ScanPolygon(std::span<const CPoint> points, const CRect& clip, const RunSink& inside)
{
    const std::vector<Edge> edges = CrossingEdges(points, clip);
    if (edges.empty())
        return;
    auto waiting = edges.begin();
    std::vector<Edge> active;
    std::vector<int> crossings;
    for (int y = std::max(waiting->top.y, clip.top); y < clip.bottom; ++y) {
        for (; waiting != edges.end() && waiting->top.y <= y; ++waiting)
            active.push_back(*waiting);
        // An edge covers its top row but not its bottom one, so where one edge ends and the next
        // goes on down, only one counts and the crossings stay even.
        std::erase_if(active, [y](const Edge& edge) { return edge.bottom.y <= y; });
        if (active.empty())
            break;

        crossings.clear();
        for (const Edge& edge : active)
            crossings.push_back(edge.CrossingAt(y));
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 1; i < crossings.size(); i += 2)
            Emit(inside, y, {crossings[i - 1], crossings[i]}, clip);
    }
}

void ScanEllipse(const CRect& box, const CRect& clip, const RunSink& rim, const RunSink& inside)
{
    const CRect shown = box & clip;
    if (shown.IsRectEmpty())
        return;
    // Taken from the whole ellipse, so that a cut by the clip box gets no rim.
    Run above = EllipseRow(box, shown.top - 1);
    Run row = EllipseRow(box, shown.top);
    for (int y = shown.top; y < shown.bottom; ++y) {
        // The rim is what has a neighbour outside the ellipse.
        const Run below = EllipseRow(box, y + 1);
        const Run core{std::max({row.left + 1, above.left, below.left}),
                       std::min({row.right - 1, above.right, below.right})};
        if (core.left < core.right) {
            Emit(rim, y, {row.left, core.left}, clip);
            Emit(inside, y, core, clip);
            Emit(rim, y, {core.right, row.right}, clip);
        } else {
            Emit(rim, y, row, clip);
        }
        above = std::exchange(row, below);
    }
}
