/*
 * Shows the length of an arc on a concentric dimension arc and answers for that arc when it is
 * drawn, boxed, searched, crossed or exploded. The value joins two sources: the sweep comes from
 * the dimension arc, the radius from a temporary copy resized to pass at the distance of `SubS`.
 * The style is turned into angle ranges, which drawing and the crossing test go through one by
 * one, while the box and the search use one continuous arc. Cached points must follow each change
 * of angle or radius, because sweep, layout and text placement read them.
 */
#include "quenda2/annotations/dimensions/arc_dimension.h"

#include <algorithm>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/arc/arc_primitives.h"

IMPLEMENT_SERIAL(CSizeArc, CSizeObj, 1)

namespace {

/// An arc on the circle of `model`.
std::unique_ptr<CArc> ArcOver(const CArc& model, const AngleRange& range)
{
    // The copy keeps centre and radius. Its cached points still belong to the old angles until
    // `Calc3Points` has run.
    auto arc = std::make_unique<CArc>(&model);
    const AngleRange normalized = range.Normalized();
    arc->AngleS = normalized.start;
    arc->AngleE = normalized.end;
    arc->Calc3Points();
    return arc;
}

// The angle that a length along the arc takes up: 10 at radius 50 is 0.2 radians. An arc without a
// radius gives 0 instead of a division by zero.
double AngleOfLength(double length, const CArc& arc)
{
    return arc.Rad != 0 ? length / arc.Rad : 0;
}

}  // namespace

// The cast picks the overload; a bare `nullptr` would fit the copying constructor just as well.
CSizeArc::CSizeArc() : CSizeArc(static_cast<const CArc*>(nullptr)) {}

CSizeArc::CSizeArc(const CArc* arc)
{
    TakeArc(arc);
    SizeArc->Ori.flag = 0;
    SizeArc->Calc3Points();
    // The measured points start on the ends of the dimension arc, so they can be read only after
    // `Calc3Points`.
    SubS = SizeArc->StartPt;
    SubE = SizeArc->EndPt;
}

CSizeArc::CSizeArc(int lineType, int layer, int scale, int group)
    : DrawnDimension(lineType, layer, scale, group)
{
    TakeArc(nullptr);
}

CSizeArc::CSizeArc(const CSizeArc* source)
    : DrawnDimension(source), SubS(source->SubS), SubE(source->SubE)
{
    if (source->SizeArc)
        TakeArc(source->SizeArc);
}

CSizeArc::~CSizeArc()
{
    delete SizeArc;
}

std::unique_ptr<DrawnDimension> CSizeArc::Clone() const
{
    return std::make_unique<CSizeArc>(this);
}

// The kind is set after copying, so a source of another kind still gives an open arc.
void CSizeArc::TakeArc(const CArc* arc)
{
    ReplacePart(SizeArc, arc ? std::make_unique<CArc>(arc) : std::make_unique<CArc>());
    SizeArc->Kind = kOpenArc;
}

void CSizeArc::Serialize(CArchive& ar)
{
    CSizeObj::Serialize(ar);
    // The arc reads or writes itself, so one has to exist before the call. The order of the three
    // steps is the stored format.
    if (!SizeArc)
        TakeArc(nullptr);
    SizeArc->Serialize(ar);
    ar.Transfer(bSubS, bSubE, SubS.x, SubS.y, SubE.x, SubE.y);
}

// Works on the arc passed in, which may be a temporary copy; the dimension itself is not changed.
void CSizeArc::SetRad(double radius, CArc* arc) const
{
    if (arc) {
        arc->SetRad(radius);
        arc->Calc3Points();
    }
}

void CSizeArc::SetIsAuto(int on)
{
    IsAuto = on ? kValueProjectedLength : kValueFixedText;
}

CString CSizeArc::GetScaleStr() const
{
    // Names the kind of value itself, so the result is the measured one even while `IsAuto` holds
    // a fixed text.
    return ValueText(kValueProjectedLength, MeasuredArc().get(), SizeArc);
}

// Resizes a copy, so the dimension arc keeps its own radius. The distance of `SubS` alone decides;
// `SubE` is not consulted.
std::unique_ptr<CArc> CSizeArc::MeasuredArc() const
{
    std::unique_ptr<CArc> arc(CopyOfPart(SizeArc));
    if (arc)
        SetRad(Hypot(arc->Ori, SubS), arc.get());
    return arc;
}

