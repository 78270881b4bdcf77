#include <algorithm>
#include <optional>
#include <vector>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_geometry.h"

namespace {

/// A triangle's three corners and the first again.
constexpr int kFewestPolygonVertices = 4;

enum class Whereabouts { kOutside, kOnOutline, kInside };

/// The end of the edge that starts at a corner. The last edge closes the outline.
const CDPoint& CornerAfter(PointRun outline, int corner)
{
    return outline[corner + 1 < outline.size() ? corner + 1 : 0];
}

/// The height at which the edge passes the vertical at `x`. An end on the vertical counts as left
/// of it, so an outline that only touches the vertical passes it twice or not at all.
std::optional<double> PassingHeight(const CDPoint& from, const CDPoint& to, double x)
{
    if ((from.x > x) == (to.x > x))
        return {};
    return from.y + (x - from.x) / (to.x - from.x) * (to.y - from.y);
}

bool IsOnEdge(const CDPoint& from, const CDPoint& to, const CDPoint& p)
{
    if (p.x < std::min(from.x, to.x) - kPointTolerance ||
        p.x > std::max(from.x, to.x) + kPointTolerance)
        return false;
    CDPoint foot;
    return p == from || (CrossLP(&from, &to, &p, foot) && p == foot);
}

Whereabouts Locate(const CDPoint& p, PointRun outline)
{
    bool isInside = false;
    for (int i = 0; i < outline.size(); ++i) {
        const CDPoint& next = CornerAfter(outline, i);
        if (IsOnEdge(outline[i], next, p))
            return Whereabouts::kOnOutline;
        if (PassingHeight(outline[i], next, p.x) > p.y)
            isInside = !isInside;
    }
    return isInside ? Whereabouts::kInside : Whereabouts::kOutside;
}

/// In the order of the edges; always an even number.
std::vector<double> PassingHeights(PointRun outline, double x)
{
    std::vector<double> heights;
    for (int i = 0; i < outline.size(); ++i) {
        if (const auto height = PassingHeight(outline[i], CornerAfter(outline, i), x))
            heights.push_back(*height);
    }
    return heights;
}

/// The middle of the longest stretch that lies inside the outline.
double MiddleOfLongestStretch(std::vector<double> heights)
{
    std::sort(heights.begin(), heights.end());
    std::size_t longest = 0;
    for (std::size_t i = 0; i + 1 < heights.size(); i += 2) {
        if (heights[i + 1] - heights[i] > heights[longest + 1] - heights[longest])
            longest = i;
    }
    return (heights[longest] + heights[longest + 1]) / 2;
}

std::optional<CDPoint> InnerPointOnVertical(PointRun outline, double x)
{
    const std::vector<double> heights = PassingHeights(outline, x);
    const auto isFinite = [](double height) { return std::isfinite(height); };
    if (heights.empty() || !std::all_of(heights.begin(), heights.end(), isFinite))
        return {};
    for (const double y : {(heights[0] + heights[1]) / 2, MiddleOfLongestStretch(heights)}) {
        if (Locate({x, y}, outline) == Whereabouts::kInside)
            return CDPoint(x, y);
    }
    return {};
}

}  // namespace

int CLine::IsPolygon() const
{
    return GetSize() >= kFewestPolygonVertices && *GetFirstPoint() == *GetLastPoint();
}

double CLine::GetArea() const
{
    const std::vector<const CDPoint*> corners(Points.begin(), Points.end());
    return CoordArea(corners.data(), GetSize());
}

CDPoint CLine::GetJuushin() const
{
    // The triangles fan out from a vertex: from the paper's origin they would be long and thin, and
    // lose the digits of a small polygon far away.
    const PointRun outline(Points);
    CDPoint moment;
    double area = 0;
    for (int i = 1; i < outline.Segments(); ++i) {
        const CDPoint a = outline[i] - outline.front();
        const CDPoint b = outline[i + 1] - outline.front();
        const double weight = TriangleArea(a, b, kOrigin);
        moment += GetTriangleJuushin(a, b, kOrigin) * weight;
        area += weight;
    }
    return area != 0 ? moment / area + outline.front() : ExtentOf(outline).Box().GetMidPoint();
}

CDPoint CLine::GetInnerPoint()
{
    const std::unique_ptr<CLine> edge(GetEdgeLine());
    const PointRun outline(edge ? edge->Points : Points);
    const CVect box = ExtentOf(outline).Box();
    const CDPoint middle = box.GetMidPoint();

    // Just off the middle, where a symmetric shape has its vertices; failing that, well off it.
    const double aside = box.GetWidth() / 7;
    for (const double shift : {kPointTolerance, aside, -aside}) {
        if (const auto inner = InnerPointOnVertical(outline, middle.x + shift))
            return *inner;
    }
    return middle;
}

bool CLine::Encloses(const CDPoint& p) const
{
    return Locate(p, Points) != Whereabouts::kOutside;
}

int CLine::PolyRgn(const CDPoint* p)
{
    // A first vertex that is not finite equals nothing, and would be appended at every call.
    if (!Points.IsEmpty() && IsFinite(*GetFirstPoint()) && *GetFirstPoint() != *GetLastPoint())
        AddPt(*GetFirstPoint());
    return Encloses(*p);
}
