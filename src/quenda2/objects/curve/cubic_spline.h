#pragma once

#include <span>

// Parametric cubic splines, one coordinate at a time. Knots may repeat: the spline passes through
// such a point once.
namespace cubic_spline {

enum class Ends { kNatural, kPeriodic };

/// Gives each knot its share of the length of the chords before it, from 0 to 1.
void FillParameters(const double* x, const double* y, std::span<double> parameters);

/// Fills `bends` with a sixth of the second derivative at each knot.
void FillBends(std::span<const double> parameters, const double* values, Ends ends, double* bends);

/// The interval, between a knot and the next, that holds `t`; of two, the earlier.
int IntervalAt(std::span<const double> parameters, double t);

double Evaluate(const double* parameters, const double* values, const double* bends, int interval,
                double t);

}  // namespace cubic_spline
