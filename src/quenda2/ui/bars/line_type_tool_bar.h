#pragma once

#include "platform/base/array.h"
#include "quenda2/ui/bars/tool_bar.h"
#include "quenda2/ui/pickers/layer_combo.h"
#include "quenda2/ui/pickers/line_type_combo.h"

/// The tool bar with the line-type combo and the layer combo. Their items point into the tables
/// that they were filled from, so the host fills them again whenever a table changes or goes.
class QUENDA2_API CLTypeToolBar : public CMyToolBar {
public:
    /// After `MyCreate`. The layer combo lies 50 pixels to the right of the line-type combo,
    /// which starts the bar. Returns 0 on failure.
    int CreateCombo();

    /// `lineTypes` is a `CLTypeArray`; null leaves the combo empty. Item 0 is "by layer", and item
    /// i + 1 is line type i.
    void UpdateLTypeCombo(int selection, CObArray* lineTypes);
    /// `layers` is a `CLayerActivation`; null leaves the combo empty.
    void UpdateLayerCombo(int selection, CObject* layers);
    /// Adds the layers of the current view to those that are listed.
    void SetLayerString();

    // The selected item, or -1.
    int GetLTypeSelection() const { return lineTypeCombo_.GetCurSel(); }
    int GetLayerSelection() const { return layerCombo_.GetCurSel(); }

private:
    CLTypeCombo lineTypeCombo_;
    CLayerCombo layerCombo_;
};
