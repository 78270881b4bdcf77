#pragma once

#include "platform/base/export.h"

constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;

/// Negative while the key is down, as of the last mouse message.
PLATFORM_API short GetKeyState(int key);

/// Records a key as down or up. Views do so for real input; a host without windows may itself.
PLATFORM_API void SetKeyState(int key, bool down);
