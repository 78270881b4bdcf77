#pragma once

#include "quenda2/core/geometry/point_run.h"

class CDC;
class CVect;
class CViewInfo;

// Draws shapes given in paper millimetres with the pen and brush that are selected in the device
// context, and leaves those selected. Without a view nothing is drawn.

QUENDA2_API void MyLine(CDC* dc, const CViewInfo* view, const CVect* segment);
QUENDA2_API void MyLine(CDC* dc, const CViewInfo* view, const CDPoint* a, const CDPoint* b);
QUENDA2_API void MyLine(CDC* dc, const CViewInfo* view, double x1, double y1, double x2, double y2);

/// A hollow circle, with a vertex mark at its centre when vertices are shown.
QUENDA2_API void MyCircle(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius);
/// The rectangle between two opposite corners, both included.
QUENDA2_API void MyRect(CDC* dc, const CViewInfo* view, const CDPoint* a, const CDPoint* b);
QUENDA2_API void MyRect2(CDC* dc, const CViewInfo* view, const CDPoint* centre, double halfSide);
/// The upright equilateral triangle round a circle of `radius`.
QUENDA2_API void MyTriangle(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius);

/// The kinds of `Symbol`.
enum SymbolKind : UINT {
    kSymbolDot,
    kSymbolCrossedCircle,
    kSymbolCross,
    kSymbolOrigin,  ///< A crossed disc with an arrow along each axis, in colours of its own.
};
/// A marker whose size is fixed in device units. An unknown kind draws nothing.
QUENDA2_API void Symbol(CDC* dc, const CViewInfo* view, const CDPoint* at, UINT kind);

/// From now on what is drawn twice disappears again.
QUENDA2_API void XORmode(CDC* dc);
/// From now on what is drawn covers what was there.
QUENDA2_API void PSETmode(CDC* dc);

/// The small square that shows a vertex. The caller asks `CStroke::IsShowVertex` first.
void MyVertexMark(CDC* dc, const CViewInfo* view, double x, double y);
/// The same at a point in device units.
void MyVertexMarkPix(CDC* dc, const CViewInfo* /*unused*/, int x, int y);

/// One unbroken line through the points.
void DrawPolyline(CDC* dc, const CViewInfo* view, PointRun points);
/// The polygon of the points, filled with the brush and outlined with the pen.
void DrawPolygon(CDC* dc, const CViewInfo* view, PointRun points);
