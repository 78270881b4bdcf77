#pragma once

#include "quenda2/core/geometry/point.h"

class CArc;
class CDC;
class CLineType2;
class CViewInfo;

// Arcs in paper millimetres, counter-clockwise from `start` to `end`, in the selected pen.

QUENDA2_API void MyArc(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius,
                       double start, double end);
QUENDA2_API void MyArc(CDC* dc, const CViewInfo* view, const CArc* arc);

/// With the pattern of `lineType`, unless that is null or `mode` is `kDrawPreview`.
void MyArcLType(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                const CDPoint* centre, double radius, double start, double end);
void MyCircleLType(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                   const CDPoint* centre, double radius);

/// Whether arcs and ellipses mark their centres.
QUENDA2_API void SetDrawSymbol(int on);
