/*
 * Offers the line types of a table, preceded by an entry for the layer's own, and paints each as a
 * sample line with its name.
 */
#include "quenda2/ui/pickers/line_type_combo.h"

#include "platform/windows/application.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/ui/pickers/item_drawing.h"

namespace {

constexpr CSize kNameOffset(2, 1);

}  // namespace

CLTypeCombo::CLTypeCombo()
{
    byLayer_.Name = "*レイヤ基本線種"_sjis;
}

void CLTypeCombo::SetComboItems(CLTypeArray* table)
{
    // Takes item 0, so in a combo that was empty the line type with index i is item i + 1. With a
    // null table it is the only item added.
    AddItemPtr(&byLayer_);
    for (int index = 0; table && index < table->GetSize(); ++index)
        AddItemPtr(table->GetLtype(index));
}

void CLTypeCombo::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!picker::HasChild(AfxGetMainWnd()) || !picker::BeginItem(*item))
        return;
    if (const auto* lineType = picker::ObjectOf<CLineType2>(*item)) {
        picker::DrawLineSample(*item, *lineType);
        picker::DrawCaption(*item, kNameOffset, lineType->Name);
    }
}
