#pragma once

namespace dxf {

// The fonts of other CAD programs run wider than ours. These are the width factors that make a text
// of square characters about as long there as here.
constexpr double kFullWidthFactor = 0.83;
constexpr double kHalfWidthFactor = 0.65;

/// A DXF height is that of the capitals, not of the whole character cell.
constexpr double kCapitalHeight = 0.9;
/// How far up the cell the base line lies.
constexpr double kBaselineRise = 0.13;

}  // namespace dxf
