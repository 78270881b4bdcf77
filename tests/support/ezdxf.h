#pragma once

#include <string>
#include <string_view>

#include "platform/base/string.h"

class OdDbDatabase;

/// Has ezdxf, the independent judge, read and audit the DXF file at `path`, and then run the Python
/// `script` with the drawing in `doc` and its model space in `msp`. Returns what the script prints,
/// in UTF-8. The test fails when the audit finds anything to report or repair, or the script
/// raises.
std::string RunEzdxf(const CString& path, std::string_view script = {});

/// The same for the file that `database` saves.
std::string RunEzdxf(const OdDbDatabase* database, std::string_view script = {});
