/*
 * Edits an arc in place, or builds changed copies and pieces that the caller takes over as raw
 * pointers. Centre, radius and angles are changed separately, so an operation has to adjust each
 * one it affects. The cached points are moved along, recomputed with `Calc3Points`, or left for
 * the caller to recompute.
 */
#include <cmath>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/arc_path.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "quenda2/objects/line/line.h"

namespace {

constexpr int kExtraChordsExploded = 3;

/// A negative factor is a reflection, which goes into the angles so that radii stay positive.
AngleRange ReflectedBy(AngleRange range, const CDPoint& factor)
{
    // With both factors negative, 0 to 90 degrees becomes 90 to 180 and then -180 to -90, which
    // normalises to 180 to 270: a half turn.
    if (factor.x < 0)
        range = range.Reflected(kHalfPi);
    if (factor.y < 0)
        range = range.Reflected(0);
    return range.Normalized();
}

}  // namespace

void CArc::Rot(const CDPoint* centre, double angle)
{
    const CDPoint pivot = *centre;  // It may be one of the grips.
    Rotate(Ori, angle, &pivot);
    if (Kind == kFullTurn)
        return;
    SetRange(Range().Turned(angle).Normalized());
    for (CDPoint* point : CachedPoints())
        Rotate(*point, angle, &pivot);
}

void CArc::Mirror(const CVect* axis)
{
    MirrorPoint(axis, Ori);
    if (Kind != kFullTurn)
        SetRange(Range().Reflected(axis->GetAngle()).Normalized());
}

void CArc::Stretch(double xFactor, double yFactor, int /*flag*/)
{
    // The grips are multiplied as they stand, so the arc is scaled about the origin of the
    // coordinates.
    for (CDPoint* grip : Grips())
        *grip = *grip * CDPoint(xFactor, yFactor);
    Rad *= xFactor;
}

void CArc::SetPoint(int index, const CDPoint* p)
{
    if (index == kGripCentre) {
        // `Offset` subtracts, so this difference takes the centre to `*p`.
        const CDPoint back = Ori - *p;
        Offset(&back, 1);
    } else if (index > kGripCentre) {
        if (index <= kGripEnd)
            *Grips()[index] = *p;
        FitToGrips();
    }
}

void CArc::MakePara(CStroke* source, const CDPoint* through, CObject* /*reference*/,
                    const double* distance)
{
    const auto* model = dynamic_cast<const CArc*>(source);
    if (!model || (!through && !distance))
        return;
    // Only the radius is set; the centre stays. With both arguments, the point just picks the
    // side: for a radius of 10 and a distance of 3, a point 15 from the centre gives 13, one at 4
    // gives 7.
    if (!through)
        Rad = model->Rad + *distance;
    else if (!distance)
        Rad = Hypot(model->Ori, *through);
    else
        Rad = model->Rad + std::copysign(*distance, Hypot(model->Ori, *through) - model->Rad);
    Calc3Points();
}

// `transform` moves only the grips. A transform that scales or reflects needs radius and angles
// set afterwards, as `CopyMagnify` does.
template <class Transform>
std::unique_ptr<CArc> CArc::TransformedCopy(Transform transform) const
{
    auto copy = std::make_unique<CArc>(this);
    copy->SetRange(Range().Normalized());
    for (CDPoint* grip : copy->Grips())
        *grip = transform(*grip);
    return copy;
}

CStroke* CArc::Copy(const CDPoint* displacement) const
{
    return TransformedCopy([&](const CDPoint& p) { return p - *displacement; }).release();
}

CStroke* CArc::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    const AngleRange range = ReflectedBy(Range(), factor);
    if (factor.x != factor.y) {
        const CDPoint centre = Magnified(Ori, factor, *base);
        auto ellipse =
            std::make_unique<CEllipse>(&centre, 0, kOpenArc, range.start, range.end,
                                       Rad * std::abs(factor.x), Rad * std::abs(factor.y));
        ellipse->SetProperty(this);
        return ellipse.release();
    }
    auto copy = TransformedCopy([&](const CDPoint& p) { return Magnified(p, factor, *base); });
    copy->Rad *= std::abs(factor.x);
    copy->SetRange(range);
    return copy.release();
}

std::unique_ptr<ArcShape> CArc::Piece(double start, double end) const
{
    auto piece = std::make_unique<CArc>(this);
    // A piece of a circle must stop being a full turn, or `Range()` would ignore its angles. The
    // points copied from the source are stale until `Calc3Points`.
    piece->Kind = kOpenArc;
    piece->SetRange({start, end});
    piece->Calc3Points();
    return piece;
}

CMyObList* CArc::Cut(CDPArray* points)
{
    if (points && !points->IsEmpty()) {
        // This reorders the caller's array. When no pieces come of it, the result is a list with
        // one copy, not null.
        SortPoints(points);
        if (CMyObList* pieces = PiecesBetween(*points))
            return pieces;
    }
    OwnedList uncut;
    uncut.Add(CopyOf(*this));
    return uncut.release();
}

CObject* CArc::SectionPicup(const CDPoint* /*p*/)
{
    return std::make_unique<CArc>(this).release();
}

CVect* CArc::GetVect(int index, int count) const
{
    return Chord(index, count, ToRadians(1));
}

CMyObList* CArc::TransformIntoLines()
{
    const ArcPath path =
        ArcPath::OfCircle(Ori, Rad, Range(), ChordAngle(Rad, kExtraChordsExploded));
    OwnedList lines;
    lines.Add(LineThrough(path.Corners(), *this));
    return lines.release();
}
