#pragma once

#include "host/window/settings.h"
#include "quenda2/core/geometry/point.h"

class CDC;
class CViewInfo;

// The grid passes through the origin of the paper.

namespace host {

/// Leaves out a spacing that is too fine to be seen.
void DrawGrid(CDC& dc, const CViewInfo& view, const Grid& grid, COLORREF colour);

/// `p` itself for a grid without a spacing.
CDPoint NearestGridPoint(const CDPoint& p, const CViewInfo& view, const Grid& grid);

}  // namespace host
