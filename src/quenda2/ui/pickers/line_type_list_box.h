#pragma once

#include "platform/windows/list_controls.h"
#include "quenda2/export.h"

/// Lists line types, each with its name and a sample; those that may not be deleted are named in
/// red. Each item's value is a `CLineType2*` that outlives the item, or null for an empty row.
class QUENDA2_API CLTypeListBox : public CListBox {
public:
    void DrawItem(DRAWITEMSTRUCT* item) override;
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
};
