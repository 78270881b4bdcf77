#pragma once

class CLayerActivation;
class CLTypeArray;

/// The tables of the drawing that a DXF file is read into. They stay the host's.
struct dxfLTypes {
    /// The readers add to it.
    CLTypeArray* LineTypes = nullptr;
    CLayerActivation* Layers = nullptr;
};
