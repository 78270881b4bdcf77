#pragma once

#include <memory>
#include <vector>

#include "quenda2/document/planar/plane_graph.h"

namespace planar {

/// For each side of the graph, the number of `shapes` that cover the face on its left. The shapes
/// are the closed lines that the graph was made of, in the order of their owner numbers. Which way
/// one runs does not matter; one that crosses itself covers what it encloses an odd number of
/// times.
std::vector<int> CountCover(const PlaneGraph& graph,
                            const std::vector<std::unique_ptr<CLine>>& shapes);

}  // namespace planar
