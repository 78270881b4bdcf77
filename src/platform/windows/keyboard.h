#pragma once

#include "platform/base/export.h"

// The virtual key of a letter or a digit is its upper-case ASCII code.
constexpr int VK_BACK = 0x08;
constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_MENU = 0x12;  ///< The Alt key.
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;

/// Negative while the key is down, as of the last input that a view received.
PLATFORM_API short GetKeyState(int key);

/// Records a key as down or up. Views do so for real input; a host without windows may itself.
PLATFORM_API void SetKeyState(int key, bool down);
