#pragma once

#include "platform/base/export.h"
#include "platform/base/types.h"

enum SystemColor {
    COLOR_WINDOW = 5,
    COLOR_WINDOWTEXT = 8,
    COLOR_HIGHLIGHT = 13,
    COLOR_HIGHLIGHTTEXT = 14,
    COLOR_BTNFACE = 15,
    COLOR_BTNSHADOW = 16,
    COLOR_GRAYTEXT = 17,
    COLOR_BTNTEXT = 18,
    COLOR_BTNHIGHLIGHT = 20,
};

/// The colour that the desktop's theme gives to a part of a window.
PLATFORM_API COLORREF GetSysColor(SystemColor part);
