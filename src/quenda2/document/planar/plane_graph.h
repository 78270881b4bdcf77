#pragma once

#include <span>
#include <vector>

#include "quenda2/document/planar/network.h"

namespace planar {

/// How the edges of a network that is cut at its contacts lie round each other.
///
/// Edges that coincide count as one, and each has two sides, numbered 2n and 2n + 1. A side runs
/// one way along its edge and belongs to the face on its left. So the sides of a bounded face form
/// a counter-clockwise cycle, and those round a connected piece of line work a clockwise one.
class PlaneGraph {
public:
    /// Sides, each of which starts where the one before ends; the last ends at the first's start.
    using Cycle = std::vector<int>;

    /// The network outlives the graph.
    explicit PlaneGraph(const Network& network);

    int SideCount() const { return static_cast<int>(starts_.size()); }
    static int Opposite(int side) { return side ^ 1; }
    /// The side that follows round the same face.
    int Next(int side) const { return next_[side]; }
    const CDPoint& StartOf(int side) const { return vertices_[starts_[side]]; }
    /// The lines that run along the side's edge, in ascending order, each as often as it does.
    std::span<const int> OwnersOf(int side) const;

    /// The cycle of every face.
    std::vector<Cycle> Faces() const;
    /// The cycles round the faces for whose sides `inside` is set, taken together.
    std::vector<Cycle> OutlinesOf(const std::vector<bool>& inside) const;
    /// `cycle` taken apart wherever it passes a vertex twice. A dead end, and an edge that only
    /// links two loops, are left out.
    std::vector<Cycle> SimpleLoops(const Cycle& cycle);
    /// Positive for a counter-clockwise cycle.
    double AreaOf(const Cycle& cycle) const;
    /// Appends the cycle's vertices to `line`, and the first one again.
    void AppendTo(CLine& line, const Cycle& cycle) const;

private:
    void MergeEdges(std::vector<Network::Edge> edges);
    void LinkSides();
    template <class Takes>
    std::vector<Cycle> Trace(Takes takes) const;

    const std::vector<CDPoint>& vertices_;
    std::vector<int> starts_;       // by side: its first vertex
    std::vector<int> next_;         // by side
    std::vector<int> owners_;       // of all edges, one after another
    std::vector<int> firstOwners_;  // by edge, and one more: where its owners begin
    std::vector<bool> onPath_;      // by vertex, while SimpleLoops runs
};

}  // namespace planar
