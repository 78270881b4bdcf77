#pragma once

#include <optional>

#include "quenda2/core/geometry/extent.h"

namespace host {

class DrawingDocument;

/// Gives the objects that were just read from DXF into `document`, at its scale, what reading them
/// at 1:`scale` gives instead, and the document that scale: their coordinates and the sizes that
/// the file gives scale with it, while the marks, value texts and style lengths of dimensions and
/// leaders keep their size on paper. Returns the box round those on visible layers.
///
/// None when what an object is at the other scale cannot be told from it, and only reading again
/// can give it: a copy that took a scale which its insert's factor divided and rounded, an angle
/// dimension whose ray the reader marked by a point within the gap at its vertex, or a kind that no
/// DXF reader makes. Then some objects may have been rescaled and others not, and the drawing must
/// be read again.
std::optional<Extent> RescaleReadObjects(DrawingDocument& document, int scale);

}  // namespace host
