#pragma once

#include <span>

#include "quenda2/core/view/primitives.h"

/// Draws the polyline in a pattern of paper lengths: dashes at the even positions, gaps at the odd.
///
/// The pattern starts halfway through its first dash and runs on round the corners; each dash, or
/// its piece on one segment, is a line of its own. Lengths that do not add up to more than 0 draw
/// nothing. The work for a segment is bounded by the device units that it shows on, however long
/// it is and however short the dashes are.
void DrawDashedPolyline(CDC* dc, const CViewInfo* view, PointRun points,
                        std::span<const double> pattern);
