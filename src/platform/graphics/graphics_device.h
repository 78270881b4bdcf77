#pragma once

#include <span>

#include "platform/base/device_geometry.h"
#include "platform/graphics/brush.h"
#include "platform/graphics/font.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/pen.h"

class CBitmap;

// Raster operations: how pens and brushes combine with what is already drawn.
constexpr int R2_XORPEN = 7;
constexpr int R2_COPYPEN = 13;

// Background modes: whether the background colour fills the gaps in text, dashes and hatching.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Which point of a text is given: one horizontal and one vertical choice.
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_BOTTOM = 8;

/// The tools and modes in force in a device context.
struct DrawingState {
    CPen pen{PS_SOLID, 0, kBlack};
    CBrush brush{kWhite};
    CFont font;
    int rop2 = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = kWhite;
    COLORREF textColor = kBlack;
    UINT textAlign = TA_LEFT | TA_TOP;
};

/// How a bitmap covers what is already drawn.
struct Blend {
    BYTE opacity = 255;
    bool sourceAlpha = false;  ///< Whether the fourth byte of a 32-bit pixel counts too.

    bool operator==(const Blend&) const = default;
};

/// What a `CDC` draws on: pixels, a printed page, or a test's record. Coordinates may be anywhere
/// in the range of int, and a box may have its corners in any order.
class PLATFORM_API GraphicsDevice {
public:
    GraphicsDevice() = default;
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;
    virtual ~GraphicsDevice() = default;

    virtual bool IsPrinter() const { return false; }
    /// The colours that a palette-based device shows; none for a device that shows all.
    virtual CPalette SystemPalette() const { return {}; }
    /// What can be drawn on, normalised.
    virtual CRect ClipBox() const = 0;
    virtual CSize TextExtent(const CFont& font, const CString& text) const = 0;

    virtual void Line(const DrawingState& state, CPoint from, CPoint to) = 0;
    virtual void Polyline(const DrawingState& state, std::span<const CPoint> points) = 0;
    virtual void Polygon(const DrawingState& state, std::span<const CPoint> points) = 0;
    virtual void Rectangle(const DrawingState& state, const CRect& box) = 0;
    virtual void Ellipse(const DrawingState& state, const CRect& box) = 0;
    virtual void Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end) = 0;
    /// Covers the box with the brush, without an outline.
    virtual void Fill(const DrawingState& state, const CRect& box) = 0;
    virtual void FocusRect(const CRect& box) = 0;
    virtual void Text(const DrawingState& state, CPoint at, const CString& text) = 0;
    /// The bitmap's top left corner goes to (`to.left`, `to.top`), so the box can mirror it.
    virtual void Bitmap(const CRect& to, const CBitmap& bitmap, Blend blend) = 0;
};
