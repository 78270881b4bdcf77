#pragma once

#include <map>

#include "platform/windows/resources.h"

/// The icons of a layer's states by their numbers, each 16 pixels square.
std::map<UINT, BitmapResource> LayerIcons();
