#include "quenda2/core/contour_settings.h"

#include <cmath>

#include "platform/base/numbers.h"

int CContourSettings::GetLinetype(double z) const
{
    constexpr double kIntervalsPerIndexContour = 5;
    constexpr double kTolerance = 0.001;
    // The quotient can fall a hair short of a multiple that it stands for: 0.35 / 0.07 does.
    constexpr double kRoundingError = 1e-9;
    const double rest = std::abs(std::fmod(z / dInterval, kIntervalsPerIndexContour));
    const bool isIndex = rest < kTolerance || rest > kIntervalsPerIndexContour - kRoundingError;
    return SaturatingSubtract(isIndex ? nIndexLineType : nLineType, 1);
}
