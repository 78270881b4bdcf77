#pragma once

#include "platform/base/export.h"

/// Whether windows can be seen: not so when the X server that is named is out of reach.
PLATFORM_API bool HasDisplay();

/// Keeps the program off the display. For batch work; call it before anything is drawn.
PLATFORM_API void ForgoDisplay();
