#pragma once

#include "platform/base/types.h"
#include "quenda2/core/geometry/point.h"

/// Which point of its box a text's origin is: one horizontal value or'ed with one vertical value.
enum TextAlignment : UINT {
    kAlignLeft = 0,
    kAlignRight = 2,
    kAlignCentre = 6,
    kAlignHorizontalMask = 7,

    kAlignTop = 0,
    kAlignBottom = 8,
    kAlignMiddle = 16,
    kAlignBaseline = 24,  ///< Placed like `kAlignBottom`; only DXF export tells them apart.
    kAlignVerticalMask = 24,
};

/// The lower left corner of a level box of that size, as seen from the origin it is aligned to.
constexpr CDPoint AlignedCorner(UINT alignment, double width, double height)
{
    const UINT horizontal = alignment & kAlignHorizontalMask;
    const UINT vertical = alignment & kAlignVerticalMask;
    CDPoint corner;
    if (horizontal == kAlignCentre)
        corner.x = -width / 2;
    else if (horizontal == kAlignRight)
        corner.x = -width;
    if (vertical == kAlignMiddle)
        corner.y = -height / 2;
    else if (vertical == kAlignTop)
        corner.y = -height;
    return corner;
}
