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
        inside ^= edges_[edge].CrossesRayFrom(p);
    }
    return inside ? Place::kInside : Place::kOutside;
}

std::vector<double> Region::ContactsOf(const Segment& segment)
{
    // A segment that grazes an edge drifts off it by up to this before the edge ends. Without a
    // contact at that corner, what runs on past it would pass for lying on the edge.
    constexpr double kGrazingDistance = 3 * kPointTolerance;
    std::vector<double> fractions;
    const auto note = [&](const CDPoint& contact) {
        const double fraction = segment.FractionOf(contact);
        if (!std::isnan(fraction))
            fractions.push_back(std::clamp(fraction, 0.0, 1.0));
    };
    for (const int edge : index_.Meeting(segment.Reach().Grown(kGrazingDistance))) {
        ForEachContact(segment, edges_[edge], kPointTolerance, note);
        if (segment.IsWithin(kGrazingDistance, edges_[edge].from))
            note(edges_[edge].from);
    }
    std::ranges::sort(fractions);
    return fractions;
}

}  // namespace planar
