/*
 * Merges the edges of a cut network, links their sides into cycles, and traces faces and outlines
 * along those links. MergeEdges has to run before LinkSides, which sorts the sides round each
 * vertex by direction. A side's number is its index in `starts_` and `next_`, and half of it,
 * rounded down, is its edge. The cycles that Trace yields are never empty, which AreaOf and
 * AppendTo rely on.
 */
#include "quenda2/document/planar/plane_graph.h"

#include <tuple>

#include "quenda2/objects/line/line.h"

namespace planar {

PlaneGraph::PlaneGraph(const Network& network)
    : vertices_(network.Vertices()), onPath_(vertices_.size())
{
    MergeEdges(network.Edges());
    LinkSides();
}

void PlaneGraph::MergeEdges(std::vector<Network::Edge> edges)
{
    // With the lower vertex first, 7 to 2 and 2 to 7 become the same pair and end up side by side
    // in the sort.
    for (Network::Edge& edge : edges) {
        if (edge.from > edge.to)
            std::swap(edge.from, edge.to);
    }
    std::ranges::sort(edges, {},
                      [](const Network::Edge& e) { return std::tie(e.from, e.to, e.owner); });

    const Network::Edge* last = nullptr;
    for (const Network::Edge& edge : edges) {
        if (!last || last->from != edge.from || last->to != edge.to) {
            // The even side starts at the lower vertex and the odd one at the higher, so a side
            // ends where its opposite starts.
            starts_.insert(starts_.end(), {edge.from, edge.to});
            firstOwners_.push_back(static_cast<int>(owners_.size()));
        }
        owners_.push_back(edge.owner);
        last = &edge;
    }
    // Closes the last range. Owners 0 and 1 on the first edge and 1 on the second give 0, 2, 3.
    firstOwners_.push_back(static_cast<int>(owners_.size()));
}

/// A side that arrives at a vertex goes on by the sharpest turn to the left, which is the spoke
/// next clockwise from the one that it came by.
void PlaneGraph::LinkSides()
{
    struct Spoke {
        int vertex;
        double direction;
        int side;
    };
    std::vector<Spoke> spokes;
    spokes.reserve(starts_.size());
    for (int side = 0; side < SideCount(); ++side) {
        const CDPoint along = StartOf(Opposite(side)) - StartOf(side);
        spokes.push_back({starts_[side], std::atan2(along.y, along.x), side});
    }
    std::ranges::sort(spokes, {}, [](const Spoke& s) { return std::tie(s.vertex, s.direction); });

    next_.resize(starts_.size());
    for (auto spoke = spokes.begin(); spoke != spokes.end();) {
        const int vertex = spoke->vertex;
        const auto end =
            std::find_if(spoke, spokes.end(), [&](const Spoke& s) { return s.vertex != vertex; });
        // `clockwise` starts at the last spoke, so that the first one wraps round, and then trails
        // by one. With spokes to the east, north and west, whoever arrives by the north one leaves
        // by the east one. A lone spoke follows itself, so a dead end turns back.
        for (auto clockwise = end - 1; spoke != end; clockwise = spoke++)
            next_[Opposite(spoke->side)] = clockwise->side;
    }
}

std::span<const int> PlaneGraph::OwnersOf(int side) const
{
    const int edge = side / 2;
    return {owners_.data() + firstOwners_[edge], owners_.data() + firstOwners_[edge + 1]};
}

/// The cycles of the sides that `takes`. It steps across the others.
template <class Takes>
std::vector<PlaneGraph::Cycle> PlaneGraph::Trace(Takes takes) const
{
    std::vector<Cycle> cycles;
    std::vector<bool> traced(starts_.size());
    for (int first = 0; first < SideCount(); ++first) {
        if (traced[first] || !takes(first))
            continue;
        Cycle& cycle = cycles.emplace_back();
        for (int side = first; !traced[side];) {
            traced[side] = true;
            cycle.push_back(side);
            side = Next(side);
            // This turns clockwise about one vertex until a side is taken. For outlines that ends
            // only if `inside` has the same value all round each face.
            while (!takes(side))
                side = Next(Opposite(side));
        }
    }
    return cycles;
}

std::vector<PlaneGraph::Cycle> PlaneGraph::Faces() const
{
    return Trace([](int) { return true; });
}

std::vector<PlaneGraph::Cycle> PlaneGraph::OutlinesOf(const std::vector<bool>& inside) const
{
    // An edge with covered faces on both sides drops out, and the inside stays on the left of what
    // remains.
    return Trace([&](int side) { return inside[side] && !inside[Opposite(side)]; });
}

std::vector<PlaneGraph::Cycle> PlaneGraph::SimpleLoops(const Cycle& cycle)
{
    std::vector<Cycle> loops;
    Cycle path;
    for (const int side : cycle) {
        path.push_back(side);
        onPath_[starts_[side]] = true;
        const int reached = starts_[Opposite(side)];
        if (!onPath_[reached])
            continue;

        // The path has come back to one of its own vertices, so its tail from there is a loop.
        // Unmarking the tail lets later loops pass the same vertices, and a closed cycle leaves no
        // marks behind.
        auto loopStart = path.end();
        do
            onPath_[starts_[*--loopStart]] = false;
        while (starts_[*loopStart] != reached);
        // Two sides are one edge out and back, as coinciding edges were merged. In 1, 2, 3, 2, 4,
        // 1 the trip to 3 is dropped and the loop 1, 2, 4 remains.
        if (path.end() - loopStart > 2)
            loops.emplace_back(loopStart, path.end());
        path.erase(loopStart, path.end());
    }
    return loops;
}

double PlaneGraph::AreaOf(const Cycle& cycle) const
{
    // Measured from its own corner, a small face far from the origin keeps its digits.
    const CDPoint corner = StartOf(cycle.front());
    double sum = 0;
    for (const int side : cycle)
        sum += Cross(StartOf(side) - corner, StartOf(Opposite(side)) - corner);
    return sum / 2;
}

void PlaneGraph::AppendTo(CLine& line, const Cycle& cycle) const
{
    for (const int side : cycle)
        line.AddPt(StartOf(side));
    line.AddPt(StartOf(cycle.front()));
}

}  // namespace planar
