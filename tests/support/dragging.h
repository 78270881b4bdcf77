#pragma once

#include "quenda2/core/stroke.h"

/// Drags the grip nearest to `grip`, as a host does.
inline void DragGrip(CStroke& object, const CDPoint& grip, const CDPoint& by)
{
    const CDPoint back = -by;
    object.SetPointCapture(&grip);
    object.Offset(&back, 0);
    object.ResetPointCapture();
}
