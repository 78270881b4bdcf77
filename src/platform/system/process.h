#pragma once

#include <vector>

#include "platform/base/string.h"

/// The full path of the running program, with backslashes; empty when the system will not tell.
PLATFORM_API CString GetExecutablePath();

/// The file name, without its folder, of each process's executable.
PLATFORM_API std::vector<CString> GetProcessNames();

/// The first IPv4 address of this machine's name, dotted; empty when it has none.
PLATFORM_API CString GetHostAddress();
