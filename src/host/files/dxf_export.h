#pragma once

#include "host/files/report.h"
#include "platform/base/string.h"

namespace host {

class DrawingDocument;

/// Writes all of the drawing as DXF, in its real coordinates and its DXF unit. Returns what DXF
/// could not take.
Tally ExportDxf(DrawingDocument& document, const CString& path, const Progress& progress);

}  // namespace host
