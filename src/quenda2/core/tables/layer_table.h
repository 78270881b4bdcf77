#pragma once

#include <memory>
#include <vector>

#include "quenda2/core/tables/layer.h"

class CLTypeArray;

/// The layers of a drawing, which it owns, and which of them is active. Objects name a layer by its
/// position. An operation on a layer that is not there does nothing.
class QUENDA2_API CLayerActivation : public CObject {
public:
    DECLARE_SERIAL(CLayerActivation)

    /// The size of a new table, and the number of layers that objects can lie on.
    static constexpr int kMaxLayers = 256;

    int Active = 0;
    /// Carried and stored for the host.
    int Option1 = 1;
    int Option2 = 1;
    int Option3 = 0;

    /// Has `kMaxLayers` layers, named by their numbers from 1.
    CLayerActivation();

    int GetCount() const { return static_cast<int>(Layers.size()); }
    int GetActive() const { return Active; }
    void SetActive(int index) { Active = index; }

    /// Null when there is no such layer. Takes constant time.
    CLayer* GetLayer(int index) const
    {
        return index >= 0 && index < GetCount() ? Layers[static_cast<std::size_t>(index)].get()
                                                : nullptr;
    }
    /// The first layer with that display name, or null.
    CLayer* GetLayer(const CString& name) const;
    /// The position of the first layer with that export name, or -1.
    int GetLayerIndex(const CString& exportName) const;
    int IsSameName(const CString& name) const { return GetLayer(name) != nullptr; }

    /// The active layer is visible and enabled whatever its flags say; a missing layer is neither.
    int IsVisible(int index) const;
    int IsEnable(int index) const;
    void SetVisible(int index, int visible);
    void SetEnable(int index, int enable);
    /// Sets the display name and leaves the short name alone.
    void SetLayerCaption(int index, const CString& name);

    /// Appends `layer` and takes it over. Returns the number of layers.
    int AddNewLayer(CLayer* layer);
    int AddNewLayer(const CString& name, const CString& exportName);
    void DeleteAll() { Layers.clear(); }
    /// Makes each `Id` the layer's position.
    void SetSequentialID();
    /// Moves a layer to the position `to`. The ids stay.
    void MovePos(int from, int to);

    /// Takes the settings of the layers at the same positions, the active index and the options.
    /// Empty names are taken only when `all` is 1.
    void CopySettings(const CLayerActivation* source, int all);
    /// Appends a layer for each display name of `other` that is new here, up to `kMaxLayers`. A
    /// layer of `other` whose name is here already gets the `Id` of its namesake.
    void AddLayerActivation(CLayerActivation* other);

    /// Replaces the layers with those of a DXF LAYER table, and the contents of `lineTypes` with
    /// their line types, if they have any. A positive `count` is the number of layers to end with.
    /// Leaves the keyword after the last entry in `keyword`.
    void SetFromDxf(CStdioFile* file, CLTypeArray* lineTypes, CString& keyword, int count);
    /// The same into the line types of `tables`, with the names that the file defines there.
    void SetFromDxf(CStdioFile* file, const dxfLTypes* tables, CString& keyword, int count);

    /// A load that fails leaves the table as it was.
    void Serialize(CArchive& ar) override;

private:
    std::vector<std::unique_ptr<CLayer>> Layers;
};
