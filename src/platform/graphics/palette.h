#pragma once

#include <vector>

#include "platform/base/types.h"

/// The colours that a picture asks of a device.
using CPalette = std::vector<COLORREF>;
