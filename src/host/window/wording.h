#pragma once

#include "host/files/report.h"
#include "platform/base/string.h"

// What the file code reports in English, as the window says it.

namespace host {

class FileError;

/// The file on one line, and the reason on the next.
CString InJapanese(const FileError& failure);
/// A line for each kind. DXF keywords stay as they are.
CString InJapanese(const Tally& tally);

}  // namespace host
