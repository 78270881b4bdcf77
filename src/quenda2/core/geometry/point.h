#pragma once

#include <cmath>

#include "platform/base/types.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/export.h"

/// A point, or a displacement, in paper millimetres with y upwards.
///
/// Two points are equal when they are less than `kPointTolerance` apart. The flag plays no part in
/// that; a copy carries it along, and arithmetic keeps the left operand's.
class QUENDA2_API CDPoint {
public:
    double x = 0;
    double y = 0;
    /// A tag whose meaning is its holder's: a capture mark, an index, or an object's address.
    INT_PTR flag = 0;

    constexpr CDPoint() = default;
    constexpr CDPoint(double atX, double atY, INT_PTR tag = 0) : x(atX), y(atY), flag(tag) {}
    constexpr explicit CDPoint(const CDPoint* source) : CDPoint(*source) {}

    bool operator==(const CDPoint& other) const
    {
        const double dx = x - other.x;
        const double dy = y - other.y;
        // Most pairs are told apart without the root.
        return std::abs(dx) < kPointTolerance && std::abs(dy) < kPointTolerance &&
               std::hypot(dx, dy) < kPointTolerance;
    }

    constexpr CDPoint operator+(const CDPoint& d) const { return {x + d.x, y + d.y, flag}; }
    constexpr CDPoint operator-(const CDPoint& d) const { return {x - d.x, y - d.y, flag}; }
    constexpr CDPoint operator*(const CDPoint& f) const { return {x * f.x, y * f.y, flag}; }
    constexpr CDPoint operator/(const CDPoint& f) const { return {x / f.x, y / f.y, flag}; }
    constexpr CDPoint operator*(double f) const { return {x * f, y * f, flag}; }
    constexpr CDPoint operator/(double f) const { return {x / f, y / f, flag}; }
    constexpr CDPoint operator-() const { return {-x, -y, flag}; }
    constexpr const CDPoint& operator+=(const CDPoint& d) { return *this = *this + d; }
    constexpr const CDPoint& operator-=(const CDPoint& d) { return *this = *this - d; }

    constexpr INT_PTR GetFlag() const { return flag; }
    constexpr void SetFlag(INT_PTR tag) { flag = tag; }
    /// Keeps the flag.
    constexpr void SetXY(double newX, double newY) { *this = {newX, newY, flag}; }
    /// The caller owns the copy.
    CDPoint* Copy() const { return new CDPoint(*this); }
};

/// The origin of the paper, and the displacement that moves nothing.
inline constexpr CDPoint kOrigin;
