#pragma once

#include "platform/base/types.h"

enum BrushStyle { BS_SOLID, BS_NULL, BS_HATCHED };

/// `HS_BDIAGONAL` rises to the right, `HS_FDIAGONAL` falls.
enum HatchStyle { HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS };

/// How areas are filled. A plain value: it needs no display, and a device context copies it.
class CBrush {
public:
    /// Fills nothing.
    constexpr CBrush() = default;
    constexpr explicit CBrush(COLORREF colour) : style_(BS_SOLID), colour_(colour) {}
    /// Between the lines lies the background colour, unless the background mode is transparent.
    constexpr CBrush(HatchStyle hatch, COLORREF colour)
        : style_(BS_HATCHED), hatch_(hatch), colour_(colour)
    {}
    constexpr bool operator==(const CBrush&) const = default;

    constexpr BOOL CreateSolidBrush(COLORREF colour)
    {
        *this = CBrush(colour);
        return TRUE;
    }
    constexpr void DeleteObject() { *this = {}; }

    constexpr BrushStyle Style() const { return style_; }
    constexpr HatchStyle Hatch() const { return hatch_; }
    constexpr COLORREF Color() const { return colour_; }
    constexpr bool IsNull() const { return style_ == BS_NULL; }

private:
    BrushStyle style_ = BS_NULL;
    HatchStyle hatch_ = HS_HORIZONTAL;
    COLORREF colour_ = kBlack;
};
