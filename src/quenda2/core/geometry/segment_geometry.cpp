#include <algorithm>
#include <optional>

#include "quenda2/core/geometry/geometry.h"

namespace {

/// A segment that spans less than this in x or y runs along an axis.
constexpr double kAxisTolerance = 1e-10;
constexpr double kParallelTolerance = 0.000001;

bool IsBetween(double value, double a, double b)
{
    return std::min(a, b) <= value && value <= std::max(a, b);
}

bool IsStrictlyBetween(double value, double a, double b)
{
    return std::min(a, b) < value && value < std::max(a, b);
}

bool IsWithin(double tolerance, const CDPoint& a, const CDPoint& b)
{
    return std::abs(a.x - b.x) < tolerance && Hypot(a, b) < tolerance;
}

/// Two ends, lighter than a `CVect`.
struct Segment {
    const CDPoint& from;
    const CDPoint& to;

    double Width() const { return std::abs(to.x - from.x); }
    double Height() const { return std::abs(to.y - from.y); }
    double Slope() const { return (to.y - from.y) / (to.x - from.x); }
    double Intercept() const { return from.y - Slope() * from.x; }
    CDPoint PointAtX(double x) const { return {x, Intercept() + Slope() * x}; }

    bool EndsNear(const CDPoint& p, double tolerance) const
    {
        return IsWithin(tolerance, p, from) || IsWithin(tolerance, p, to);
    }
    /// For a point of the line. It is judged along the longer side of the segment's box.
    bool Holds(const CDPoint& p, double tolerance) const
    {
        return EndsNear(p, tolerance) ||
               (Height() < Width() ? IsStrictlyBetween(p.x, from.x, to.x)
                                   : IsStrictlyBetween(p.y, from.y, to.y));
    }
};

std::optional<CDPoint> CrossingOfLines(const Segment& first, const Segment& second)
{
    const bool bothVertical =
        first.Width() < kParallelTolerance && second.Width() < kParallelTolerance;
    if (bothVertical || (first.Height() == 0 && second.Height() == 0))
        return {};
    if (first.Width() < kPointTolerance)
        return second.PointAtX(first.from.x);
    if (second.Width() < kPointTolerance)
        return first.PointAtX(second.from.x);

    const double m1 = first.Slope();
    const double m2 = second.Slope();
    if (std::abs(m1 - m2) < kParallelTolerance && m1 * m2 > 0)
        return {};
    // The flatter line gives y: a steep one would multiply the rounding of x by its slope.
    const Segment& flatter = std::abs(m1) <= std::abs(m2) ? first : second;
    return flatter.PointAtX((second.Intercept() - first.Intercept()) / (m1 - m2));
}

int Answer(CDPoint& out, const CDPoint& point, int result)
{
    out.SetXY(point.x, point.y);
    return result;
}

}  // namespace

int CrossLP(const CDPoint* a, const CDPoint* b, const CDPoint* p, CDPoint& foot)
{
    if (ExactlyEqual(*p, *a) || ExactlyEqual(*p, *b))
        return Answer(foot, *p, 1);

    const CDPoint along = *b - *a;
    if (std::abs(along.x) < kAxisTolerance)
        return Answer(foot, {a->x, p->y}, IsBetween(p->y, a->y, b->y));
    if (std::abs(along.y) < kAxisTolerance)
        return Answer(foot, {p->x, a->y}, IsBetween(p->x, a->x, b->x));

    const double t = Dot(*p - *a, along) / Dot(along, along);
    return Answer(foot, *a + along * t, IsBetween(t, 0, 1));
}

double GetDistLP(const CDPoint* a, const CDPoint* b, const CDPoint* p)
{
    CDPoint foot;
    CrossLP(a, b, p, foot);
    return Hypot(*p, foot);
}

int CrossLL(double tolerance, const CDPoint* p1, const CDPoint* p2, const CDPoint* p3,
            const CDPoint* p4, CDPoint& out)
{
    for (const CDPoint* end : {p1, p2}) {
        if (*end == *p3 || *end == *p4)
            return Answer(out, *end, tolerance == 0 ? kOnNeither : kOnBoth);
    }

    const Segment first{*p1, *p2};
    const Segment second{*p3, *p4};
    const std::optional<CDPoint> crossing = CrossingOfLines(first, second);
    if (!crossing || !IsFinite(*crossing))
        return kParallel;
    return Answer(out, *crossing,
                  (first.Holds(*crossing, tolerance) ? kOnFirst : kOnNeither) |
                      (second.Holds(*crossing, tolerance) ? kOnSecond : kOnNeither));
}

int CrossLL(double tolerance, const CVect* first, const CVect* second, CDPoint& out)
{
    return CrossLL(tolerance, &first->StartPoint, &first->EndPoint, &second->StartPoint,
                   &second->EndPoint, out);
}

int IsPointInVect(double tolerance, const CVect* segment, const CDPoint* p)
{
    const Segment s{segment->StartPoint, segment->EndPoint};
    return s.EndsNear(*p, tolerance) || IsStrictlyBetween(p->x, s.from.x, s.to.x) ||
           IsStrictlyBetween(p->y, s.from.y, s.to.y);
}

int OnLineP(const CVect* segment, double distance, CDPoint& out)
{
    const double length = segment->GetLength();
    const CDPoint unit = length > 0 ? (segment->EndPoint - segment->StartPoint) / length : kOrigin;
    return Answer(out, segment->StartPoint + unit * distance, IsBetween(distance, 0, length));
}

int BunkatuGrv(const CVect* segment, double parts, const CDPoint* p, CDPoint& out)
{
    const double length = segment->GetLength();
    const double step = length / parts;
    const double distance = std::trunc(Hypot(segment->StartPoint, *p) / step + 0.5) * step;
    if (length < kPointTolerance || parts < 1 || !std::isfinite(distance))
        return 0;
    OnLineP(segment, distance, out);
    return 1;
}
