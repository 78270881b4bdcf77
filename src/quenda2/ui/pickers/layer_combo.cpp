/*
 * Lists layers and paints each with two icons, a sample of its line type and a numbered name. The
 * items hold pointers to the layers, while the line type is looked up at each repaint in the table
 * of the current view, so a changed line type shows at the next repaint. Without a view or a layer
 * nothing is painted.
 */
#include "quenda2/ui/pickers/layer_combo.h"

#include "platform/base/scoped_value.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/scoped_selection.h"
#include "platform/windows/resources.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/pickers/item_drawing.h"

namespace {

// From the item's top left corner.
constexpr CSize kVisibilityIconOffset(2, 2);
constexpr CSize kEditIconOffset(20, 2);
constexpr CSize kNameOffset(40, 1);
constexpr int kSampleOffset = 50;

const CLineType2* LineTypeOf(const CLayer& layer, CLTypeArray* table)
{
    if (!table)
        return nullptr;
    // A repaint can come at any time, so it must not move the drawing's current line type.
    const ScopedValue current(table->Current, layer.GetDependLinetypeId());
    // `GetLtype` without an index goes by `Current`, hence the temporary change. `ScopedValue`
    // puts the old index back on return; the result is a pointer, not a copy.
    return table->GetLtype();
}

CPen SamplePen(const CLineType2& lineType)
{
    // The dashed styles have the numbers of the pen's patterns.
    const bool dashed = lineType.Type >= kStyleDashed && lineType.Type <= kStyleDashDotDot;
    // The division drops the remainder: a `WidthIndex` of 0 or 1 gives width 0, which GDI draws
    // one pixel wide, and 5 gives 2.
    return {dashed ? lineType.Type : PS_SOLID, lineType.WidthIndex / 2, lineType.Color};
}

void DrawSample(const DRAWITEMSTRUCT& item, const CLineType2& lineType)
{
    const CRect& box = item.rcItem;
    const int middle = box.CenterPoint().y;
    const ScopedSelection pen(item.dc, SamplePen(lineType));
    // Keeps the gaps of a dashed pen from being filled with the background colour.
    item.dc->SetBkMode(TRANSPARENT);
    picker::DrawLine(item.dc, {box.left + kSampleOffset, middle},
                     {box.right - picker::kSampleMargin, middle});
}

void DrawIcon(const DRAWITEMSTRUCT& item, CSize offset, UINT bitmapId)
{
    CBitmap icon;
    // The bitmap is loaded for each repaint and released on return. If loading fails, just the
    // icon is left out.
    if (LoadResourceBitmap(bitmapId, icon))
        item.dc->StretchBlt({item.rcItem.TopLeft() + offset, icon.GetSize()}, icon);
}

}  // namespace

void CLayerCombo::SetComboItems(const CLayerActivation* table)
{
    // A null table adds nothing.
    for (int index = 0; table && index < table->GetCount(); ++index)
        AddItemPtr(table->GetLayer(index));
}

void CLayerCombo::DrawItem(DRAWITEMSTRUCT* item)
{
    CWnd* view = _GetCurrentView();
    auto* layer = picker::ObjectOf<CLayer>(*item);
    if (!view || !layer || !picker::BeginItem(*item))
        return;
    // The sample starts at 50 and the name at 40, so they overlap. The name is drawn later, and
    // its background covers the line beneath the text.
    if (const CLineType2* lineType = LineTypeOf(*layer, LineTypesOf(view)))
        DrawSample(*item, *lineType);
    DrawIcon(*item, kVisibilityIconOffset, layer->Visible ? kVisibleIcon : kHiddenIcon);
    DrawIcon(*item, kEditIconOffset, layer->Enable ? kEditableIcon : kLockedIcon);
    // `itemID` counts from 0, so the first layer is shown as [1].
    const int number = static_cast<int>(item->itemID) + 1;
    picker::DrawCaption(*item, kNameOffset,
                        CString::Formatted("[%d]%s", number, layer->GetShortName()));
}
