#include "quenda2/core/contour_settings.h"

#include <cmath>

#include "platform/base/numbers.h"

int CContourSettings::GetLinetype(double z) const
{
    constexpr double kIntervalsPerIndexContour = 5;
    constexpr double kTolerance = 0.001;
    // The quotient can fall a hair short of a multiple as well as past it: 0.35 / 0.07 does.
    const bool isIndex =
        std::abs(std::remainder(z / dInterval, kIntervalsPerIndexContour)) < kTolerance;
    return SaturatingSubtract(isIndex ? nIndexLineType : nLineType, 1);
}
