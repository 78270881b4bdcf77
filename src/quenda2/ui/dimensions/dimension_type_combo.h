#pragma once

#include "quenda2/ui/pickers/picture_combo.h"

/// An owner-drawn combo with a picture for each `CSizeObj::DirectType`, which is the item's data.
class QUENDA2_API CSizeTypeComboBox : public PictureCombo {
public:
    /// Adds the four types in the order of their numbers.
    void SetComboItems();

    void DrawItem(DRAWITEMSTRUCT* item) override;
};
