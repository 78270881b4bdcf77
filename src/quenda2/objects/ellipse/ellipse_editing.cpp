#include <cmath>
#include <utility>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/ellipse/ellipse.h"

namespace {

/// The quarter between the end of a level semi-axis and the end of a vertical one.
AngleRange QuarterBetween(const CDPoint& levelEnd, const CDPoint& verticalEnd)
{
    const bool right = levelEnd.x >= verticalEnd.x;
    if (verticalEnd.y > levelEnd.y)
        return right ? AngleRange{0, kHalfPi} : AngleRange{kHalfPi, kPi};
    return right ? AngleRange{kThreeHalvesPi, kTwoPi} : AngleRange{kPi, kThreeHalvesPi};
}

/// The image of an ellipse under a factor in x and one in y.
struct MagnifiedEllipse {
    /// The direction of its first semi-axis, and the two semi-axes.
    double angle;
    double radA;
    double radB;
    /// The parameter, on the ellipse that was magnified, of the point that became the end of the
    /// first semi-axis.
    double shift;

    /// The images p and q of two semi-axes at right angles are conjugate semi-diameters of the
    /// image, and its own semi-axes only when they are at right angles again. The image point
    /// p cos t + q sin t lies farthest from and nearest to the centre where
    /// tan 2t = 2 p.q / (p.p - q.q). Of those four parameters the one nearest 0 is taken, so that
    /// axes along x and y, or equal factors, keep the first axis where it was.
    static MagnifiedEllipse Of(double axisAngle, double radA, double radB, const CDPoint& factor)
    {
        const CDPoint along = UnitVector(axisAngle);
        const CDPoint p = along * radA * factor;
        const CDPoint q = CDPoint(-along.y, along.x) * radB * factor;
        double shift = std::atan2(2 * Dot(p, q), Dot(p, p) - Dot(q, q)) / 2;
        if (shift > kQuarterPi)
            shift -= kHalfPi;
        else if (shift < -kQuarterPi)
            shift += kHalfPi;
        const CDPoint a = p * std::cos(shift) + q * std::sin(shift);
        const CDPoint b = q * std::cos(shift) - p * std::sin(shift);
        return {std::atan2(a.y, a.x), std::hypot(a.x, a.y), std::hypot(b.x, b.y), shift};
    }
};

}  // namespace

void CEllipse::SetAngleO(const CDPoint* p)
{
    AngleO = NormalizeAngle(MyAtan(&Ori, p));
}

void CEllipse::SetStart(double angle)
{
    AngleS = NormalizeAngle(angle);
    GetStart();
}

void CEllipse::SetEnd(double angle)
{
    AngleE = NormalizeAngle(angle);
    GetEnd();
}

void CEllipse::SetQuarterEllipse(const CDPoint* levelEnd, const CDPoint* verticalEnd)
{
    SetOri(verticalEnd->x, levelEnd->y);
    AngleO = 0;
    RadA = Hypot(&Ori, levelEnd);
    RadB = Hypot(&Ori, verticalEnd);
    SetRange(QuarterBetween(*levelEnd, *verticalEnd));
    GetStart();
    GetEnd();
}

int CEllipse::Set3P(const CDPoint* centre, const CDPoint* axisEnd, const CDPoint* onCurve)
{
    AngleO = MyAtan(centre, axisEnd);
    RadA = Hypot(centre, axisEnd);
    Ori = *centre;
    const CDPoint upright = Rotated(*onCurve - Ori, -AngleO);
    const double room = RadA * RadA - upright.x * upright.x;
    RadB = room > 0 ? upright.y * RadA / std::sqrt(room) : 0;
    return room > 0;
}

int CEllipse::P4toArc(const CDPoint* /*centre*/, const CDPoint* first, const CDPoint* middle,
                      const CDPoint* last)
{
    const bool level = first->y == middle->y && middle->y == last->y;
    const bool vertical = first->x == middle->x && middle->x == last->x;
    return !level && !vertical;
}

void CEllipse::Rot(const CDPoint* centre, double angle)
{
    Ori = Rotated(Ori, angle, *centre);
    AngleO += angle;
}

void CEllipse::Mirror(const CVect* axis)
{
    MirrorPoint(axis, Ori);
    AngleO = 2 * axis->GetAngle() - AngleO;
    if (Kind == kFullTurn)
        return;
    const AngleRange range = Range().Reflected(0).Normalized();
    SetStart(range.start);
    SetEnd(range.end);
}

void CEllipse::SetPoint(int index, const CDPoint* p)
{
    if (index >= kGripCentre && index <= kGripEnd)
        *Grips()[index] = *p;
}

void CEllipse::MakePara(CStroke* source, const CDPoint* through, CObject* /*reference*/,
                        const double* distance)
{
    const auto* model = dynamic_cast<const CEllipse*>(source);
    if (!model || (!through && !distance))
        return;
    double growth = distance ? *distance
                             : Hypot(model->Ori, *through) -
                                   Hypot(model->Ori, model->PointAt(PointToAngle(through)));
    if (!(model->RadA + growth > 0 && model->RadB + growth > 0))
        growth = 0;
    RadA = model->RadA + growth;
    RadB = model->RadB + growth;
}

CStroke* CEllipse::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CEllipse>(this);
    copy->Ori -= *displacement;
    return copy.release();
}

CStroke* CEllipse::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    auto copy = std::make_unique<CEllipse>(this);
    copy->Ori = Magnified(Ori, factor, *base);
    copy->StartPt = Magnified(StartPt, factor, *base);
    copy->MidPt = Magnified(MidPt, factor, *base);
    copy->EndPt = Magnified(EndPt, factor, *base);

    const auto image = MagnifiedEllipse::Of(AngleO, RadA, RadB, factor);
    copy->AngleO = NormalizeAngle(image.angle);
    copy->RadA = image.radA;
    copy->RadB = image.radB;
    if (Kind == kFullTurn)
        return copy.release();
    // The parameters count from the new first axis. A factor that turns the picture over runs the
    // curve the other way round, so they also reflect, as directions do, and the cached ends change
    // places.
    if (factor.x * factor.y < 0) {
        copy->SetRange(Range().Reflected(image.shift / 2).Normalized());
        std::swap(copy->StartPt, copy->EndPt);
    } else if (image.shift != 0) {
        copy->SetRange(Range().Turned(-image.shift).Normalized());
    }
    return copy.release();
}

std::unique_ptr<ArcShape> CEllipse::Piece(double start, double end) const
{
    auto piece = std::make_unique<CEllipse>(this);
    piece->Kind = kOpenArc;
    piece->SetStart(start);
    piece->SetEnd(end);
    return piece;
}

CMyObList* CEllipse::Cut(CDPArray* points)
{
    if (!points || points->IsEmpty())
        return nullptr;
    SortPoints(points);
    return PiecesBetween(*points);
}

CObject* CEllipse::SectionPicup(const CDPoint* /*p*/)
{
    return std::make_unique<CEllipse>(this).release();
}
