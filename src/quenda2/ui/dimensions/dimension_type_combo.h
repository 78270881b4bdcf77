#pragma once

#include "platform/windows/list_controls.h"
#include "quenda2/export.h"

/// An owner-drawn combo with a picture for each `CSizeObj::DirectType`, which is the item's data.
class QUENDA2_API CSizeTypeComboBox : public CComboBox {
public:
    /// Adds the four types in the order of their numbers.
    void SetComboItems();

    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    void DrawItem(DRAWITEMSTRUCT* item) override;
};
