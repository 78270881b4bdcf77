/*
 * Derives an arc's points, box and lengths from its centre, radius and two angles. Measurements
 * take the angles from `Range()`, which replaces those of a full turn, while the cached points
 * come from the stored angles. An arc across zero has an end smaller than its start, so methods
 * that measure along it normalise the range or compare against its rising form.
 */
#include "quenda2/objects/arc/arc.h"

#include <cmath>

#include "platform/base/archive.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/line/line.h"

IMPLEMENT_SERIAL(CArc, CStroke, 1)

int CArc::bAbleSnap = 1;
int CArc::m_bDrawSymbol = 0;

CArc::CArc(const CDPoint* centre, double radius, int kind, double start, double end) : Rad(radius)
{
    Ori = *centre;
    Kind = kind;
    SetRange(kind == kFullTurn ? AngleRange{} : AngleRange{start, end});
    Calc3Points();
    CStroke::SetProperty();
}

CArc::CArc(int lineType, int layer, int scale, int group) : ArcShape(lineType, layer, scale, group)
{}

CArc::CArc(const CArc* source) : Rad(source->Rad)
{
    Ori = source->Ori;
    AngleS = source->AngleS;
    AngleE = source->AngleE;
    StartPt = source->StartPt;
    MidPt = source->MidPt;
    EndPt = source->EndPt;
    Kind = source->Kind;
    CStroke::SetProperty(source);
}

void CArc::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    ar.Transfer(Ori.x, Ori.y, Rad, AngleS, AngleE, Kind);
    Calc3Points();
}

UINT CArc::GetStrokeType() const
{
    return kKindArc;
}

int CArc::SnapFilter() const
{
    return bAbleSnap;
}

int CArc::Correct()
{
    // Negated so that a NaN radius is turned away as well.
    if (!(Rad > kPointTolerance))
        return 0;
    Calc3Points();
    if (AngleS != 0 && StartPt == MidPt)
        return 0;
    return CStroke::Correct();
}

AngleRange CArc::Range() const
{
    return Kind == kFullTurn ? AngleRange{} : ArcShape::Range();
}

double CArc::AngleOf(const CDPoint& p) const
{
    return NormalizeAngle(MyAtan(&Ori, &p));
}

CDPoint CArc::PointAt(double angle) const
{
    return Polar({Ori.x, Ori.y}, Rad, angle);
}

void CArc::Calc3Points()
{
    StartPt = GetStartPoint();
    MidPt = GetMidPoint();
    EndPt = GetEndPoint();
}

CDPoint CArc::GetMidPoint() const
{
    const double mean = (AngleS + AngleE) / 2;
    // From 350 to 10 degrees the mean is 180, on the wrong side; the half turn added gives 360,
    // the middle. Equal ends count as a whole turn and give the point opposite.
    if (AngleE <= AngleS)
        return PointAt(mean + kPi);
    const AngleRange rising = AngleRange{AngleS, AngleE}.Rising();
    return PointAt((rising.start + rising.end) / 2);
}

double CArc::GetLength() const
{
    return Rad * Range().Normalized().Sweep();
}

CVect CArc::GetMinMax()
{
    // Measuring can change the arc: negative angles are stored back as the same directions from 0
    // to `kTwoPi`.
    if (AngleS < 0 || AngleE < 0)
        SetRange(ArcShape::Range().Normalized());
    const AngleRange range = Range();
    Extent extent;
    extent.Add(PointAt(range.start));
    extent.Add(PointAt(range.end));
    // The ends alone do not bound an arc. From 45 to 135 degrees both lie about 0.71 `Rad` above
    // the centre, yet the arc reaches a full `Rad` at 90.
    const auto addExtreme = [&](double angle, const CDPoint& fromCentre) {
        if (range.Holds(angle))
            extent.Add(Ori + fromCentre);
    };
    addExtreme(0, {Rad, 0});
    addExtreme(kHalfPi, {0, Rad});
    addExtreme(kPi, {-Rad, 0});
    addExtreme(kThreeHalvesPi, {0, -Rad});
    return extent.Box();
}

CDPoint CArc::BunkatuP(double parts, const CDPoint* p) const
{
    if (!(parts > 0 && std::isfinite(parts)))
        return *p;
    const auto [start, end] = Range().Normalized();
    double angle = AngleOf(*p);
    double sweep = end - start;
    // Across zero: from 350 to 10 degrees in 4 parts, the sweep is 20 and the step 5. A point at 3
    // becomes 363, which is 2.6 steps from the start, rounds to 3 steps and lands on 365, that is
    // 5 degrees.
    if (end <= start) {
        sweep += kTwoPi;
        if (angle < end)
            angle += kTwoPi;
    }
    const double step = sweep / parts;
    return PointAt(start + step * std::trunc((angle - start) / step + 0.5));
}

int CArc::GetOnlineAtDistance(double distance, CDPoint* out) const
{
    const AngleRange range = Range();
    const double angle = range.start + distance / Rad;
    // The rising end is needed across zero: from 350 to 10 degrees it is 370, so an angle of 365
    // still counts as on the arc.
    const bool onArc = angle <= range.Rising().end;
    *out = PointAt(onArc ? angle : range.end);
    return onArc;
}

double CArc::GetLengthAtPoint(const CDPoint* p)
{
    const double start = Range().Normalized().start;
    const double angle = AngleOf(*p);
    if (angle >= start)
        return (angle - start) * Rad;
    // Rounding can put the start itself a hair before the start.
    return PointAt(angle) == PointAt(start) ? 0 : (angle + kTwoPi - start) * Rad;
}

template <class Predicate>
bool CArc::CaptureWhere(Predicate isInside)
{
    bool captured = false;
    // No early exit, since each point inside needs its own flag. Flags set earlier are kept and
    // count too.
    for (CDPoint* point : CachedPoints()) {
        if (isInside(point))
            point->flag = 1;
        captured = captured || point->flag != 0;
    }
    return captured;
}

int CArc::IsStrokeRgnRect(CVect* box, int whole)
{
    if (whole == 0 && Kind != kFullTurn)
        return CaptureWhere([&](const CDPoint* p) { return box->VectRgn(p); });
    const CVect extent = GetMinMax();
    return box->VectRgn(&extent);
}

int CArc::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    if (whole == 0 && Kind != kFullTurn)
        return CaptureWhere([&](const CDPoint* p) { return polygon->PolyRgn(p); });
    // This goes first because it closes the polygon, whose closing edge counts too.
    if (!polygon->PolyRgn(&StartPt))
        return 0;
    // With its start inside, an arc can leave the polygon only across an edge, so no other point
    // needs a test.
    for (int i = 1; i < polygon->GetSize(); ++i) {
        const CVect edge(*polygon->GetPt(i - 1), *polygon->GetPt(i));
        if (IsStrokeCross(&edge, kPointTolerance))
            return 0;
    }
    return 1;
}
