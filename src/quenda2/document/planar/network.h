#pragma once

#include <functional>
#include <vector>

#include "quenda2/document/planar/segment.h"
#include "quenda2/document/planar/vertex_set.h"

class CLine;

namespace planar {

/// Line work as straight edges between shared vertices. Equal points are one vertex.
class Network {
public:
    struct Edge {
        int from;
        int to;
        int owner;  ///< The number of the line that the edge is part of.
    };

    /// Adds the segments of `line`; when `closed`, also the one back to its start. Those that end
    /// beyond all paper are left out, and with them all of a closed line.
    void Add(const CLine& line, int owner, bool closed);

    /// Cuts the edges wherever they meet, so that two of them share only ends, or coincide. It
    /// asks `carryOn(owner)` as it comes to each line, and returns false when that says no.
    bool CutAtContacts(const std::function<bool(int)>& carryOn);

    const std::vector<CDPoint>& Vertices() const { return vertices_.Points(); }
    /// In the order in which their lines were added.
    const std::vector<Edge>& Edges() const { return edges_; }
    Segment SegmentOf(int edge) const;

private:
    struct Cut {
        int edge;
        double fraction;
        int vertex;
    };

    bool FindCuts(double tolerance, const std::function<bool(int)>& carryOn,
                  std::vector<Cut>& cuts);
    int VertexOfContact(const CDPoint& contact, int edge, int other, double tolerance);
    bool Bends(const Cut& cut) const;
    void Apply(std::vector<Cut> cuts);

    VertexSet vertices_;
    std::vector<Edge> edges_;
};

}  // namespace planar
