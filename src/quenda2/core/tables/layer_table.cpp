/*
 * Keeps the layers of a drawing in order, together with the active layer and three options, and
 * moves, merges, copies and stores them. The table owns its layers, and objects refer to them by
 * position. A layer's `Id` is only a note of that position: adding sets it for the new layer, and
 * `SetSequentialID` renewes it for the whole table after other changes.
 */
#include "quenda2/core/tables/layer_table.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/base/archive.h"
#include "quenda2/core/document_version.h"

IMPLEMENT_SERIAL(CLayerActivation, CObject, 1)

namespace {

using LayerList = std::vector<std::unique_ptr<CLayer>>;

void CopyLayerSettings(const CLayer& from, CLayer& to, bool emptyNamesToo)
{
    // Unless `emptyNamesToo` is set, an empty name in the source leaves the target's name as it
    // is; the other settings are copied regardless.
    if (emptyNamesToo || !from.Name.IsEmpty())
        to.Name = from.Name;
    if (emptyNamesToo || !from.ExportName.IsEmpty())
        to.ExportName = from.ExportName;
    to.Id = from.Id;
    to.Visible = from.Visible;
    to.Enable = from.Enable;
    to.LineTypeIndex = from.LineTypeIndex;
    to.DependLinetypeId = from.DependLinetypeId;
    // The name may have changed, and `GetShortName` would go on returning the old short one.
    to.MakeShortName(CLayer::kShortNameBytes);
}

void StoreLayers(CArchive& ar, const LayerList& layers)
{
    ar << static_cast<int>(layers.size());
    for (const auto& layer : layers)
        layer->Serialize(ar);
}

LayerList LoadLayers(CArchive& ar)
{
    int count = 0;
    ar >> count;
    // The count comes from the file, so it is checked before the loop creates that many layers.
    ar.RequireItems(count, 1);
    LayerList layers;
    for (int i = 0; i < count; ++i)
        layers.emplace_back(std::make_unique<CLayer>())->Serialize(ar);
    return layers;
}

void TransferSettings(CArchive& ar, int& active, int& option1, int& option2, int& option3)
{
    // Storing and loading share this function, which keeps the order of the fields the same. For
    // an older version the values that the caller passed in stay as they are.
    const int version = CurrentDocumentVersion();
    if (version >= kVersionLayerSettings)
        ar.Transfer(active, option1, option2);
    if (version >= kVersionThirdLayerOption)
        ar.Transfer(option3);
}

}  // namespace

CLayerActivation::CLayerActivation()
{
    const CString nameFormat = "レイヤ%d"_sjis;
    for (int number = 1; number <= kMaxLayers; ++number)
        AddNewLayer(CString::Formatted(nameFormat, number), CString::Formatted("LAYER%d", number));
}

CLayer* CLayerActivation::GetLayer(const CString& name) const
{
    const auto found =
        std::ranges::find_if(Layers, [&](const auto& layer) { return layer->Name == name; });
    return found == Layers.end() ? nullptr : found->get();
}

int CLayerActivation::GetLayerIndex(const CString& exportName) const
{
    const auto found = std::ranges::find_if(
        Layers, [&](const auto& layer) { return layer->ExportName == exportName; });
    // The result is the position in the table, not the layer's `Id`, which may be out of date.
    return found == Layers.end() ? -1 : static_cast<int>(found - Layers.begin());
}

int CLayerActivation::IsVisible(int index) const
{
    // The active layer counts as visible whatever its own flag says, and `IsEnable` follows the
    // same rule. An index without a layer gives FALSE.
    if (index == Active)
        return TRUE;
    const CLayer* layer = GetLayer(index);
    return layer ? layer->Visible : FALSE;
}

int CLayerActivation::IsEnable(int index) const
{
    if (index == Active)
        return TRUE;
    const CLayer* layer = GetLayer(index);
    return layer ? layer->Enable : FALSE;
}

void CLayerActivation::SetVisible(int index, int visible)
{
    if (CLayer* layer = GetLayer(index))
        layer->Visible = visible;
}

void CLayerActivation::SetEnable(int index, int enable)
{
    if (CLayer* layer = GetLayer(index))
        layer->Enable = enable;
}

void CLayerActivation::SetLayerCaption(int index, const CString& name)
{
    if (CLayer* layer = GetLayer(index))
        layer->Name = name;
}

int CLayerActivation::AddNewLayer(CLayer* layer)
{
    // The table takes the layer over at once; null adds nothing. The result is the new count, so
    // the added layer is at the result less 1.
    if (std::unique_ptr<CLayer> owned{layer}) {
        owned->Id = GetCount();
        Layers.push_back(std::move(owned));
    }
    return GetCount();
}

int CLayerActivation::AddNewLayer(const CString& name, const CString& exportName)
{
    auto layer = std::make_unique<CLayer>(name);
    layer->ExportName = exportName;
    return AddNewLayer(layer.release());
}

void CLayerActivation::SetSequentialID()
{
    int position = 0;
    for (const auto& layer : Layers)
        layer->Id = position++;
}

void CLayerActivation::MovePos(int from, int to)
{
    // Both positions have to lie in the table and below `kMaxLayers`; otherwise nothing moves.
    if (std::min(from, to) < 0 || std::max(from, to) >= std::min(GetCount(), kMaxLayers))
        return;
    const auto moved = Layers.begin() + from;
    const auto target = Layers.begin() + to;
    // The layers in between shift by one place to close the gap. With A B C D, moving 0 to 2 gives
    // B C A D, and moving 2 to 0 gives C A B D. The `Id`s travel with their layers until
    // `SetSequentialID` is called.
    if (from < to)
        std::rotate(moved, moved + 1, target + 1);
    else
        std::rotate(target, moved, moved + 1);
}

void CLayerActivation::CopySettings(const CLayerActivation* source, int all)
{
    if (!source)
        return;
    // Only positions that both tables have are copied, by place and not by name; further layers
    // here keep their settings.
    for (int index = 0; index < std::min(GetCount(), source->GetCount()); ++index)
        CopyLayerSettings(*source->GetLayer(index), *GetLayer(index), all == 1);
    Active = source->Active;
    Option1 = source->Option1;
    Option2 = source->Option2;
    Option3 = source->Option3;
}

void CLayerActivation::AddLayerActivation(CLayerActivation* other)
{
    // The `Id`s handed to the other table's layers below have to be true positions in this one.
    SetSequentialID();
    if (!other)
        return;
    for (const auto& layer : other->Layers) {
        // The other table is changed too: if its layer has its namesake at position 3 here, its
        // `Id` becomes 3.
        if (const CLayer* namesake = GetLayer(layer->Name))
            layer->Id = namesake->Id;
        else if (GetCount() < kMaxLayers)
            AddNewLayer(layer->Name, "");
    }
}

void CLayerActivation::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        StoreLayers(ar, Layers);
        TransferSettings(ar, Active, Option1, Option2, Option3);
        return;
    }
    // Everything is read into locals first, so if reading throws, the table still has its old
    // layers and settings.
    LayerList layers = LoadLayers(ar);
    // The locals start from the present values, which therefore remain when the file's version
    // does not hold them.
    auto [active, option1, option2, option3] = std::tuple(Active, Option1, Option2, Option3);
    TransferSettings(ar, active, option1, option2, option3);

    std::tie(Active, Option1, Option2, Option3) = std::tie(active, option1, option2, option3);
    Layers = std::move(layers);
    // `CLayer::Serialize` does not store the `Id`, so each loaded layer has 0 until this call.
    SetSequentialID();
}
