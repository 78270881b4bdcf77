#pragma once

#include "platform/base/types.h"

class CLayerActivation;
class CLTypeArray;
class DxfLineTypeNames;

/// Where a DXF entity takes its colour or its pattern from.
enum class DxfSource : int {
    kLayer,  ///< Its layer's: no group, 256 for a colour, "BYLAYER" for a pattern.
    kBlock,  ///< The insert's that places its block: 0 for a colour, "BYBLOCK" for a pattern.
    kOwn,
    /// By block from an insert that goes by layer on the layer "0": for now that layer's. When the
    /// insert's own block is inserted in turn, that of the layer which the insert goes onto.
    kLayerZero,
};

/// How a DXF entity says it is drawn, before "by layer" and "by block" are settled.
struct DxfLooks {
    DxfSource colourSource = DxfSource::kLayer;
    /// When the colour is its own, or that of the layer "0".
    COLORREF colour = 0;
    DxfSource styleSource = DxfSource::kLayer;
    /// When the pattern is its own, or that of the layer "0": a `LineStyle`.
    int style = 0;
    int widthIndex = 1;
    /// The position of its layer in the layer table; -1 when no reader said.
    int layer = -1;
    /// On the layer "0", as an entity without a layer name is, so that in a block it takes the
    /// layer of the insert that places it.
    bool isOnLayerZero = true;
    bool isInvisible = false;

    bool HasOwnLineType() const
    {
        return colourSource != DxfSource::kLayer || styleSource != DxfSource::kLayer;
    }
};

/// The tables of the drawing that a DXF file is read into. They stay the host's.
struct dxfLTypes {
    /// The readers add to it.
    CLTypeArray* LineTypes = nullptr;
    CLayerActivation* Layers = nullptr;
    /// The first layer that no layer of the file holds yet. An entity on a layer that the table
    /// lacks takes it over under its own name, and the next one becomes free. -1 when there is
    /// none: such an entity goes onto the last layer.
    int FreeLayer = -1;
    /// The line types that the file defines, for the names that are no standard one; null when
    /// it defines none.
    const DxfLineTypeNames* LineTypeNames = nullptr;
    /// When set, the readers of entities put here what the groups of the entity said. What is in
    /// it when the reader starts counts as said where the entity says nothing.
    DxfLooks* Looks = nullptr;
};
