/*
 * Fits circular arcs to points and radii, and finds where arcs meet segments, circles and common
 * tangents. P3toArc refits an arc after its grips move, and SetArc2PR finds a new centre by
 * crossing two circles. CrossAL and CrossAA return a count, zero or less for no crossing, and fill
 * two points; MakeCrossPointArray gathers such points in an array that the caller then owns.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/line/line.h"

namespace {

// Bisectors whose slopes differ by less are parallel.
constexpr double kSlopeTolerance = 1e-6;
// A line of a smaller slope is level.
constexpr double kLevelSlope = 1e-50;

constexpr double Square(double value)
{
    return value * value;
}

// The bisector of a chord (x, y) has the slope -x / y, so a level chord has none and is left to
// the divisor test. Slopes of opposite sign never count as parallel, however near zero.
bool HaveParallelBisectors(const CDPoint& firstChord, const CDPoint& secondChord)
{
    if (firstChord.y == 0 || secondChord.y == 0)
        return false;
    const double first = -firstChord.x / firstChord.y;
    const double second = -secondChord.x / secondChord.y;
    return std::abs(first - second) < kSlopeTolerance && first * second > 0;
}

/// The centre of the circle through three points, unless they lie on a line.
std::optional<CDPoint> Circumcentre(const CDPoint& a, const CDPoint& b, const CDPoint& c)
{
    // By determinants, which unlike slopes stay accurate for a chord that is almost level.
    const CDPoint u = a - b;
    const CDPoint v = c - b;
    const double divisor = 2 * Cross(u, v);
    if (divisor == 0 || HaveParallelBisectors(u, v))
        return std::nullopt;
    const CDPoint centre(b.x + (Dot(u, u) * v.y - Dot(v, v) * u.y) / divisor,
                         b.y + (Dot(v, v) * u.x - Dot(u, u) * v.x) / divisor);
    return IsFinite(centre) ? std::optional(centre) : std::nullopt;
}

/// For a point on the line of `segment`.
bool LiesOn(const CVect& segment, const CDPoint& p, double tolerance)
{
    const CDPoint& a = segment.StartPoint;
    const CDPoint& b = segment.EndPoint;
    // One coordinate settles it for a point on the line. On an upright segment x would not do,
    // because rounding alone could put p outside its zero width.
    const auto along = segment.GetWidth() > segment.GetHeigt() ? &CDPoint::x : &CDPoint::y;
    const auto [low, high] = std::minmax(a.*along, b.*along);
    return (low <= p.*along && p.*along <= high) || Hypot(p, a) < tolerance ||
           Hypot(p, b) < tolerance;
}

void AddCrossings(OwnedPoints& points, int count, const CDPoint& first, const CDPoint& second)
{
    if (count >= 1)
        points.Add(first);
    if (count == 2)
        points.Add(second);
}

}  // namespace

int CArc::P3toArc(const CDPoint* first, const CDPoint* middle, const CDPoint* last)
{
    // Copies, because they may be this arc's own cached points.
    const std::array<CDPoint, 3> points = {*first, *middle, *last};
    const std::optional<CDPoint> centre = Circumcentre(*first, *middle, *last);
    if (!centre)
        return 0;
    Ori.SetXY(centre->x, centre->y);
    Rad = Hypot(Ori, points[0]);

    const auto directionOf = [&](const CDPoint& p) { return std::atan2(p.y - Ori.y, p.x - Ori.x); };
    double start = directionOf(points[0]);
    double end = directionOf(points[2]);
    // A right turn at the middle point means clockwise order. The angles then change places, so
    // that the counter-clockwise range still passes the middle point; the cached points keep the
    // caller's order.
    if (Cross(points[1] - points[0], points[2] - points[1]) < 0)
        std::swap(start, end);
    SetRange({NormalizeAngle(start), NormalizeAngle(end)});

    StartPt = points[0];
    MidPt = points[1];
    EndPt = points[2];
    return 1;
}

void CArc::FitToGrips()
{
    P3toArc(&StartPt, &MidPt, &EndPt);
}

// Holds both ends: circles of the new radius round them cross at the two possible centres, and the
// one nearer the old centre wins. Ends at (-3, 0) and (3, 0) with radius 5 offer (0, 4) and (0,
// -4); with radius 2 the circles miss each other and the result is 0.
int CArc::SetArc2PR(double radius)
{
    if (Kind == kFullTurn) {
        Rad = radius;
        return 1;
    }
    Calc3Points();
    const CArc roundStart(&StartPt, radius);
    const CArc roundEnd(&EndPt, radius);
    CDPoint first;
    CDPoint second;
    if (roundStart.CrossAA(&roundEnd, first, second) <= 0)
        return 0;
    Ori = NearDist(&Ori, &first, &second) == kFirstNearer ? first : second;
    Rad = radius;
    SetRange({AngleOf(StartPt), AngleOf(EndPt)});
    Calc3Points();
    return 1;
}

// Goes half a chord both ways from the foot of the perpendicular and counts the points that
// segment and arc both hold. For radius 5 round (0, 0) and a segment from (-10, 3) to (0, 3), half
// the chord is 4, and only (-4, 3) can count.
int CArc::CrossAL(const CVect* segment, CDPoint& first, CDPoint& second, double tolerance) const
{
    CDPoint foot;
    CrossLP(&segment->StartPoint, &segment->EndPoint, &Ori, foot);
    const double toLine = Hypot(Ori, foot);
    if (!(Rad >= toLine))
        return -1;
    const double length = segment->GetLength();
    if (length == 0)
        return 0;

    const double halfChord = std::sqrt(Square(Rad) - Square(toLine));
    const CDPoint reach = (segment->EndPoint - segment->StartPoint) * (halfChord / length);
    const CDPoint before(foot.x - reach.x, foot.y - reach.y);
    const CDPoint after(foot.x + reach.x, foot.y + reach.y);
    const auto counts = [&](const CDPoint& p) {
        return LiesOn(*segment, p, tolerance) && Range().Holds(MyAtan(&Ori, &p));
    };
    const bool beforeCounts = counts(before);
    const bool afterCounts = counts(after);
    // A single crossing is thus in `first`, where AddCrossings takes it from.
    first = beforeCounts ? before : after;
    second = after;
    return int{beforeCounts} + int{afterCounts};
}

// Treats both as whole circles, whatever angles they cover. Radii of 5 round (0, 0) and (6, 0)
// give a `toChord` of 3 and half a chord of 4, hence (3, 4) and (3, -4).
int CArc::CrossAA(const CArc* other, CDPoint& first, CDPoint& second) const
{
    const CDPoint centre(Ori.x, Ori.y);
    const CDPoint apart = other->Ori - Ori;
    const bool oneAboveTheOther = std::abs(apart.x) < kPointTolerance;
    if (oneAboveTheOther && std::abs(apart.y) < kPointTolerance)
        return -1;
    const double distance = Hypot(Ori, other->Ori);
    const double bothRadii = Rad + other->Rad;
    if (bothRadii < distance)
        return -1;
    if (bothRadii == distance) {
        first = second = centre + apart * Rad / bothRadii;
        return 1;
    }

    // Measured from this centre, so that circles far from the origin lose no digits.
    const double toChord = (Square(Rad) - Square(other->Rad) + Square(distance)) / (2 * distance);
    const double halfChordSquared = Square(Rad) - Square(toChord);
    // Negative when one circle lies inside the other.
    if (!(halfChordSquared >= 0))
        return -1;
    const CDPoint chordMiddle = centre + apart * (toChord / distance);
    CDPoint reach = CDPoint(-apart.y, apart.x) * (std::sqrt(halfChordSquared) / distance);
    // The first crossing is the upper one or, of two at one height, the right one.
    if ((oneAboveTheOther ? reach.x : reach.y) < 0)
        reach = -reach;
    first = chordMiddle + reach;
    second = chordMiddle - reach;
    return 2;
}

int CArc::mKatamuki(const CArc* other, int inner, int root, double& slope) const
{
    // A line of slope m touches both circles when (apart.y - m apart.x)^2 = radiusGap^2 (1 + m^2).
    // A negative `inner` makes the gap the sum of the radii: radii 1 and 2 with centres 5 apart on
    // a level line give 16 m^2 - 9 = 0, so -0.75 or 0.75 by `root`.
    const CDPoint apart = other->Ori - Ori;
    const double radiusGap = (inner < 0 ? -Rad : Rad) - other->Rad;
    // The slope m of a common tangent solves a m^2 - b m + c = 0.
    const double a = Square(apart.x) - Square(radiusGap);
    const double b = 2 * apart.x * apart.y;
    const double c = Square(apart.y) - Square(radiusGap);
    const double discriminant = Square(b) - 4 * a * c;
    if (discriminant < 0)
        return 0;
    const double signedRoot = root <= 0 ? -std::sqrt(discriminant) : std::sqrt(discriminant);
    // Where one tangent is vertical, only the other form of the same root gives the second.
    const double found = a != 0 ? (b + signedRoot) / (2 * a) : 2 * c / (b - signedRoot);
    // With `a` at 0, one choice of root divides by zero: that is the vertical tangent, which has
    // no slope.
    if (!std::isfinite(found))
        return 0;
    slope = found;
    return 1;
}

CDPoint CArc::Setten(double slope, int side, const CArc* other) const
{
    if (std::abs(slope) < kLevelSlope)
        return {Ori.x, side <= 0 ? Ori.y - Rad : Ori.y + Rad};
    const CDPoint normal = CDPoint(-slope, 1) / std::hypot(slope, 1.0);
    const CDPoint upper = CDPoint(Ori.x, Ori.y) + normal * Rad;
    const CDPoint lower = CDPoint(Ori.x, Ori.y) - normal * Rad;
    // Zero for the true tangent, whose distance from the other centre is that circle's radius. For
    // radii 1 and 2, centres (0, 0) and (5, 0) and slope 0.75, `upper` misses by 12 and `lower`,
    // at (0.6, -0.8), by 0.
    const auto missesOtherBy = [&](const CDPoint& touch) {
        return std::abs(Square(Dot(other->Ori - touch, normal)) - Square(other->Rad));
    };
    return missesOtherBy(upper) < missesOtherBy(lower) ? upper : lower;
}

int CArc::IsStrokeCross(const CVect* segment, double tolerance) const
{
    CDPoint first;
    CDPoint second;
    return CrossAL(segment, first, second, tolerance) > 0;
}

CDPArray* CArc::MakeCrossPointArray(CStroke* other)
{
    if (!other)
        return nullptr;
    OwnedPoints crossings;
    CDPoint first;
    CDPoint second;
    if (const auto* arc = dynamic_cast<const CArc*>(other)) {
        AddCrossings(crossings, CrossAA(arc, first, second), first, second);
        return crossings.release();
    }
    // Other strokes are crossed segment by segment along their edge line; one without such a line
    // is asked instead, with the roles swapped.
    const std::unique_ptr<CLine> edge(other->GetEdgeLine());
    if (!edge)
        return other->MakeCrossPointArray(this);
    for (int i = 1; i < edge->GetSize(); ++i) {
        const CVect segment(*edge->GetPt(i - 1), *edge->GetPt(i));
        AddCrossings(crossings, CrossAL(&segment, first, second, kPointTolerance), first, second);
    }
    SortPoints(crossings.get());
    return crossings.release();
}
