#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

// Each of these makes of any number one that DXF allows.

inline double PositiveOr(double value, double fallback)
{
    return std::isfinite(value) && value > 0 ? value : fallback;
}

inline double LegalWidthFactor(double factor)
{
    return std::clamp(PositiveOr(factor, 1), 0.01, 100.0);
}

/// From 0 to 360.
inline double LegalDegrees(double radians)
{
    if (!std::isfinite(radians))
        return 0;
    const double degrees = std::fmod(radians, 2 * std::numbers::pi) / std::numbers::pi * 180;
    return degrees < 0 ? degrees + 360 : degrees;
}

/// In degrees, to either side of upright.
inline double LegalSlant(double radians)
{
    return std::clamp(std::remainder(LegalDegrees(radians), 360), -85.0, 85.0);
}

/// The standard line weight nearest to `weight`, which is not negative.
inline int StandardLineWeight(int weight)
{
    constexpr int kWeights[] = {0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
    return std::ranges::min(kWeights, {}, [weight](int other) { return std::abs(weight - other); });
}
