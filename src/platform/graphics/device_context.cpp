/*
 * Keeps pen, brush, font and modes by value and passes them with each shape to the attached
 * device. Without a device the drawing calls do nothing, yet selections, the position and the
 * palette size still change. Selecting a tool copies it and also remembers the address it came
 * from, and that address is what the next selection returns for restoring.
 */
#include "platform/graphics/device_context.h"

#include <cstddef>

namespace {

constexpr CPen kBlackPen(PS_SOLID, 0, kBlack);
constexpr CPen kWhitePen(PS_SOLID, 0, kWhite);
constexpr CPen kNullPen(PS_NULL, 0, kBlack);
constexpr CBrush kWhiteBrush(kWhite);
constexpr CBrush kNullBrush;

/// Copies `tool` into `selected` and returns the object that the previous copy was made from.
template <class Tool>
Tool* Select(const Tool* tool, Tool& selected, const Tool*& source, const Tool& initial)
{
    // A null source means that nothing has been selected yet, so the address of `initial` is
    // handed out; it must therefore outlive the context's callers.
    const Tool* previous = source ? source : &initial;
    if (tool) {
        selected = *tool;
        source = tool;
    }
    // Callers only hand it back, and keep it in a plain pointer meanwhile.
    return const_cast<Tool*>(previous);
}

}  // namespace

CDC::~CDC() = default;

BOOL CDC::RectVisible(const CRect& box) const
{
    if (!device_)
        return FALSE;
    const CRect clip = device_->ClipBox();
    CRect ordered = box;
    // Once the corners are in order, strict comparisons keep boxes that only touch the clip out:
    // with a clip from 0 to 100, a box from 100 to 120 fails. A box without width strictly inside,
    // from 50 to 50, passes, so the bounds of a vertical line count as visible.
    ordered.NormalizeRect();
    return !clip.IsRectEmpty() && ordered.left < clip.right && ordered.right > clip.left &&
           ordered.top < clip.bottom && ordered.bottom > clip.top;
}

CPen* CDC::SelectObject(const CPen* pen)
{
    // A pen that was never created is treated as null: the selected pen stays, and its source is
    // still returned.
    return Select(pen && pen->IsCreated() ? pen : nullptr, state_.pen, sources_.pen, kBlackPen);
}

CBrush* CDC::SelectObject(const CBrush* brush)
{
    return Select(brush, state_.brush, sources_.brush, kWhiteBrush);
}

CFont* CDC::SelectObject(const CFont* font)
{
    // Static because `Select` may return its address, which must stay valid after this call.
    static const CFont dialogFont;
    return Select(font, state_.font, sources_.font, dialogFont);
}

void CDC::SelectStockObject(StockObject object)
{
    switch (object) {
        case WHITE_BRUSH: SelectObject(&kWhiteBrush); break;
        case NULL_BRUSH: SelectObject(&kNullBrush); break;
        case WHITE_PEN: SelectObject(&kWhitePen); break;
        case BLACK_PEN: SelectObject(&kBlackPen); break;
        case NULL_PEN: SelectObject(&kNullPen); break;
    }
}

// Windows do not compete for colours here, so the foreground has no privilege.
void CDC::SelectPalette(const CPalette* palette, BOOL /*background*/)
{
    // Only the count is kept, so the palette itself need not outlive the call.
    if (palette)
        paletteSize_ = static_cast<UINT>(palette->size());
}

UINT CDC::RealizePalette() const
{
    return device_ ? paletteSize_ : 0;
}

void CDC::LineTo(CPoint to)
{
    // The position moves before the device is checked, so a chain of lines continues from the
    // right point even if a device is attached halfway.
    const CPoint from = MoveTo(to);
    if (device_)
        device_->Line(state_, from, to);
}

void CDC::Polyline(std::span<const CPoint> points)
{
    if (device_ && points.size() >= 2)
        device_->Polyline(state_, points);
}

void CDC::Arc(const CRect& box, CPoint start, CPoint end)
{
    if (device_)
        device_->Arc(state_, box, start, end);
}

void CDC::Polygon(std::span<const CPoint> points)
{
    if (device_ && points.size() >= 2)
        device_->Polygon(state_, points);
}

void CDC::Rectangle(const CRect& box)
{
    if (device_)
        device_->Rectangle(state_, box);
}

void CDC::Ellipse(const CRect& box)
{
    if (device_)
        device_->Ellipse(state_, box);
}

void CDC::FillSolidRect(const CRect& box, COLORREF colour)
{
    if (!device_)
        return;
    // Working on a copy leaves the caller's brush and raster operation selected. Without
    // R2_COPYPEN, a context set to R2_XORPEN would mix the colour with what is there.
    DrawingState state = state_;
    state.rop2 = R2_COPYPEN;
    state.brush = CBrush(colour);
    device_->Fill(state, box);
}

void CDC::DrawFocusRect(const CRect& box)
{
    if (device_)
        device_->FocusRect(box);
}

void CDC::TextOut(int x, int y, const CString& text)
{
    if (device_ && !text.IsEmpty())
        device_->Text(state_, {x, y}, text);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return device_ ? device_->TextExtent(state_.font, text) : CSize();
}

void CDC::StretchBlt(const CRect& to, const CBitmap& bitmap)
{
    // The empty braces give the defaults of `Blend`: opacity 255, with the fourth byte of 32-bit
    // pixels ignored.
    AlphaBlend(to, bitmap, {});
}

void CDC::AlphaBlend(const CRect& to, const CBitmap& bitmap, Blend blend)
{
    if (device_)
        device_->Bitmap(to, bitmap, blend);
}
