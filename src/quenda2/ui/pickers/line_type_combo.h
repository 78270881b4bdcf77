#pragma once

#include "quenda2/core/tables/line_type.h"
#include "quenda2/ui/pickers/picture_combo.h"

class CLTypeArray;

/// Offers line types, each with its name and a sample. Each item's value is a `CLineType2*`, which
/// must outlive the item: fill the combo anew whenever the table changes.
class QUENDA2_API CLTypeCombo : public PictureCombo {
public:
    CLTypeCombo();

    /// Adds the entry for "by layer" and then the line types, so that in a combo that was empty
    /// item i + 1 is line type i. The last line type becomes the table's current one.
    void SetComboItems(CLTypeArray* table);

    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    CLineType2 byLayer_;
};
