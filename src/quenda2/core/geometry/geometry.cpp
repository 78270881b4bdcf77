/*
 * Computes angles, distances, reflections, polygon areas and rounded values. The results depend on
 * the arguments alone, except for the DXF unit, which is one variable shared by its getter and
 * setter. The difference of two MyAtan directions can leave the range of one turn, and
 * NormalizeAngle brings it back.
 */
#include "quenda2/core/geometry/geometry.h"

namespace {

double millimetresPerDxfUnit = 1000;

/// `pointAt(i)` gives corner i.
template <class PointAt>
double SignedArea(int count, PointAt pointAt)
{
    if (count < 3)
        return 0;
    // Twice the signed area between an edge and the x axis. For (0, 0), (4, 0), (4, 3) the first
    // two edges give 0 and the closing one (3 + 0) * (4 - 0) = 12, so the area is 6.
    const auto trapezium = [](const CDPoint& a, const CDPoint& b) {
        return (a.y + b.y) * (a.x - b.x);
    };
    double sum = 0;
    for (int i = 0; i + 1 < count; ++i)
        sum += trapezium(pointAt(i), pointAt(i + 1));
    if (pointAt(0) != pointAt(count - 1))
        sum += trapezium(pointAt(count - 1), pointAt(0));
    return sum / 2;
}

}  // namespace

double MyAtan(const CDPoint* a, const CDPoint* b)
{
    return *a == *b ? 0 : std::atan2(b->y - a->y, b->x - a->x);
}

double GetSubAngle(const CDPoint* o, const CDPoint* a, const CDPoint* b)
{
    // Directions of 170 and -170 degrees to a and b give -340, which NormalizeAngle turns into 20.
    return MyAtan(o, b) - MyAtan(o, a);
}

double NormalizeAngle(double angle)
{
    if (!std::isfinite(angle))
        return 0;
    // Stepping by turns takes two full turns to one, where the remainder would give none.
    constexpr double kMostTurnsToStep = 1000;
    // Without this a huge angle would loop for very long, or for ever once a turn is too small to
    // change it.
    if (std::abs(angle) > kMostTurnsToStep * kTwoPi)
        angle = std::fmod(angle, kTwoPi);
    while (angle < 0)
        angle += kTwoPi;
    while (angle > kTwoPi)
        angle -= kTwoPi;
    return angle;
}

int NearDist(const CDPoint* p, const CDPoint* a, const CDPoint* b)
{
    double toA = 0;
    double toB = 0;
    return NearDist(p, a, b, toA, toB);
}

int NearDist(const CDPoint* p, const CDPoint* a, const CDPoint* b, double& toA, double& toB)
{
    toA = Hypot(p, a);
    toB = Hypot(p, b);
    if (toA == toB)
        return kEquallyNear;
    return toA < toB ? kFirstNearer : kSecondNearer;
}

void Rotate(CDPoint& p, double angle, const CDPoint* centre)
{
    p = Rotated(p, angle, *centre);
}

void MirrorPoint(const CVect* axis, CDPoint& p)
{
    const CDPoint pivot = axis->StartPoint;
    const double angle = axis->GetAngle();
    // Turns the axis level about its start, flips y there and turns back. With an axis through (0,
    // 0) at 45 degrees, (1, 0) ends at (0, 1).
    p = Rotated(p, -angle, pivot);
    p.y = 2 * pivot.y - p.y;
    p = Rotated(p, angle, pivot);
}

void Swap(CDPoint* a, CDPoint* b)
{
    std::swap(*a, *b);
}

void Swap(CDPoint& a, CDPoint& b)
{
    std::swap(a, b);
}

void Swap(double& a, double& b)
{
    std::swap(a, b);
}

void Swap(int& a, int& b)
{
    std::swap(a, b);
}

void Swap(long& a, long& b)
{
    std::swap(a, b);
}

double CoordArea(const CDPoint* points, int count)
{
    return SignedArea(count, [&](int i) { return points[i]; });
}

double CoordArea(const CDPoint* const* points, int count)
{
    return SignedArea(count, [&](int i) { return *points[i]; });
}

double TriangleArea(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    const CDPoint corners[] = {a, b, c};
    return CoordArea(corners, 3);
}

CDPoint GetTriangleJuushin(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    if (a == b)
        return c / 2;
    if (b == c)
        return a / 2;
    if (c == a)
        return b / 2;
    return (a + b + c) / 3;
}

double Marume45(double value, int exponent, int mode, int five)
{
    // Each falls just short of, or just past, the true step, to absorb the error of the division.
    constexpr double kBiasOfMode[] = {0.9999999, 0.5000001, 0.0000001};
    // The mode is an index into kBiasOfMode, so it is checked first.
    if (mode < kRoundUp || mode > kRoundDown)
        return 0;

    // As a double, even the lowest int can be negated without overflow.
    const double power = exponent;
    const double unit = (power > 0 ? std::pow(10, power) : std::pow(0.1, -power)) * (five ? 5 : 1);
    // For 1234 and exponent 2, 12.34 steps become 13 when rounding up and 12 to the nearest, so
    // 1300 or 1200. With five set the unit is 500, and 2.468 steps give 1500 or 1000.
    const double steps = std::trunc(std::abs(value) / unit + kBiasOfMode[mode]);
    // Gives plain 0, where copysign would make -0 of a small negative value.
    if (steps == 0)
        return 0;
    // If the product overflows or is NaN, the value comes back unrounded.
    return std::isfinite(steps * unit) ? std::copysign(steps * unit, value) : value;
}

double _dxf_mm_m()
{
    return millimetresPerDxfUnit;
}

void _set_dxf_mm_m(double millimetres)
{
    millimetresPerDxfUnit = millimetres;
}
