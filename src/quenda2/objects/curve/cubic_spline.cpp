#include "quenda2/objects/curve/cubic_spline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cubic_spline {
namespace {

/// Solves h[i-1] a[i-1] + 2 (h[i-1] + h[i]) a[i] + h[i] a[i+1] = r[i] at the inner knots, where
/// `widths` is h, `bends` comes as r and goes as a, and a is `atEnds` at the first and last knot.
std::vector<double> SolveInnerKnots(const std::vector<double>& widths, std::vector<double> bends,
                                    double atEnds)
{
    const std::size_t last = widths.size();
    bends[0] = bends[last] = atEnds;
    // Forward elimination leaves a[i] + upper[i] a[i+1] = bends[i].
    std::vector<double> upper(last);
    for (std::size_t i = 1; i < last; ++i) {
        const double pivot = 2 * (widths[i - 1] + widths[i]) - widths[i - 1] * upper[i - 1];
        upper[i] = widths[i] / pivot;
        bends[i] = (bends[i] - widths[i - 1] * bends[i - 1]) / pivot;
    }
    for (std::size_t i = last - 1; i >= 1; --i)
        bends[i] -= upper[i] * bends[i + 1];
    return bends;
}

/// The bends at the ends of intervals that all have a width.
std::vector<double> SolveBends(const std::vector<double>& widths, const std::vector<double>& slopes,
                               Ends ends)
{
    const std::size_t last = widths.size();
    std::vector<double> kinks(last + 1);
    if (last < 2)
        return kinks;
    for (std::size_t i = 1; i < last; ++i)
        kinks[i] = slopes[i] - slopes[i - 1];
    std::vector<double> bends = SolveInnerKnots(widths, std::move(kinks), 0);
    if (ends == Ends::kNatural)
        return bends;

    // The periodic spline is the natural one plus some multiple of the response to a bend of 1 at
    // the seam. The equation at the seam tells which.
    const std::vector<double> response = SolveInnerKnots(widths, std::vector<double>(last + 1), 1);
    const auto atSeam = [&](const std::vector<double>& a) {
        return widths.back() * a[last - 1] + 2 * (widths.back() + widths.front()) * a[0] +
               widths.front() * a[1];
    };
    const double seam = (slopes.front() - slopes.back() - atSeam(bends)) / atSeam(response);
    for (std::size_t i = 0; i <= last; ++i)
        bends[i] += seam * response[i];
    return bends;
}

}  // namespace

void FillParameters(const double* x, const double* y, std::span<double> parameters)
{
    double length = 0;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0)
            length += std::hypot(x[i] - x[i - 1], y[i] - y[i - 1]);
        parameters[i] = length;
    }
    const bool measurable = length > 0 && std::isfinite(length);
    for (double& parameter : parameters)
        parameter = measurable ? parameter / length : 0;
}

void FillBends(std::span<const double> parameters, const double* values, Ends ends, double* bends)
{
    const auto hasWidth = [&](std::size_t i) { return i > 0 && parameters[i] > parameters[i - 1]; };
    std::vector<double> widths;
    std::vector<double> slopes;
    for (std::size_t i = 1; i < parameters.size(); ++i) {
        if (hasWidth(i)) {
            widths.push_back(parameters[i] - parameters[i - 1]);
            slopes.push_back((values[i] - values[i - 1]) / widths.back());
        }
    }
    const std::vector<double> solved = SolveBends(widths, slopes, ends);
    for (std::size_t i = 0, distinct = 0; i < parameters.size(); ++i) {
        if (hasWidth(i))
            ++distinct;
        bends[i] = solved[distinct];
    }
}

int IntervalAt(std::span<const double> parameters, double t)
{
    const auto inner = parameters.subspan(1, parameters.size() - 2);
    return static_cast<int>(std::ranges::lower_bound(inner, t) - inner.begin());
}

double Evaluate(const double* parameters, const double* values, const double* bends, int interval,
                double t)
{
    const int next = interval + 1;
    const double width = parameters[next] - parameters[interval];
    if (!(width > 0))
        return values[interval];
    const double d = t - parameters[interval];
    const double slope =
        (values[next] - values[interval]) / width - (2 * bends[interval] + bends[next]) * width;
    return (((bends[next] - bends[interval]) * d / width + 3 * bends[interval]) * d + slope) * d +
           values[interval];
}

}  // namespace cubic_spline
