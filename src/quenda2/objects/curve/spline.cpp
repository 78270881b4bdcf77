/*
 * Computes the locus of a curve and keeps it until the knots or the resolution change. UpdateLocus
 * collects the knots through KnotCount and Knot, and calls Trace only when the kept locus was made
 * from others. Trace fills the tables with MakeTable before it evaluates Spline from end to end.
 * Derived curves change the result by overriding these steps, and LocusArray merely points into
 * the points that locus_ owns.
 */
#include "quenda2/objects/curve/spline.h"

#include <algorithm>

#include "platform/base/numbers.h"
#include "quenda2/objects/curve/cubic_spline.h"
#include "quenda2/objects/curve/curve_locus.h"

namespace {

// 48 MB: at the default resolution, a spline of 2,300 control points.
constexpr int kMaxLocusPoints = 1 << 21;
// However many pieces there are, each keeps this many points.
constexpr int kFewestPointsPerPiece = 4;

// Both ends are included, so `size` must be at least 2: five points from 0 to 8 lie at 0, 2, 4, 6
// and 8.
std::vector<CDPoint> StraightLocus(const CDPoint& from, const CDPoint& to, int size)
{
    std::vector<CDPoint> locus;
    locus.reserve(size);
    for (int i = 0; i < size; ++i)
        locus.push_back(from + (to - from) * i / (size - 1));
    return locus;
}

}  // namespace

IMPLEMENT_SERIAL(CSpline, CLine, 1)

int CSpline::bAbleSnap = 1;
int CSpline::nLocusPoints = 30;

CSpline::CSpline() : locus_(std::make_unique<CurveLocus>()) {}

// Defined here because the header only declares CurveLocus, and deleting it needs the full type.
CSpline::~CSpline() = default;

UINT CSpline::GetStrokeType() const
{
    return kKindCurve;
}

int CSpline::GetSplineType() const
{
    return kOpenSpline;
}

int CSpline::IsPolygon() const
{
    return 0;
}

int CSpline::SnapFilter() const
{
    return bAbleSnap;
}

int CSpline::Correct()
{
    return GetSize() >= 2 && LocusArray;
}

int CSpline::GetLucusPoints() const
{
    // The default 30 gives 902. The product is taken in 64 bits, so that a large setting saturates
    // rather than overflows.
    return SaturateToInt(LONGLONG{nLocusPoints} * nLocusPoints + 2);
}

int CSpline::PointsPerPiece(int pieces) const
{
    // With 10,000 pieces 2,097,152 / 10,000 leaves 209 points for each; with a million the
    // quotient 2 is raised to 4.
    const int affordable = std::max(kMaxLocusPoints / std::max(pieces, 1), kFewestPointsPerPiece);
    return std::min(GetLucusPoints(), affordable);
}

int CSpline::GetLucusMax(int count) const
{
    return SaturateToInt(LONGLONG{count} * PointsPerPiece(count));
}

CDPoint* CSpline::GetNewLocation(int count) const
{
    // The qualified call sizes the array as for an open spline, even on a derived curve. The
    // caller owns the result.
    return std::make_unique<CDPoint[]>(CSpline::GetLucusMax(std::max(count, 0))).release();
}

int CSpline::CountWithoutRepeatedEnd(int count) const
{
    // Only one repeat is dropped, so A B B B counts 3. A count beyond the stored points is
    // returned as it is.
    const bool repeated =
        count >= 2 && count <= GetSize() && ExactlyEqual(*GetPt(count - 1), *GetPt(count - 2));
    return repeated ? count - 1 : count;
}

int CSpline::KnotCount() const
{
    return CountWithoutRepeatedEnd(GetSize());
}

const CDPoint& CSpline::Knot(int index, int /*count*/) const
{
    return *GetPt(index);
}

void CSpline::SetLocusArray(const CDPoint* offset, int whole)
{
    UpdateLocus(*offset, whole);
}

std::span<const CDPoint> CSpline::Locus() const
{
    // Only a missing locus is computed here; one left behind by editing is returned as it stands.
    // With fewer than two knots the span is empty.
    if (!LocusArray)
        UpdateLocus(kOrigin, 1);
    return locus_->Points();
}

