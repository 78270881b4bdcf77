#pragma once

#include "platform/base/string.h"

/// The full path of the process's main program, of any length. Empty when the system does not tell.
PLATFORM_API CString ExecutablePath();
