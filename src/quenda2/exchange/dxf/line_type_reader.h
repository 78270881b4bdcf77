#pragma once

#include "platform/base/file.h"
#include "quenda2/core/tables/dxf_line_type_names.h"

namespace dxf {

/// Reads a DXF LTYPE table, from the groups of its TABLE entry, into `names`: each line type as the
/// style that the shape of its pattern comes nearest to. Dashes and gaps make it dashed, dashes and
/// one dot in each round dash-dot, dashes and more dots dash-dot-dot, dots alone dotted, and no
/// pattern solid. Leaves the keyword after the last entry in `keyword`.
QUENDA2_API void ReadLineTypes(CStdioFile* file, CString& keyword, DxfLineTypeNames& names);

}  // namespace dxf
