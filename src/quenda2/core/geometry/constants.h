#pragma once

// Stored documents hold pi to ten digits: a full circle in them ends at exactly 6.283185308. So
// these, and not the true values, are the library's angles.
constexpr double kPi = 3.141592654;
constexpr double kTwoPi = 6.283185308;
constexpr double kHalfPi = 1.570796327;
constexpr double kQuarterPi = 0.7853981635;
constexpr double kThreeHalvesPi = 4.712388981;
constexpr double kSqrt3 = 1.7320508;

constexpr double kMillimetresPerMetre = 1000;

/// Points nearer to each other than this many paper millimetres are the same point.
constexpr double kPointTolerance = 0.0001;

/// The distance of "nothing found yet", and half the size of the box that holds everything.
constexpr double kFarAway = 9e20F;

constexpr double ToRadians(double degrees)
{
    return degrees / 180 * kPi;
}

constexpr double ToDegrees(double radians)
{
    return radians / kPi * 180;
}
