#pragma once

#include "quenda2/ui/pickers/picture_combo.h"

class CLayerActivation;

/// Offers layers, each with its number and short name, icons for whether it is visible and
/// editable, and a sample of its line type in the current view. Each item's value is a `CLayer*`,
/// which must outlive the item: fill the combo anew whenever the table changes.
class QUENDA2_API CLayerCombo : public PictureCombo {
public:
    /// Adds the layers, so that in a combo that was empty item i is layer i.
    void SetComboItems(const CLayerActivation* table);

    void DrawItem(DRAWITEMSTRUCT* item) override;
};
