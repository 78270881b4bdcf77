#pragma once

#include "quenda2/core/geometry/point.h"

class CLine;

/// The distance of `p` from the line of the nearest segment: positive on its left, negative on its
/// right, and 0 for a polyline without a segment.
QUENDA2_API double LeftOrRight(const CLine* line, const CDPoint* p);

/// Moves the vertices of `target`, which has as many as `source`, onto the parallel of `source` at
/// `distance` to its left. Returns 0 when `source` has no segment.
QUENDA2_API int ConnectPara(double distance, const CLine* source, CLine* target);
