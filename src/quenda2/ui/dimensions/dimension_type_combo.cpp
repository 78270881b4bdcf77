/*
 * Draws each dimension line style as a small picture in a combo row. `SetComboItems` stores the
 * style as the item's data, and `DrawItem` reads it back to draw two upright end lines with the
 * line and barbs between or beyond them.
 */
#include "quenda2/ui/dimensions/dimension_type_combo.h"

#include "platform/windows/application.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/ui/pickers/item_drawing.h"

namespace {

using picker::DrawLine;

// In pixels.
constexpr int kSideMargin = 25;
// Stays below `kSideMargin`, so the overhanging lines end inside the box.
constexpr int kOverhang = 20;
constexpr CSize kBarb(10, 5);

/// `direction` is 1 for barbs outside the two ends, -1 for barbs between them.
void DrawBarbs(CDC* dc, CPoint left, CPoint right, int direction)
{
    // With ends at 25 and 75, direction 1 puts the tips at 15 and 85, and -1 puts them at 35 and
    // 65.
    DrawLine(dc, right, right + CSize(direction * kBarb.cx, -kBarb.cy));
    DrawLine(dc, left, left + CSize(-direction * kBarb.cx, -kBarb.cy));
}

void DrawDimensionLine(CDC* dc, DWORD_PTR style, CPoint left, CPoint right)
{
    const CSize overhang(kOverhang, 0);
    switch (style) {
        case kLineInside: DrawLine(dc, right, left); break;
        case kLineStubs:
            DrawLine(dc, right, right + overhang);
            DrawLine(dc, left, left - overhang);
            break;
        case kLineThrough: DrawLine(dc, right + overhang, left - overhang); break;
        // `kLineNone` ends here, without barbs: its picture is the two end lines alone.
        default: return;
    }
    DrawBarbs(dc, left, right, style == kLineInside ? -1 : 1);
}

}  // namespace

void CSizeTypeComboBox::SetComboItems()
{
    for (const DimensionLineStyle style : {kLineNone, kLineInside, kLineStubs, kLineThrough})
        AddItem(style);
}

void CSizeTypeComboBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!item || !picker::HasChild(AfxGetMainWnd()) || !picker::BeginItem(*item))
        return;
    const CRect& box = item->rcItem;
    const CPoint left(box.left + kSideMargin, box.CenterPoint().y);
    const CPoint right(box.right - kSideMargin, left.y);
    for (const int x : {left.x, right.x})
        DrawLine(item->dc, {x, box.top + 4}, {x, box.bottom - 2});
    DrawDimensionLine(item->dc, item->itemData, left, right);
}
