#pragma once

#include "host/command/arguments.h"
#include "host/command/console.h"

namespace host {

/// `quenda-host view`: returns when the user has closed the window. Raises `UsageError`, or
/// another `std::exception` when there is no display or the input cannot be opened.
void View(const Arguments& arguments, const Console& console);

}  // namespace host
