#pragma once

#include "quenda2/export.h"

/// How imported contour lines are drawn. Heights are in the unit of the data.
class QUENDA2_API CContourSettings {
public:
    // The three options are kept for the host.
    int nOption1 = 1;
    int nOption2 = 0;
    int bUseSecondZ = 0;
    double dFirstZ1 = 0;
    double dFirstZ2 = 0;
    double dInterval = 10;
    /// The decimals of the interval, as `CLine::SetContourParam` derives them.
    int nDecimals = 0;
    /// The line types, counted from 1, of ordinary contours and of every fifth.
    int nLineType = 1;
    int nIndexLineType = 2;
    int nOption3 = 1;

    double GetFirstZ() const { return bUseSecondZ ? dFirstZ2 : dFirstZ1; }
    /// The line-type index of the contour at height `z`.
    int GetLinetype(double z) const;
};
