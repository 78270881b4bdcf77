#pragma once

#include "platform/windows/list_controls.h"
#include "quenda2/export.h"

/// The base of the combos whose items are pictures. Such a combo is created with
/// `CBS_OWNERDRAWFIXED`; its items have no text, only a value.
class QUENDA2_API PictureCombo : public CComboBox {
public:
    /// Every item is 20 pixels high.
    void MeasureItem(MEASUREITEMSTRUCT* item) override;
};
