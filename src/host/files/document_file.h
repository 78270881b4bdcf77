#pragma once

#include "host/files/report.h"
#include "platform/base/string.h"

// The host's own form of a drawing, the .qnd file. docs/file-format.md has its bytes.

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
