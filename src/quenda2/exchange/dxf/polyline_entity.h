#pragma once

#include "quenda2/core/object_list.h"

struct dxfLTypes;

namespace dxf {

/// Reads a POLYLINE with its VERTEX entities into new lines with the properties of `model`, as
/// other programs show it: one line; or for a polyface mesh, the outline of each face, and for a
/// polygon mesh, a line along each row and each column of its vertices. The list is empty when
/// there are not two vertices to draw. `keyword` ends as `CLine::SetFromDxf` leaves it.
OwnedList ReadPolyline(CStdioFile* file, dxfLTypes* tables, CString& keyword, const CStroke& model);

}  // namespace dxf