// Works from the cached ends, apart from a whole turn, where they coincide while the middle lies
// elsewhere; there the stored angles decide, capped at one turn. If all three points coincide, the
// result is 0.
double CSizeArc::GetScaleAngle(const CStroke* arc) const
{
    const auto* swept = dynamic_cast<const CArc*>(arc);
    if (!swept)
        return 0;
    // Ends that fall together cannot tell a whole turn from none.
    const double sweep = AngleRange{swept->AngleS, swept->AngleE}.Sweep();
    if (swept->StartPt == swept->EndPt && swept->StartPt != swept->MidPt)
        return std::min(sweep, kTwoPi);
    const double start = NormalizeAngle(MyAtan(&swept->Ori, &swept->StartPt));
    const double end = NormalizeAngle(MyAtan(&swept->Ori, &swept->EndPt));
    // An arc across the zero direction has the larger angle first: from 350 to 10 degrees gives
    // 360 - 350 + 10 = 20.
    return start > end ? kTwoPi - start + end : end - start;
}

// With a dimension arc of radius 60 over a quarter turn and measured points at radius 50, the
// length is 1.5708 * 50 = 78.54, not 94.25.
double CSizeArc::GetScaleShadow(const CStroke* measured, const CStroke* along) const
{
    const auto* arc = dynamic_cast<const CArc*>(measured);
    return arc ? GetScaleAngle(along) * arc->Rad : 0;
}

// Goes back from the start, against the counter-clockwise run. The angle is not normalized: a
// start at 0.1 with an overrun of 10 at radius 50 gives -0.1.
double CSizeArc::GetSizeExtS(const CArc* arc) const
{
    arc = arc ? arc : SizeArc;
    return arc ? arc->AngleS - AngleOfLength(Overrun(kTextBeforeStart), *arc) : 0;
}

double CSizeArc::GetSizeExtE(const CArc* arc) const
{
    arc = arc ? arc : SizeArc;
    return arc ? arc->AngleE + AngleOfLength(Overrun(kTextPastEnd), *arc) : 0;
}

// The end is lifted by the same amount as `Rising` lifts it, so that the width can be compared
// with a turn. An arc from 350 to 10 degrees with 5 on each side is taken as 345 to 375, which is
// 30 wide.
AngleRange CSizeArc::ExtendedRange(const CArc& arc) const
{
    // Extensions that pass each other close the circle; they do not leave just their overlap.
    const double wrap = AngleRange{arc.AngleS, arc.AngleE}.Rising().end - arc.AngleE;
    const AngleRange extended{GetSizeExtS(&arc), GetSizeExtE(&arc) + wrap};
    return extended.end - extended.start >= kTwoPi ? AngleRange{} : extended.Normalized();
}

// Stubs are two separate ranges and may be empty, with equal angles. Callers have to skip those.
std::vector<AngleRange> CSizeArc::DrawnRanges(const CArc& arc) const
{
    switch (DirectType) {
        case kLineInside: return {{arc.AngleS, arc.AngleE}};
        case kLineStubs:
            return {AngleRange{GetSizeExtS(&arc), arc.AngleS}.Normalized(),
                    AngleRange{arc.AngleE, GetSizeExtE(&arc)}.Normalized()};
        default: return {ExtendedRange(arc)};
    }
}

bool CSizeArc::IsInUpperHalf(const CDPoint& centre, const CDPoint& p) const
{
    // A level direction is exactly 0 or `kPi`, so a point level with the centre counts as upper on
    // the left and as lower on the right.
    return GetSizeAtan(&centre, &p) > 0;
}

void CSizeArc::WhichTypeUorD(CMarkPoint* mark, const CDPoint* middle, const CDPoint* centre,
                             double /*unused*/) const
{
    if (mark)
        mark->SetSide(IsInUpperHalf(*centre, *middle) == OpensBackwards(mark));
}

DimensionLayout CSizeArc::Layout() const
{
    DimensionLayout layout;
    if (!SizeArc)
        return layout;
    const CDPoint& start = SizeArc->StartPt;
    const CDPoint& end = SizeArc->EndPt;
    layout.centre = SizeArc->Ori;
    layout.middle = SizeArc->MidPt;
    // A quarter turn on from the radius gives the counter-clockwise tangent: an end at angle 0
    // gets a mark directed at `kHalfPi`.
    layout.ends = {{MarkS, start, MyAtan(&layout.centre, &start) + kHalfPi},
                   {MarkE, end, MyAtan(&layout.centre, &end) + kHalfPi}};
    layout.extensionLines = {{start, SubS, bSubS != 0, true}, {end, SubE, bSubE != 0, true}};
    return layout;
}

void CSizeArc::PlaceValue(const DimensionLayout& /*layout*/) const
{
    PlaceValueAlong(SizeArc, MeasuredArc().get());
}

