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

/// What rounding can take off a whole turn between `from` and `to`.
double TurnRounding(double from, double to)
{
    return kTurnRounding * std::max({1.0, std::abs(from), std::abs(to)});
}

/// Whether `to` lies more than a turn beyond `from`.
bool IsBeyondATurn(double from, double to)
{
    return to - from > kTwoPi + TurnRounding(from, to);
}

/// Whether `to` lies one or more whole turns beyond `from`.
bool IsWholeTurns(double from, double to)
{
    const double turns = std::round((to - from) / kTwoPi);
    return turns >= 1 && std::abs(to - from - turns * kTwoPi) <= TurnRounding(from, to);
}

}  // namespace

AngleRange AngleRange::Rising() const
{
    const double from = Finite(start);
    const double to = Finite(end);
    if (from <= to && !IsBeyondATurn(from, to))
        return {from, to};
    if (from <= to) {
        // Ends a turn or more apart stand for the sweep between their directions.
        const auto [fromDirection, toDirection] = Normalized();
        const double sweep = toDirection - fromDirection;
        return {from, from + (sweep < 0 ? sweep + kTwoPi : sweep)};
    }
    return {from, std::max(from, Finite(to + std::ceil((from - to) / kTwoPi) * kTwoPi))};
}

AngleRange AngleRange::Normalized() const
{
    // The two ends of a whole turn would fall together, and leave nothing between them.
    if (IsWholeTurns(Finite(start), Finite(end)))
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
