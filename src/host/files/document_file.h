#pragma once

#include "host/files/report.h"
#include "platform/base/string.h"

// The host's own form of a drawing, the .qnd file. It is one archive of:
//
//   signature    the 8 bytes "QUENDA", 0x1A, 0x01
//   header       int version, int scale, double DXF unit, the paper and the real origin
//   sheet        its name, size and lower-left corner
//   line types   a count, then every field of each
//   layers       the table's own form; below version 300, then all that this form lacks
//   objects      the store's own form
//   signature    again, so that a file is known to have been read to its end

namespace host {

class DrawingDocument;

/// The stored forms that exist. A block has three digits for its version.
constexpr int kLowestStoredVersion = 100;
constexpr int kHighestStoredVersion = 999;

/// Stores the document in the form of its `Version`. Returns the objects that this form lacks.
Tally StoreDocument(DrawingDocument& document, const CString& path);

/// Loads a file into a new document, which takes its version, and reports the objects by kind. A
/// file that is not whole and sound raises.
Report LoadDocument(DrawingDocument& document, const CString& path);

}  // namespace host
