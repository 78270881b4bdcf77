#pragma once

#include <cmath>

#include "quenda2/core/geometry/point.h"

// Arithmetic on points as values. Angles are radians, counter-clockwise from the x axis. A result
// has the flag of the first argument.

constexpr double Dot(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.x + a.y * b.y;
}

/// Positive when `b` points to the left of `a`.
constexpr double Cross(const CDPoint& a, const CDPoint& b)
{
    return a.x * b.y - a.y * b.x;
}

constexpr CDPoint Midpoint(const CDPoint& a, const CDPoint& b)
{
    return (a + b) / 2;
}

/// Equal to the last bit, where `==` allows a tolerance.
constexpr bool ExactlyEqual(const CDPoint& a, const CDPoint& b)
{
    return a.x == b.x && a.y == b.y;
}

inline bool IsFinite(const CDPoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

inline CDPoint UnitVector(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

/// The point `distance` away from `from` in the direction `angle`.
inline CDPoint Polar(const CDPoint& from, double distance, double angle)
{
    return from + UnitVector(angle) * distance;
}

inline CDPoint Rotated(const CDPoint& p, double angle, const CDPoint& centre = kOrigin)
{
    const CDPoint d = p - centre;
    const CDPoint u = UnitVector(angle);
    return {d.x * u.x - d.y * u.y + centre.x, d.x * u.y + d.y * u.x + centre.y, p.flag};
}

/// `p` with its distance from `base` multiplied by `factor.x` in x and by `factor.y` in y.
constexpr CDPoint Magnified(const CDPoint& p, const CDPoint& factor, const CDPoint& base)
{
    return (p - base) * factor + base;
}
