#pragma once

#include "platform/base/export.h"
#include "platform/base/types.h"

enum SystemColor { COLOR_BTNFACE = 15 };

/// The colour that the desktop's theme gives to a part of a window.
PLATFORM_API COLORREF GetSysColor(SystemColor part);
