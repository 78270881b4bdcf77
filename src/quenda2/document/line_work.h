#pragma once

#include <memory>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

/// Whether the object is a polyline, an arc, an ellipse or a curve.
inline bool IsLineWork(const CStroke& stroke)
{
    return stroke.GetStrokeType() >= kKindLine && stroke.GetStrokeType() <= kKindCurve;
}

/// Line work as one new polyline with the same properties; null when it yields none.
inline std::unique_ptr<CLine> PolylineOf(CStroke& lineWork)
{
    OwnedList pieces(lineWork.TransformIntoLines());
    return std::unique_ptr<CLine>(pieces->IsEmpty() ? nullptr
                                                    : static_cast<CLine*>(pieces->RemoveHead()));
}
