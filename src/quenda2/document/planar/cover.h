#pragma once

#include <vector>

#include "quenda2/document/planar/plane_graph.h"

namespace planar {

/// For each side of the graph, the number of shapes that cover the face on its left. The graph is
/// that of `network`, whose lines are closed and have the owner numbers from 0 up to `shapes`, in
/// this order. Which way one runs does not matter; one that crosses itself covers what it encloses
/// an odd number of times.
std::vector<int> CountCover(const PlaneGraph& graph, const Network& network, int shapes);

}  // namespace planar
