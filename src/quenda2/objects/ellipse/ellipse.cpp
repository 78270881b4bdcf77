/*
 * Holds the data of an ellipse or elliptic arc and answers measuring and picking questions about
 * it. Points come from the parameter through CalcEllipse, and PointToAngle leads back from a point
 * to its parameter. Extent, crossings and region tests work on chord corners from PathOf instead
 * of the exact curve. Several queries first normalise AngleS and AngleE in place, which changes
 * the stored angles but not the curve. The cached start, middle and end points follow the data
 * only when GetStart, GetMid and GetEnd run.
 */
#include "quenda2/objects/ellipse/ellipse.h"

#include <algorithm>
#include <cmath>

#include "platform/base/archive.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/arc_path.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_geometry.h"

namespace {

constexpr int kExtraChords = 3;
// In millimetres: how far past the end of a chord or a segment a crossing still counts.
constexpr double kCrossingTolerance = 1;

}  // namespace

IMPLEMENT_SERIAL(CEllipse, CStroke, 1)

int CEllipse::bAbleSnap = 1;
int CEllipse::m_bDrawSymbol = 1;
int CEllipse::nLocusPoints = 10;

CEllipse::CEllipse(const CDPoint* centre, double axisAngle, int kind, double start, double end,
                   double radA, double radB)
    : AngleO(axisAngle), RadA(radA), RadB(radB)
{
    Ori = *centre;
    Kind = kind;
    SetRange({start, end});
    // This switch is shared by all ellipses. The copying constructor leaves it alone, so temporary
    // copies such as the one in DrawMirror do not turn the centre marks back on.
    m_bDrawSymbol = 1;
    CStroke::SetProperty();
}

CEllipse::CEllipse(int lineType, int layer, int scale, int group)
    : ArcShape(lineType, layer, scale, group)
{}

CEllipse::CEllipse(const CEllipse* source)
    : AngleO(source->AngleO), RadA(source->RadA), RadB(source->RadB)
{
    Ori = source->Ori;
    Kind = source->Kind;
    SetRange(source->Range());
    CStroke::SetProperty(source);
}

void CEllipse::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    // This order is the stored format, so changing it would make existing data unreadable. The
    // cached points are not part of it.
    ar.Transfer(Kind, Ori.x, Ori.y, AngleO, AngleS, AngleE, RadA, RadB);
}

UINT CEllipse::GetStrokeType() const
{
    return kKindEllipse;
}

int CEllipse::SnapFilter() const
{
    return bAbleSnap;
}

int CEllipse::Correct()
{
    // A RadB of 0 or below, which Set3P can leave behind, is refused here before the base class is
    // asked.
    return RadA > 0 && RadB > 0 ? CStroke::Correct() : 0;
}

double CEllipse::GetLocusAngle(double radA, double radB)
{
    return ChordAngle(std::max(radA, radB), kExtraChords);
}

CDPoint CEllipse::CalcEllipse(const CDPoint* centre, double axisAngle, double angle, double radA,
                              double radB)
{
    // Scaling has to come before turning, because the semi-axes belong to the upright ellipse.
    // With radA 4, radB 2, an axis angle of 90 degrees and parameter 0, (1, 0) becomes (4, 0),
    // then (0, 4), and is then moved to the centre.
    return Rotated(UnitVector(angle) * CDPoint(radA, radB), axisAngle) + *centre;
}

CDPoint CEllipse::PointAt(double angle) const
{
    return CalcEllipse(&Ori, AngleO, angle, RadA, RadB);
}

double CEllipse::PointToAngle(const CDPoint* p) const
{
    // Avoids dividing by zero below; a flat ellipse answers with parameter 0.
    if (RadB == 0)
        return 0;
    const CDPoint upright = Rotated(*p - Ori, -AngleO);
    // Dividing by the semi-axes turns the ellipse into a unit circle, where direction and
    // parameter agree. The arctangent is measured from the second axis, hence the subtraction from
    // a quarter turn. With RadA 4 and RadB 2, the upright point (4, 2) becomes (1, 1) and gives 45
    // degrees, although its direction is about 27.
    return NormalizeAngle(kHalfPi - std::atan2(upright.x / RadA, upright.y / RadB));
}

