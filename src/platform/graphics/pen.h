#pragma once

#include "platform/base/types.h"

// A pen's style is one pattern, and for a geometric pen also one end cap and one join.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_STYLE_MASK = 0xF;
constexpr int PS_ENDCAP_ROUND = 0;
constexpr int PS_ENDCAP_SQUARE = 0x100;
constexpr int PS_ENDCAP_FLAT = 0x200;
constexpr int PS_ENDCAP_MASK = 0xF00;
constexpr int PS_JOIN_ROUND = 0;
constexpr int PS_JOIN_MITER = 0x2000;
constexpr int PS_GEOMETRIC = 0x10000;

/// How lines are drawn. A plain value: it needs no display, and a device context copies it.
class CPen {
public:
    /// Not yet created: selecting it changes nothing.
    constexpr CPen() = default;
    constexpr CPen(int style, int width, COLORREF colour)
        : style_(style), width_(width), colour_(colour), created_(true)
    {}
    constexpr bool operator==(const CPen&) const = default;

    /// Only a pen no wider than 1 shows its pattern; a wider one is solid.
    constexpr BOOL CreatePen(int style, int width, COLORREF colour)
    {
        *this = {style, width, colour};
        return TRUE;
    }
    constexpr bool IsCreated() const { return created_; }

    constexpr int Style() const { return style_; }
    constexpr int Pattern() const { return style_ & PS_STYLE_MASK; }
    /// In device units; 0 is the thinnest line that the device draws.
    constexpr int Width() const { return width_; }
    constexpr COLORREF Color() const { return colour_; }
    constexpr bool IsNull() const { return Pattern() == PS_NULL; }

private:
    int style_ = PS_SOLID;
    int width_ = 0;
    COLORREF colour_ = kBlack;
    bool created_ = false;
};
