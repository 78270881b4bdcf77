#pragma once

#include <optional>

namespace host {

/// What the user says about foreign files. Each that is left open has its default for the format.
struct ImportOptions {
    /// The denominator of the drawing scale.
    std::optional<int> scale;
    /// The real millimetres of one DXF unit.
    std::optional<double> dxfUnit;
    /// The plane rectangular zone, 1 to 19.
    std::optional<int> zone;
};

}  // namespace host
