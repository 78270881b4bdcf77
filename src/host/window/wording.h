#pragma once

#include "host/files/report.h"
#include "platform/base/string.h"

// What the rest of the host reports in English, as the window says it.

namespace host {

class FileError;

/// The file on one line, and the reason on the next.
CString InJapanese(const FileError& failure);
/// A line for each kind. DXF keywords stay as they are.
CString InJapanese(const Tally& tally);
/// For a failure that names no file, such as a lack of memory.
CString UnfinishedOperationText();

}  // namespace host
