#pragma once

#include "platform/base/types.h"

enum BrushStyle { BS_SOLID, BS_NULL, BS_HATCHED };

/// The one hatching has lines that rise to the right.
enum HatchStyle { HS_BDIAGONAL };

/// How areas are filled. A plain value: it needs no display, and a device context copies it.
class CBrush {
public:
    /// Fills nothing.
    constexpr CBrush() = default;
    constexpr explicit CBrush(COLORREF colour) : style_(BS_SOLID), colour_(colour) {}
    /// Between the lines lies the background colour, unless the background mode is transparent.
    constexpr CBrush(HatchStyle /*hatch*/, COLORREF colour) : style_(BS_HATCHED), colour_(colour) {}
    constexpr bool operator==(const CBrush&) const = default;

    constexpr BrushStyle Style() const { return style_; }
    constexpr COLORREF Color() const { return colour_; }
    constexpr bool IsNull() const { return style_ == BS_NULL; }

private:
    BrushStyle style_ = BS_NULL;
    COLORREF colour_ = kBlack;
};