void CSizeArc::DrawValue(CDC* dc, CWnd* view, int mode, const DimensionLayout& /*layout*/)
{
    DrawScaleText(dc, view, mode, SizeArc, MeasuredArc().get());
}

void CSizeArc::DrawScaleText(CDC* dc, CWnd* view, int mode, const CArc* arc,
                             const CArc* measured) const
{
    PlaceValueAlong(arc, measured);
    if (arc)
        DrawPlacedText(dc, view, mode, kOrigin);
}

void CSizeArc::PlaceValueAlong(const CArc* arc, const CArc* measured) const
{
    if (!arc || !UpdateValue(measured, arc))
        return;
    // Free text keeps its origin, but a new value can change its extent.
    if (TextPos == kTextFree) {
        SizeText->RecalcRect();
        return;
    }
    CDPoint onArc = arc->GetMidPoint();
    // The middle decides for the whole arc, so this is settled before `onArc` moves to an end.
    // Text beside an end then keeps the side and reading direction it would have in the middle.
    const bool isUpper = IsInUpperHalf(arc->Ori, onArc);
    // From that point of the arc: clockwise along its tangent, and outwards.
    CDPoint offset(0, isUpper ? TextDist : -TextDist);
    // Clockwise is backwards on this arc, so a positive x leads away before the start and a
    // negative one past the end.
    if (TextPos == kTextBeforeStart) {
        onArc = arc->GetStartPoint();
        offset.x = TextOverrun(kTextBeforeStart);
    } else if (TextPos == kTextPastEnd) {
        onArc = arc->GetEndPoint();
        offset.x = -TextOverrun(kTextPastEnd);
    }
    // At the top of the arc the radius points at `kHalfPi`, so the text lies level at 0. At the
    // bottom the tangent is half a turn off, and adding `kPi` brings the text upright again.
    const double clockwise = GetSizeAtan(&arc->Ori, &onArc) - kHalfPi;
    PlaceText(onArc + Rotated(offset, clockwise), isUpper ? clockwise : clockwise + kPi);
}

void CSizeArc::DrawSizeArc(CDC* dc, const CViewInfo* info, const CArc* arc) const
{
    if (!arc)
        return;
    for (const AngleRange& range : DrawnRanges(*arc)) {
        // Without an extension there is no stub, though equal angles would draw a whole turn.
        if (range.start != range.end)
            MyArc(dc, info, &arc->Ori, arc->Rad, range.start, range.end);
    }
}

void CSizeArc::DrawLine(CDC* dc, CWnd* view, int mode)
{
    SelectPen(dc, view, mode);
    // A hollow brush keeps the inside of a closed figure, such as a whole turn, unpainted.
    const ScopedSelection hollow(dc, NULL_BRUSH);
    DrawSizeArc(dc, GetViewInfo(view), SizeArc);
}

// Takes in the box of the whole arc, since its bulge can reach beyond both ends. With stubs the
// undrawn part between them counts too.
void CSizeArc::AddLineTo(CVect& box)
{
    if (!SizeArc)
        return;
    const AngleRange own = {SizeArc->AngleS, SizeArc->AngleE};
    const CVect arcBox =
        ArcOver(*SizeArc, RunsPastEnds() ? ExtendedRange(*SizeArc) : own)->GetMinMax();
    GetMinMax2(box, &arcBox.StartPoint);
    GetMinMax2(box, &arcBox.EndPoint);
}

void CSizeArc::SearchLine(Search& search)
{
    if (SizeArc && RunsPastEnds())
        SearchPart(search, *ArcOver(*SizeArc, ExtendedRange(*SizeArc)));
    else if (SizeArc)
        SearchPart(search, *SizeArc);
}

// Tests what is drawn: a segment that passes through the gap between two stubs does not cross the
// line.
bool CSizeArc::LineCrosses(const CVect& segment) const
{
    if (!SizeArc || !RunsPastEnds())
        return SizeArc && SizeArc->IsStrokeCross(&segment, kPointTolerance);
    return std::ranges::any_of(DrawnRanges(*SizeArc), [&](const AngleRange& range) {
        return range.start != range.end &&
               ArcOver(*SizeArc, range)->IsStrokeCross(&segment, kPointTolerance);
    });
}

void CSizeArc::ExplodeLine(OwnedList& pieces)
{
    // The pieces come from the arc itself, not from the drawn ranges, and take the properties of
    // the dimension before the caller's list gets them.
    OwnedList chords(SizeArc ? SizeArc->TransformIntoLines() : nullptr);
    for (CStroke* piece : chords)
        piece->SetProperty(this);
    pieces.Append(std::move(chords));
}
