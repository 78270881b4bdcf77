/*
 * Fills a combo box with one item for each line end and paints an item as a horizontal line with a
 * mark at its left. The item's value is the style itself, so `DrawItem` needs no table: it draws
 * the line and passes the value on to `DrawMark`, which places the mark relative to the middle of
 * the item's left side.
 */
#include "quenda2/ui/pickers/arrow_combo.h"

#include <array>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/ui/pickers/item_drawing.h"

namespace {

/// `origin` is the middle of the item's left side.
void DrawMark(CDC* dc, CPoint origin, DWORD_PTR style)
{
    using enum CArrowComboBox::Style;
    using picker::DrawLine;
    // y grows downwards, so a negative y lies above the line.
    const auto at = [origin](int x, int y) { return origin + CSize(x, y); };
    const CPoint tip = at(picker::kSampleMargin, 0);
    const CPoint upperBarb = at(22, -5);
    const CPoint lowerBarb = at(22, 5);
    const CRect circle(at(3, -7), at(17, 7));

    const bool filled = style == kFilledArrow || style == kFilledCircle;
    // The brush takes the pen's colour so that a filled mark matches its outline. It matters to
    // `Polygon` and `Ellipse`; the strokes use the pen alone.
    const ScopedSelection brush(dc, filled ? CBrush(dc->GetCurrentPen()->Color()) : CBrush());
    switch (style) {
        case kOpenArrow:
            DrawLine(dc, tip, lowerBarb);
            DrawLine(dc, tip, upperBarb);
            break;
        case kFilledArrow: dc->Polygon(std::array{tip, lowerBarb, upperBarb}); break;
        case kHalfArrow: DrawLine(dc, tip, upperBarb); break;
        case kBar: DrawLine(dc, at(10, -5), upperBarb); break;
        case kTick: DrawLine(dc, at(4, 4), at(17, -7)); break;
        case kOpenCircle:
        case kFilledCircle: dc->Ellipse(circle); break;
        case kCross:
            // `LineTo` leaves out its end point, so both strokes cover x from 5 to 15 and cross at
            // (10, 0), where the item's line ends.
            DrawLine(dc, at(5, 5), at(16, -6));
            DrawLine(dc, at(5, -5), at(16, 6));
            break;
        default: break;
    }
}

}  // namespace

void CArrowComboBox::SetComboItems()
{
    for (DWORD_PTR style = 0; style < kStyleCount; ++style)
        AddItem(style);
}

void CArrowComboBox::DrawItem(DRAWITEMSTRUCT* item)
{
    // `BeginItem` comes last because it already paints the background.
    if (!picker::HasChild(GetParent()) || !picker::BeginItem(*item))
        return;
    const CRect& box = item->rcItem;
    const int middle = box.CenterPoint().y;
    picker::DrawLine(item->dc, {box.right - picker::kSampleMargin, middle},
                     {box.left + picker::kSampleMargin, middle});
    DrawMark(item->dc, {box.left, middle}, item->itemData);
}
