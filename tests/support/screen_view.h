#pragma once

#include "quenda2/core/view/view_info.h"

/// A square screen of `pixels` with the paper point `origin` at its lower left.
inline CViewInfo ScreenView(int pixels, double pixelsPerMm, const CDPoint& origin = kOrigin)
{
    CViewInfo view;
    view.ClientSize = {pixels, pixels};
    view.ZoomRate = pixelsPerMm;
    view.Origin = origin;
    return view;
}
