// How the layer and the line type of a DXF entity become the properties of an object.

#include <memory>
#include <string_view>
#include <unordered_set>

#include "platform/base/items_as.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/dxf_tables.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/tables/line_type_table.h"

namespace {

/// `stem` itself if no line type has that name, else with the first number that makes it new.
CString UnusedName(const CString& stem, const CLTypeArray& lineTypes)
{
    std::unordered_set<std::string_view> taken;
    for (const CLineType2* lineType : ItemsAs<CLineType2>(lineTypes)) {
        if (lineType)
            taken.insert(lineType->Name.View());
    }
    CString name = stem;
    for (int number = 0; taken.contains(name.View()); ++number)
        name.Format("%s%3d", stem, number);
    return name;
}

CString LayerNameAt(const CLayerActivation* layers, int index)
{
    const CLayer* layer = layers ? layers->GetLayer(index) : nullptr;
    return layer ? layer->Name : CString();
}

/// Gives the free layer of `tables` the name, and the black solid line of a layer that no table
/// describes. Returns its position, or -1 when no layer is free.
int TakeFreeLayer(dxfLTypes& tables, const CString& name)
{
    CLayer* layer = tables.FreeLayer >= 0 ? tables.Layers->GetLayer(tables.FreeLayer) : nullptr;
    if (!layer || name.IsEmpty())
        return -1;
    layer->Name = layer->ExportName = name;
    layer->MakeShortName(CLayer::kShortNameBytes);
    if (tables.LineTypes) {
        auto ink = std::make_unique<CLineType2>(name, kStyleSolid, 1, kBlack, kWhite, 0);
        int index = tables.LineTypes->SerchIndex2(ink.get());
        if (index < 0) {
            ink->Name = UnusedName(name, *tables.LineTypes);
            index = tables.LineTypes->Adopt(std::move(ink));
        }
        layer->LineTypeIndex = layer->DependLinetypeId = index;
    }
    return tables.FreeLayer++;
}

}  // namespace

void CStroke::SetDxfLayer(dxfLTypes* tables, const CString& name)
{
    if (!tables || !tables->Layers)
        return;
    int index = tables->Layers->GetLayerIndex(name);
    if (index < 0)
        index = TakeFreeLayer(*tables, name);
    SetProperty(kPropLayer, index >= 0 ? index : tables->Layers->GetCount() - 1);
}

void CStroke::SetLineType(dxfLTypes* tables, CLineType2* lineType)
{
    std::unique_ptr<CLineType2> owned(lineType);
    if (!owned || !tables || !tables->LineTypes) {
        SetProperty(kPropLineType, kByLayer);
        return;
    }
    int index = tables->LineTypes->SerchIndex2(lineType);
    if (index < 0 && owned->Name.IsEmpty()) {
        owned->Name = UnusedName(LayerNameAt(tables->Layers, LayerIndex), *tables->LineTypes);
        index = tables->LineTypes->Adopt(std::move(owned));
    }
    SetProperty(kPropLineType, index < 0 ? kByLayer : index);
}

COLORREF CStroke::GetLColorFromDxf(int index)
{
    return CLineType::GetLColorFromDxf(index);
}
