#include "quenda2/ui/pickers/picture_combo.h"

#include "quenda2/ui/pickers/item_drawing.h"

void PictureCombo::MeasureItem(MEASUREITEMSTRUCT* item)
{
    if (item)
        item->itemHeight = picker::kItemHeight;
}
