/*
 * Changes an arc dimension through its grips and through rotation, mirroring and scaling. A drag
 * acts on one thing: captured measured points come first, then the radius, then the text. Edits
 * that can shift the start of a whole turn finish by putting it back in the direction of `SubS`,
 * so the measured points must be final by then. Scaling with unequal factors leaves the arc form
 * altogether and yields a path dimension.
 */
#include <cmath>
#include <utility>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/arc_dimension.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/annotations/dimensions/path_dimension.h"
#include "quenda2/core/geometry/geometry.h"

// Without an arc, null entries hold the first three places, so the measured points and the text
// keep their positions in the list.
std::vector<CDPoint*> CSizeArc::Grips()
{
    if (!SizeArc)
        return {nullptr, nullptr, nullptr, &SubS, &SubE, TextGrip()};
    return {&SizeArc->StartPt, &SizeArc->MidPt, &SizeArc->EndPt, &SubS, &SubE, TextGrip()};
}

// Also leaves its mark on the arc: for a stretch the flag of the middle is cleared and that of the
// centre set from the region. A region holding the middle is then refused unless it holds the
// centre as well.
bool CSizeArc::LineIsIn(const Region& region, int whole)
{
    const bool isIn = region.Holds(*SizeArc, whole);
    if (whole)
        return isIn;
    // A stretch takes the ends and the centre along, and never the middle.
    const bool holdsMiddle = std::exchange(SizeArc->MidPt.flag, 0) != 0;
    SizeArc->Ori.flag = region.Holds(SizeArc->Ori);
    return (isIn && !holdsMiddle) || SizeArc->Ori.flag != 0;
}

void CSizeArc::DragGrips(const CDPoint& by)
{
    if (!SizeArc)
        return;
    if (SubS.flag || SubE.flag)
        DragMeasuredPoints(by);
    else if (!DragRadius(by))
        DragText(by);
}

// The centre stays, and the dropped grip's distance from it becomes the radius: a start at 50 from
// the centre, pulled 10 outwards, gives 60. One radius can follow one grip, so the first captured
// one wins.
bool CSizeArc::DragRadius(const CDPoint& by)
{
    for (const CDPoint* grip : {&SizeArc->StartPt, &SizeArc->EndPt, &SizeArc->MidPt}) {
        if (grip->flag) {
            SetRad(Hypot(SizeArc->Ori, *grip + by), SizeArc);
            return true;
        }
    }
    return false;
}

/// The measured arc is fitted through the moved points, and the dimension arc keeps its distance.
void CSizeArc::DragMeasuredPoints(const CDPoint& by)
{
    // Signed, and taken before anything moves: 60 against 50 gives 10, and a dimension arc inside
    // the measured one gives a negative value.
    const double standOff = Hypot(SizeArc->Ori, SizeArc->StartPt) - Hypot(SizeArc->Ori, SubS);
    std::unique_ptr<CArc> arc = MeasuredArc();
    arc->StartPt = SubS;
    arc->EndPt = SubE;
    const CDPoint back = -by;
    arc->Offset(&back, 0);
    SubS = arc->StartPt;
    SubE = arc->EndPt;
    // A point dragged across the chord makes the arc run from the other one.
    if (Hypot(arc->GetStartPoint(), SubE) + kPointTolerance < Hypot(arc->GetStartPoint(), SubS))
        std::swap(SubS, SubE);
    // The fitted arc may have a new centre, so the distance is measured afresh. If the points now
    // lie at radius 40, a stand-off of 10 gives 50.
    SetRad(Hypot(arc->Ori, SubS) + standOff, arc.get());
    ReplacePart(SizeArc, std::move(arc));
    RestartWholeTurn();
}

void CSizeArc::DragText(const CDPoint& by)
{
    if (!IsTextCaptured())
        return;
    const CDPoint dropped = SizeText->Org += by;
    const CArc& arc = *SizeArc;
    TextPos = PlaceNearest(dropped, arc.StartPt, arc.MidPt, arc.EndPt);
    const double outside = Hypot(arc.Ori, dropped) - Hypot(arc.Ori, arc.StartPt);
    // The sign is the one that placing the text undoes: dropped 5 outside, the distance is 5 for
    // an upper arc and -5 for a lower one, and both come out 5 outwards.
    TextDist = IsInUpperHalf(arc.Ori, arc.GetMidPoint()) ? outside : -outside;
}

/// An arc's own edits do not keep the start of a whole turn at its extension lines.
void CSizeArc::RestartWholeTurn()
{
    constexpr double kRounding = 1e-12;
    // The comparison is negated so that angles that are not numbers also leave here.
    if (!SizeArc || !(std::abs(SizeArc->AngleE - SizeArc->AngleS - kTwoPi) < kRounding))
        return;
    SizeArc->AngleS = NormalizeAngle(MyAtan(&SizeArc->Ori, &SubS));
    SizeArc->AngleE = SizeArc->AngleS + kTwoPi;
    SizeArc->Calc3Points();
}

void CSizeArc::Rot(const CDPoint* centre, double angle)
{
    DrawnDimension::Rot(centre, angle);
    RestartWholeTurn();
}

void CSizeArc::Mirror(const CVect* axis)
{
    DrawnDimension::Mirror(axis);
    // The swap comes before the whole turn is restarted, which takes its direction from `SubS`.
    std::swap(SubS, SubE);
    if (SizeArc)
        SizeArc->Calc3Points();
    RestartWholeTurn();
}

CStroke* CSizeArc::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    // Stretched unequally, a circular arc becomes elliptical, which a `CArc` cannot hold. The
    // factors are compared with their signs, so 2 and -2 take this way too.
    if (factor.x != factor.y && SizeArc)
        return MagnifiedAsPath(factor, *base, adapt).release();
    return DrawnDimension::CopyMagnify(factor, base, adapt);
}

void CSizeArc::MagnifyOwn(const CDPoint& factor, const CDPoint& base)
{
    MagnifyPart(SizeArc, factor, base, 0);
    RestartWholeTurn();
    // Lengths stay positive under a negative factor: 3 scaled by -2 becomes 6.
    SubExt *= std::abs(factor.x);
    SubBlk *= std::abs(factor.x);
}

std::unique_ptr<CStroke> CSizeArc::MagnifiedAsPath(const CDPoint& factor, const CDPoint& base,
                                                   int adapt) const
{
    // The text is copied as it stands, so its value and place have to be brought up to date first.
    PlaceParts();
    const OwnedList chords(SizeArc->TransformIntoLines());
    // The first piece of the exploded arc supplies the path and has to be a `CLine`. The magnified
    // copy is a temporary that is freed on return.
    const std::unique_ptr<CStroke> line(
        chords->GetFirstStroke()->CopyMagnify(factor, &base, adapt));
    auto path = std::make_unique<CSizeJntLine>(static_cast<const CLine*>(line.get()));
    // The stretched path has another length, so measuring it again would replace the value carried
    // over.
    path->SetIsAuto(0);
    ReplacePart(path->SizeText, std::unique_ptr<CText>(CopyOfPart(SizeText)));
    MagnifyPart(path->SizeText, factor, base, adapt);
    path->SubS = Magnified(SubS, factor, base);
    path->SubE = Magnified(SubE, factor, base);
    path->SubExt = SubExt * std::abs(factor.x);
    path->SubBlk = SubBlk * std::abs(factor.x);
    if (adapt)
        MagnifyMarks(*path, factor.x);
    return path;
}
