#include "quenda2/objects/arc/angle_range.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "quenda2/core/geometry/geometry.h"

namespace {

// What rounding can take off a whole turn that was moved by an angle.
constexpr double kTurnRounding = 1e-12;

double Finite(double angle)
{
    return std::isfinite(angle) ? angle : 0;
}

}  // namespace

AngleRange AngleRange::Rising() const
{
    const double from = Finite(start);
    const double to = Finite(end);
    if (from <= to)
        return {from, to};
    return {from, std::max(from, Finite(to + std::ceil((from - to) / kTwoPi) * kTwoPi))};
}

AngleRange AngleRange::Normalized() const
{
    // The two ends of a whole turn would fall together, and leave nothing between them.
    if (Finite(end) - Finite(start) >= kTwoPi - kTurnRounding)
        return {};
    return {NormalizeAngle(start), NormalizeAngle(end)};
}

double AngleRange::Sweep() const
{
    const AngleRange rising = Rising();
    return rising.end - rising.start;
}

double AngleRange::BoundedStep(double step) const
{
    return std::max({step, Sweep() / kMaxChords, std::numeric_limits<double>::min()});
}

bool AngleRange::Holds(double angle) const
{
    const auto [from, to] = Normalized();
    const double at = NormalizeAngle(angle);
    return from < to ? from <= at && at <= to : at >= from || at <= to;
}

bool AngleRange::HoldsInside(double angle) const
{
    const auto [from, to] = Normalized();
    const double at = NormalizeAngle(angle);
    return from <= to ? from < at && at < to : at > from || at < to;
}
