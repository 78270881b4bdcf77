#pragma once

#include "platform/base/export.h"

/// Whether windows can be seen.
PLATFORM_API bool HasDisplay();

/// Keeps the program off the display, so that one that is named but out of reach cannot stop it.
/// For batch work; call it before anything is drawn.
PLATFORM_API void ForgoDisplay();
