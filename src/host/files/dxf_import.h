#pragma once

#include "host/files/import_options.h"
#include "host/files/report.h"
#include "platform/base/string.h"

namespace host {

class DrawingDocument;

/// Reads a text DXF file into a new document, and reports its entities by keyword. The sheet is
/// put round them, so their coordinates stay the file's. A file that is not whole raises.
Report ImportDxf(DrawingDocument& document, const CString& path, const ImportOptions& options,
                 const Progress& progress);

}  // namespace host
