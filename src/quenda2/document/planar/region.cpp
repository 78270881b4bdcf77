#include "quenda2/document/planar/region.h"

#include "quenda2/objects/line/line.h"

namespace planar {
namespace {

std::vector<Segment> EdgesOf(const CLine& outline)
{
    std::vector<Segment> edges;
    const CDPoint* last = outline.GetLastPoint();
    for (const CDPoint* p : outline.Vertices()) {
        if (!ExactlyEqual(*last, *p))
            edges.push_back({*last, *p});
        last = p;
    }
    return edges;
}

std::vector<Extent> ReachesOf(const std::vector<Segment>& edges)
{
    std::vector<Extent> boxes(edges.size());
    std::ranges::transform(edges, boxes.begin(), &Segment::Reach);
    return boxes;
}

/// Whether the edge crosses the ray from `p` to the right. A vertex on the ray counts as below it,
/// so that the two edges there count once when they pass and twice or never when they turn back.
bool CrossesRay(const Segment& edge, const CDPoint& p)
{
    const bool rises = edge.to.y > p.y;
    return rises != (edge.from.y > p.y) && rises == (edge.SideOf(p) > 0);
}

}  // namespace

Region::Region(const CLine& outline) : edges_(EdgesOf(outline)), index_(ReachesOf(edges_))
{
    for (const Segment& edge : edges_)
        reach_.Add(edge.Reach());
}

Region::Place Region::Locate(const CDPoint& p)
{
    bool inside = false;
    for (const int edge : index_.Meeting({p.x, p.y, reach_.maxX, p.y})) {
        if (edges_[edge].Holds(p))
            return Place::kOnEdge;
        inside ^= CrossesRay(edges_[edge], p);
    }
    return inside ? Place::kInside : Place::kOutside;
}

std::vector<double> Region::ContactsOf(const Segment& segment)
{
    std::vector<double> fractions;
    for (const int edge : index_.Meeting(segment.Reach())) {
        ForEachContact(segment, edges_[edge], [&](const CDPoint& contact) {
            const double fraction = segment.FractionOf(contact);
            if (!std::isnan(fraction))
                fractions.push_back(std::clamp(fraction, 0.0, 1.0));
        });
    }
    std::ranges::sort(fractions);
    return fractions;
}

}  // namespace planar