ArcPath CEllipse::PathOf(const CDPoint& centre, double axisAngle, const AngleRange& range,
                         double radA, double radB, bool onGrid)
{
    // Drawing and GetEdgeLine both ask for the grid, so the edge line has its corners at the same
    // multiples of the step as the drawn curve. Samples counts its steps from the start of the
    // arc.
    return {centre,
            Rotated({radA, 0}, axisAngle),
            Rotated({0, radB}, axisAngle),
            range.Normalized(),
            GetLocusAngle(radA, radB),
            onGrid ? ArcPath::kMultiplesOfStep : ArcPath::kStepsFromStart};
}

std::vector<CDPoint> CEllipse::Samples() const
{
    return PathOf(Ori, AngleO, Range(), RadA, RadB, /*onGrid=*/false).Corners();
}

void CEllipse::NormalizeAngles()
{
    SetRange(Range().Normalized());
}

CDPoint CEllipse::GetStart()
{
    return StartPt = PointAt(AngleS);
}

CDPoint CEllipse::GetMid()
{
    // The end must lie above the start before the two are averaged. An arc from 270 to 90 degrees
    // becomes 270 to 450, whose middle is 360; the plain average, 180, lies on the opposite side.
    const AngleRange range = Range().Rising();
    return MidPt = PointAt((range.start + range.end) / 2);
}

CDPoint CEllipse::GetEnd()
{
    return EndPt = PointAt(AngleE);
}

void CEllipse::SortPoints(CDPArray* points)
{
    NormalizeAngles();
    SortAlongArc(points);
}

CVect CEllipse::GetMinMax()
{
    NormalizeAngles();
    return ExtentOf(Samples()).Box();
}

CDPoint CEllipse::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                CVect* segment, int& index)
{
    NormalizeAngles();
    const CDPoint nearest = ArcShape::GetOnlineNear(p, hit, distance, onSegment, segment, index);
    // Rot and direct changes to the fields leave the cached ends stale, so they are computed anew
    // unless the hit lies inside the arc.
    if (index != kInsideArc) {
        GetStart();
        GetEnd();
    }
    return nearest;
}

CDPoint CEllipse::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    const CDPoint at = *p;  // It may be one of the cached points.
    GetStart();
    GetMid();
    GetEnd();
    return ArcShape::GetOldPoint(&at, index, distance);
}

int CEllipse::CrossEL(const CVect* segment, CDPoint& /*first*/, CDPoint& /*second*/) const
{
    const std::vector<CDPoint> corners = Samples();
    int count = 0;
    // Each chord joins a corner to the one before it, so fewer than two corners give 0. The search
    // stops at the second crossing.
    for (std::size_t i = 1; i < corners.size() && count < 2; ++i) {
        CDPoint crossing;
        if (CrossLL(kCrossingTolerance, &corners[i - 1], &corners[i], &segment->StartPoint,
                    &segment->EndPoint, crossing) == kOnBoth)
            ++count;
    }
    return count;
}

int CEllipse::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    CDPoint unused;
    return CrossEL(segment, unused, unused) > 0;
}

int CEllipse::IsStrokeRgnRect(CVect* box, int /*whole*/)
{
    const CVect extent = GetMinMax();
    return box->VectRgn(&extent);
}

int CEllipse::IsStrokeRgnPoly(CLine* polygon, int /*whole*/)
{
    // A polygon can hold the curve and still cut off a corner of its box, so the chord corners are
    // tested one by one instead of the extent.
    return std::ranges::all_of(Samples(),
                               [&](const CDPoint& p) { return polygon->PolyRgn(&p) != 0; });
}

CDPArray* CEllipse::MakeCrossPointArray(CStroke* other)
{
    // The edge line is only needed for this call and is freed when it returns.
    return std::unique_ptr<CLine>(GetEdgeLine())->MakeCrossPointArray(other);
}

CVect* CEllipse::GetVect(int index, int count) const
{
    return Chord(index, count, GetLocusAngle(RadA, RadB));
}

CLine* CEllipse::GetEdgeLine()
{
    NormalizeAngles();
    auto edge = std::make_unique<CLine>();
    edge->AddPoints(PathOf(Ori, AngleO, Range(), RadA, RadB, /*onGrid=*/true).Corners());
    return edge.release();
}