std::vector<CDPoint> CSpline::KnotsMovedBy(const CDPoint& offset, int whole) const
{
    const int count = KnotCount();
    std::vector<CDPoint> knots;
    knots.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) {
        const CDPoint& point = Knot(i, count);
        // Building the point from x and y alone leaves the capture flag out of the knot.
        knots.push_back(CDPoint(point.x, point.y) + (whole || point.flag ? offset : kOrigin));
    }
    return knots;
}

std::vector<CDPoint> CSpline::TracedAnew() const
{
    const std::vector<CDPoint> knots = KnotsMovedBy(kOrigin, 1);
    return knots.size() >= 2 ? Trace(knots) : std::vector<CDPoint>();
}

void CSpline::UpdateLocus(const CDPoint& offset, int whole) const
{
    std::vector<CDPoint> knots = KnotsMovedBy(offset, whole);
    // Leaving before anything is assigned keeps the old locus and its pointer valid together.
    if (knots.size() < 2)
        return;
    if (const int resolution = GetLucusPoints(); !locus_->IsOf(knots, resolution)) {
        // Traced in a statement of its own, before the knots are moved into the new locus.
        std::vector<CDPoint> points = Trace(knots);
        *locus_ = CurveLocus(std::move(points), std::move(knots), resolution);
    }
    // A new locus has new storage, so the old pointer would dangle if it were not set again.
    LocusArray = locus_->Points().data();
}

std::vector<CDPoint> CSpline::Trace(std::span<const CDPoint> knots) const
{
    const int count = static_cast<int>(knots.size());
    const int size = GetLucusMax(count);
    const int closingKnots = IsPolygon() ? 1 : 0;
    // A closed spline with knots A B A has two points without the closing one, and becomes the
    // straight line from A to B.
    if (count - closingKnots <= 2)
        return StraightLocus(knots[0], knots[1], size);

    std::vector<double> x(count);
    std::vector<double> y(count);
    std::ranges::transform(knots, x.begin(), &CDPoint::x);
    std::ranges::transform(knots, y.begin(), &CDPoint::y);
    std::vector<double> p(count);
    std::vector<double> a(count);
    std::vector<double> b(count);
    MakeTable(x.data(), y.data(), p.data(), a.data(), b.data());

    std::vector<CDPoint> locus;
    locus.reserve(size);
    locus.push_back(knots[0]);
    // The divisor makes the last parameter exactly 1, so the locus reaches the last knot.
    for (int i = 1; i < size; ++i)
        locus.push_back(Spline(x.data(), y.data(), i / (size - 1.0), p.data(), a.data(), b.data()));
    return locus;
}

void CSpline::FillTables(const double* x, const double* y, double* p, double* a, double* b,
                         cubic_spline::Ends ends) const
{
    // The length comes from the curve, not from the caller, so each array must have room for
    // KnotCount() entries. The parameters are filled first, since both sets of bends are computed
    // from them.
    const std::span parameters(p, static_cast<std::size_t>(KnotCount()));
    cubic_spline::FillParameters(x, y, parameters);
    cubic_spline::FillBends(parameters, x, ends, a);
    cubic_spline::FillBends(parameters, y, ends, b);
}

void CSpline::MakeTable(const double* x, const double* y, double* p, double* a, double* b) const
{
    FillTables(x, y, p, a, b, cubic_spline::Ends::kNatural);
}

CDPoint CSpline::Spline(const double* x, const double* y, double t, const double* p,
                        const double* a, const double* b) const
{
    const int count = KnotCount();
    // IntervalAt leaves out the first and last parameter, and so needs at least two.
    if (count < 2)
        return count == 1 ? CDPoint(*x, *y) : kOrigin;
    t = std::min(t, 1.0);
    // With parameters 0, 0.25, 0.5 and 1, a `t` of 0.5 falls in interval 1 and 0.6 in interval 2.
    // The interval also becomes the flag of the point.
    const int interval = cubic_spline::IntervalAt({p, static_cast<std::size_t>(count)}, t);
    return {cubic_spline::Evaluate(p, x, a, interval, t),
            cubic_spline::Evaluate(p, y, b, interval, t), interval};
}
