#pragma once

#include <vector>

#include "harness/comparison.h"

/// The store drawn on pixels, against a bare QPainter.
std::vector<Comparison> DrawingComparisons();
/// Reading DXF against dxflib; storing and loading against that reading.
std::vector<Comparison> FileComparisons();
/// How the operations on a whole store or list grow with it.
std::vector<Comparison> EditingComparisons();
/// Faces, union, clipping and hatching, against GEOS.
std::vector<Comparison> GeometryComparisons();
/// `quenda-host convert` against other programs.
std::vector<Comparison> ConversionComparisons();
