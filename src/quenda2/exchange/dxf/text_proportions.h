#pragma once

#include "quenda2/core/geometry/constants.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/objects/text/alignment.h"

namespace dxf {

// A text is drawn in a gothic face, each character in a cell as high as its `CharHeight`. A DXF
// height is that of the capitals above the base line, and a DXF width factor of 1 gives the
// characters the width that the face gives them, so that a full-width character is as wide as its
// cell is high. In those faces the base line lies 0.13 of the cell up and the capitals reach 0.75
// of it above that: so a text is as high and as wide in other programs as it is here.

/// The height of the capitals, in parts of the cell.
constexpr double kCapitalHeight = 0.75;
/// How far up the cell the base line lies, in parts of the cell.
constexpr double kBaselineRise = 0.13;

/// How much higher, in parts of the cell, the point that DXF aligns a text to lies than the point
/// that this library aligns it to, for the vertical bits of `position`. Baseline alignment goes to
/// the base line, bottom alignment to the bottom of the descenders, which is that of the cell, top
/// alignment to the top of the capitals and middle alignment halfway up them.
constexpr double AnchorRise(UINT position)
{
    switch (position & kAlignVerticalMask) {
        case kAlignTop: return kBaselineRise + kCapitalHeight - 1;
        case kAlignMiddle: return kBaselineRise + kCapitalHeight / 2 - 0.5;
        case kAlignBaseline: return kBaselineRise;
        default: return 0;
    }
}

/// The same as a length on the paper, across the base line of `angle` (radians).
inline CDPoint AnchorShift(UINT position, double angle, double cellHeight)
{
    return UnitVector(angle + kHalfPi) * (AnchorRise(position) * cellHeight);
}

}  // namespace dxf
