#pragma once

#include <memory>
#include <span>
#include <utility>

#include "platform/graphics/graphics_device.h"

/// The tools that every context can select without an object of the caller's.
enum StockObject {
    WHITE_BRUSH = 0,
    NULL_BRUSH = 5,
    HOLLOW_BRUSH = NULL_BRUSH,
    WHITE_PEN = 6,
    BLACK_PEN = 7,
    NULL_PEN = 8,
};

/// A device context: draws on a device with the pen, brush, font and modes selected in it.
///
/// It starts with the black pen, the white brush and black text on opaque white. Without a device
/// it keeps its state and draws nothing. Coordinates may be anywhere in the range of int.
class PLATFORM_API CDC {
public:
    CDC() = default;
    explicit CDC(std::unique_ptr<GraphicsDevice> device) : device_(std::move(device)) {}
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    /// Replaces the device; null lets go of it.
    void Attach(std::unique_ptr<GraphicsDevice> device) { device_ = std::move(device); }
    std::unique_ptr<GraphicsDevice> Detach() { return std::move(device_); }
    /// The device, or null.
    GraphicsDevice* GetSafeHdc() const { return device_.get(); }
    BOOL IsPrinting() const { return device_ && device_->IsPrinter(); }
    /// Whether any part of the box, whose corners may be in any order, can be drawn on.
    BOOL RectVisible(const CRect& box) const;

    // The context copies the tool, and returns the one that was selected before, to be selected
    // again while it still exists. Null changes nothing. `ScopedSelection` is the safer way.
    CPen* SelectObject(const CPen* pen);
    CBrush* SelectObject(const CBrush* brush);
    CFont* SelectObject(const CFont* font);
    void SelectStockObject(StockObject object);

    void SelectPalette(const CPalette* palette, BOOL background);
    /// The number of the selected palette's colours that the device shows.
    UINT RealizePalette() const;
    /// Empty unless the device is palette-based.
    CPalette GetSystemPalette() const { return device_ ? device_->SystemPalette() : CPalette(); }

    // The context's own copies, which change with the next selection.
    const CPen* GetCurrentPen() const { return &state_.pen; }
    const DrawingState& State() const { return state_; }

    // Each setter returns the previous value.
    int SetROP2(int operation) { return std::exchange(state_.rop2, operation); }
    int SetBkMode(int mode) { return std::exchange(state_.bkMode, mode); }
    COLORREF SetBkColor(COLORREF colour) { return std::exchange(state_.bkColor, colour); }
    COLORREF SetTextColor(COLORREF colour) { return std::exchange(state_.textColor, colour); }
    UINT SetTextAlign(UINT alignment) { return std::exchange(state_.textAlign, alignment); }

    // A line leaves out its last pixel.
    CPoint MoveTo(CPoint to) { return std::exchange(position_, to); }
    CPoint MoveTo(int x, int y) { return MoveTo({x, y}); }
    void LineTo(CPoint to);
    void LineTo(int x, int y) { LineTo({x, y}); }
    void Polyline(std::span<const CPoint> points);
    /// Counter-clockwise on the page, from the ray through `start` to the ray through `end`; the
    /// whole ellipse when they are the same.
    void Arc(const CRect& box, CPoint start, CPoint end);

    // These are filled with the brush and outlined with the pen. A box leaves out its right and
    // bottom edge, and with the null pen one pixel more.
    void Polygon(std::span<const CPoint> points);
    void Rectangle(const CRect& box);
    void Rectangle(int left, int top, int right, int bottom)
    {
        Rectangle({left, top, right, bottom});
    }
    void Ellipse(const CRect& box);
    void Ellipse(int left, int top, int right, int bottom) { Ellipse({left, top, right, bottom}); }

    // These use neither the selected tools nor the raster operation.
    void FillSolidRect(const CRect& box, COLORREF colour);
    void SetPixel(int x, int y, COLORREF colour) { FillSolidRect({{x, y}, CSize(1, 1)}, colour); }
    /// A dotted frame that a second call removes.
    void DrawFocusRect(const CRect& box);

    void TextOut(int x, int y, const CString& text);
    CSize GetTextExtent(const CString& text) const;

    /// Stretches the whole bitmap into the box: its top left corner goes to (`to.left`, `to.top`).
    void StretchBlt(const CRect& to, const CBitmap& bitmap);
    /// The same, mixed with what is there.
    void AlphaBlend(const CRect& to, const CBitmap& bitmap, Blend blend);

private:
    friend class ScopedSelection;

    /// The caller's objects that the tools were copied from; null for those a context starts with.
    struct Sources {
        const CPen* pen = nullptr;
        const CBrush* brush = nullptr;
        const CFont* font = nullptr;
    };

    std::unique_ptr<GraphicsDevice> device_;
    DrawingState state_;
    Sources sources_;
    CPoint position_;
    UINT paletteSize_ = 0;
};
