#include "quenda2/document/planar/cover.h"

#include "quenda2/core/geometry/box_index.h"

namespace planar {
namespace {

constexpr int kUnknown = -1;

std::vector<Extent> BoxesOf(const Network& network, int shapes)
{
    std::vector<Extent> boxes(shapes);
    for (const Network::Edge& edge : network.Edges())
        boxes[edge.owner].Add(network.Vertices()[edge.from]);
    return boxes;
}

/// It asks the edges and not the line that they were made of: they have been bent to meet what
/// lies beside them, which may have taken them clear of a point that the line touches.
bool Encloses(const Network& network, int shape, const CDPoint& p)
{
    const auto& edges = network.Edges();
    bool inside = false;
    auto edge = std::ranges::lower_bound(edges, shape, {}, &Network::Edge::owner);
    for (; edge != edges.end() && edge->owner == shape; ++edge)
        inside ^= network.SegmentOf(static_cast<int>(edge - edges.begin())).CrossesRayFrom(p);
    return inside;
}

/// Walks from face to face. To cross an edge is to enter or leave each shape that runs along it,
/// so no point near an edge has to be tested against one.
class CoverCounter {
public:
    CoverCounter(const PlaneGraph& graph, const Network& network, int shapes)
        : graph_(graph),
          network_(network),
          index_(BoxesOf(network, shapes)),
          cover_(graph.SideCount(), kUnknown),
          inside_(shapes),
          islandOfShape_(shapes, kUnknown)
    {}

    /// Counts for the connected piece of line work whose outside has the side `outside`, unless
    /// that has been done.
    void CountIsland(int outside)
    {
        if (cover_[outside] != kUnknown)
            return;
        const std::vector<int> sides = WalkIsland(outside);
        const int beneath = CoverByOtherIslands(outside);
        for (const int side : sides)
            cover_[side] += beneath;
    }

    std::vector<int> TakeResult() { return std::move(cover_); }

private:
    /// Counts the island's own shapes, depth first, and returns its sides.
    std::vector<int> WalkIsland(int outside)
    {
        struct Visit {
            int entry;  // the side by which the face was entered
            int last;   // the side that was looked across last
        };
        std::vector<int> sides;
        std::vector<Visit> visits;
        const auto enter = [&](int entry) {
            for (int side = entry; cover_[side] == kUnknown; side = graph_.Next(side)) {
                cover_[side] = count_;
                sides.push_back(side);
                for (const int shape : graph_.OwnersOf(side))
                    islandOfShape_[shape] = outside;
            }
            visits.push_back({entry, kUnknown});
        };

        for (enter(outside); !visits.empty();) {
            Visit& visit = visits.back();
            if (visit.last == visit.entry) {
                if (visit.entry != outside)
                    Cross(visit.entry);
                visits.pop_back();
                continue;
            }
            visit.last = graph_.Next(visit.last == kUnknown ? visit.entry : visit.last);
            const int across = PlaneGraph::Opposite(visit.last);
            if (cover_[across] == kUnknown) {
                Cross(across);
                enter(across);
            }
        }
        return sides;
    }

    void Cross(int side)
    {
        for (const int shape : graph_.OwnersOf(side)) {
            inside_[shape].flip();
            count_ += inside_[shape] ? 1 : -1;
        }
    }

    /// A shape that does not touch the island covers all of it or none.
    int CoverByOtherIslands(int outside)
    {
        const CDPoint& p = graph_.StartOf(outside);
        const auto covers = [&](int shape) {
            return islandOfShape_[shape] != outside && Encloses(network_, shape, p);
        };
        return static_cast<int>(
            std::ranges::count_if(index_.Meeting({p.x, p.y, p.x, p.y}), covers));
    }

    const PlaneGraph& graph_;
    const Network& network_;
    BoxIndex index_;
    std::vector<int> cover_;          // by side
    std::vector<bool> inside_;        // by shape: whether the walk is inside it
    int count_ = 0;                   // the shapes that the walk is inside
    std::vector<int> islandOfShape_;  // an island is known by the side where its walk began
};

}  // namespace

std::vector<int> CountCover(const PlaneGraph& graph, const Network& network, int shapes)
{
    // The outside of an island has less area than any of its faces, and so comes before them.
    std::vector<std::pair<double, int>> sidesByArea;
    for (const auto& face : graph.Faces())
        sidesByArea.emplace_back(graph.AreaOf(face), face.front());
    std::ranges::sort(sidesByArea);

    CoverCounter counter(graph, network, shapes);
    for (const auto& [area, side] : sidesByArea)
        counter.CountIsland(side);
    return counter.TakeResult();
}

}  // namespace planar
