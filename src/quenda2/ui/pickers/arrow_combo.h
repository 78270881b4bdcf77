#pragma once

#include "quenda2/ui/pickers/picture_combo.h"

/// Offers the ends of dimension and leader lines as pictograms, drawn with the pen that the device
/// context comes with.
class QUENDA2_API CArrowComboBox : public PictureCombo {
public:
    /// The values of the items, which are also their positions.
    enum Style : int {
        kPlain,
        kOpenArrow,
        kFilledArrow,
        kHalfArrow,
        kBar,
        kTick,
        kOpenCircle,
        kFilledCircle,
        kCross,
        kStyleCount,
    };

    /// Adds an item for each style.
    void SetComboItems();

    void DrawItem(DRAWITEMSTRUCT* item) override;
};
