#pragma once

#include "host/command/arguments.h"
#include "host/command/console.h"

namespace host {

/// The command `convert`: opens all but the last of the files as a drawing, saves that as the last,
/// and says what it took and what it left. Raises `UsageError` or `FileError`.
void Convert(const Arguments& arguments, const Console& console);

}  // namespace host
