/*
 * Turns lines into straight edges between numbered vertices, then cuts those edges wherever they
 * meet. CutAtContacts runs passes in which FindCuts gathers the cuts while the edges stand still,
 * and Apply then rebuilds the edge list from them. Both work by edge index, and the rebuilt list
 * keeps the order of the owners. Lines added after the cutting would stay uncut, so every Add
 * comes first.
 */
#include "quenda2/document/planar/network.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "quenda2/core/geometry/box_index.h"
#include "quenda2/objects/line/line.h"

namespace planar {
namespace {

// A coordinate that is not a number fails both comparisons and so counts as off the paper.
bool IsOnPaper(const CDPoint* p)
{
    return std::abs(p->x) < kFarAway && std::abs(p->y) < kFarAway;
}

}  // namespace

void Network::Add(const CLine& line, int owner, bool closed)
{
    // Leaving a gap in a closed line would spoil the counting of crossings that tells its inside
    // from its outside.
    if (closed && !std::all_of(line.Vertices().begin(), line.Vertices().end(), IsOnPaper))
        return;

    constexpr int kNone = -1;
    int last = kNone;
    // A point off the paper resets `last`, so an open line breaks there and starts afresh at its
    // next point on paper. Points that share the last vertex add no edge, which keeps out edges
    // without length.
    const auto drawTo = [&](const CDPoint* p) {
        const int vertex = IsOnPaper(p) ? vertices_.NumberOf(*p, kPointTolerance) : kNone;
        if (last != kNone && vertex != kNone && vertex != last)
            edges_.push_back({last, vertex, owner});
        last = vertex;
    };
    for (const CDPoint* p : line.Vertices())
        drawTo(p);
    if (closed && line.GetSize() > 0)
        drawTo(line.GetFirstPoint());
}

Segment Network::SegmentOf(int edge) const
{
    return {vertices_[edges_[edge].from], vertices_[edges_[edge].to]};
}

bool Network::CutAtContacts(const std::function<bool(int)>& carryOn)
{
    // An edge that is cut at a vertex beside it bends a little, and may then meet edges that it
    // missed. Another pass finds those. But within a knot of vertices about the tolerance apart the
    // edges bend round each other for ever, so the last passes cut them just where they cross.
    constexpr double kHair = kPointTolerance / 1000;
    constexpr double kTolerances[] = {kPointTolerance, kPointTolerance, kPointTolerance,
                                      kHair,           kHair,           kHair};
    for (const double tolerance : kTolerances) {
        std::vector<Cut> cuts;
        if (!FindCuts(tolerance, carryOn, cuts))
            return false;
        // Asked before Apply, because the cuts refer to edges by their index in the old list.
        const bool bent = std::ranges::any_of(cuts, [this](const Cut& cut) { return Bends(cut); });
        Apply(std::move(cuts));
        if (!bent)
            break;
    }
    return true;
}

bool Network::FindCuts(double tolerance, const std::function<bool(int)>& carryOn,
                       std::vector<Cut>& cuts)
{
    const int count = static_cast<int>(edges_.size());
    std::vector<Extent> boxes;
    boxes.reserve(edges_.size());
    for (int edge = 0; edge < count; ++edge)
        boxes.push_back(SegmentOf(edge).Reach());
    BoxIndex index(boxes);

    const auto cut = [&](int edge, int vertex) {
        if (vertex != edges_[edge].from && vertex != edges_[edge].to)
            cuts.push_back({edge, SegmentOf(edge).FractionOf(vertices_[vertex]), vertex});
    };
    for (int edge = 0; edge < count; ++edge) {
        const int owner = edges_[edge].owner;
        // The edges of one owner lie together, so a change of owner marks a new line. On refusal
        // the edges stay as the last finished pass left them.
        if ((edge == 0 || owner != edges_[edge - 1].owner) && !carryOn(owner))
            return false;
        for (const int other : index.Meeting(boxes[edge])) {
            // Two boxes that meet are found from either edge, and an edge also finds itself. Only
            // the higher number is taken, so that each pair is handled once.
            if (other <= edge)
                continue;
            ForEachContact(SegmentOf(edge), SegmentOf(other), tolerance,
                           [&](const CDPoint& contact) {
                               // Both edges get the same vertex, which is what joins them after
                               // the cut. This may lengthen the vertex list, but `contact` points
                               // into copies of the segments and stays valid.
                               const int vertex = VertexOfContact(contact, edge, other, tolerance);
                               cut(edge, vertex);
                               cut(other, vertex);
                           });
        }
    }
    return true;
}

int Network::VertexOfContact(const CDPoint& contact, int edge, int other, double tolerance)
{
    // Most contacts are the joints of neighbours, which need no search.
    for (const int end :
         {edges_[edge].from, edges_[edge].to, edges_[other].from, edges_[other].to}) {
        if (ExactlyEqual(vertices_[end], contact))
            return end;
    }
    return vertices_.NumberOf(contact, tolerance);
}

bool Network::Bends(const Cut& cut) const
{
    constexpr double kRoundingError = 1e-9;
    return !SegmentOf(cut.edge).IsWithin(kRoundingError, vertices_[cut.vertex]);
}

void Network::Apply(std::vector<Cut> cuts)
{
    // Repeats of one cut have equal fractions and vertices, so the sort makes them neighbours.
    std::ranges::sort(cuts, {},
                      [](const Cut& cut) { return std::tie(cut.edge, cut.fraction, cut.vertex); });
    std::vector<Edge> pieces;
    pieces.reserve(edges_.size() + cuts.size());
    auto cut = cuts.begin();
    for (int edge = 0; edge < static_cast<int>(edges_.size()); ++edge) {
        Edge rest = edges_[edge];
        for (; cut != cuts.end() && cut->edge == edge; ++cut) {
            // An edge 3 to 8 with cuts at 5, 5 and 6 becomes 3 to 5, 5 to 6 and 6 to 8; the second
            // 5 is where the rest already starts.
            if (cut->vertex != rest.from)
                pieces.push_back({std::exchange(rest.from, cut->vertex), cut->vertex, rest.owner});
        }
        pieces.push_back(rest);
    }
    edges_ = std::move(pieces);
}

}  // namespace planar
