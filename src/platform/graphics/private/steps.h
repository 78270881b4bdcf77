#pragma once

#include <QPolygonF>
#include <span>

#include "platform/base/device_geometry.h"
#include "platform/base/export.h"

/// The polyline without the tiny steps that rounding to whole units makes of a finely divided
/// curve. No point that is left out lies as much as one unit from the result, and the ends of every
/// segment longer than such a step stay.
PLATFORM_API QPolygonF WithoutSteps(std::span<const CPoint> points);
