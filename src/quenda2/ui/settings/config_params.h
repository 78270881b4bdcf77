#pragma once

#include "platform/base/types.h"

/// What the first page of the settings sheet edits.
struct CONFIGPARAMS {
    COLORREF BackColor = kBlack;
    COLORREF GridColor = kBlack;
    COLORREF RubberBandColor = kBlack;
    COLORREF SnapColor = kBlack;
    int Flag1 = 0;  ///< When it is set, the preview draws white what it otherwise draws black.
    int Flag2 = 0;
};
