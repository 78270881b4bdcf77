#include "quenda2/ui/bars/line_type_tool_bar.h"

#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/resources/host_resource_ids.h"

int CLTypeToolBar::CreateCombo()
{
    const auto create = [this](CComboBox& combo, UINT id, const CRect& rect) {
        MakeGap(id, rect.Width());
        return CreateComboAt(combo, id, CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, rect);
    };
    return create(lineTypeCombo_, kLineTypeCombo, {0, kComboTop, 180, 154}) &&
           create(layerCombo_, kLayerCombo, {230, kComboTop, 430, 400});
}

void CLTypeToolBar::UpdateLTypeCombo(int selection, CObArray* lineTypes)
{
    lineTypeCombo_.ResetContent();
    if (auto* table = dynamic_cast<CLTypeArray*>(lineTypes))
        lineTypeCombo_.SetComboItems(table);
    lineTypeCombo_.SetCurSel(selection);
}

void CLTypeToolBar::UpdateLayerCombo(int selection, CObject* layers)
{
    layerCombo_.ResetContent();
    if (auto* table = dynamic_cast<CLayerActivation*>(layers))
        layerCombo_.SetComboItems(table);
    layerCombo_.SetCurSel(selection);
}

void CLTypeToolBar::SetLayerString()
{
    if (CLayerActivation* layers = LayersOf(_GetCurrentView()))
        layerCombo_.SetComboItems(layers);
}
