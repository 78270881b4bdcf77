#pragma once

#include <vector>

#include "quenda2/core/view/primitives.h"

class CLineType2;

// What polylines, curves and arcs draw alike, with the selected pen.

/// In the pattern of `lineType`; unbroken when that is null.
void DrawInLineType(CDC* dc, const CViewInfo* view, const CLineType2* lineType, PointRun run);

/// A vertex mark at each point, while vertices are shown.
void MarkVertices(CDC* dc, const CViewInfo* view, PointRun vertices);

template <class Mapping>
std::vector<CDPoint> MappedPoints(PointRun run, Mapping mapped)
{
    std::vector<CDPoint> points;
    points.reserve(static_cast<std::size_t>(run.size()));
    for (int i = 0; i < run.size(); ++i)
        points.push_back(mapped(run[i]));
    return points;
}

/// The previews of turning and mirroring. A run without a segment draws nothing.
void DrawRotated(CDC* dc, const CViewInfo* view, PointRun run, const CDPoint& centre, double angle);
void DrawMirrored(CDC* dc, const CViewInfo* view, PointRun run, const CVect& axis);
