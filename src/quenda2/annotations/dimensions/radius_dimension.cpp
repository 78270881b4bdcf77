/*
 * Computes, places, draws and edits a straight dimension line from SizeS to SizeE and the text
 * along it. Layout names the marks, the measured segment and the section for the text; PlaceValue
 * and DrawValue both end in PlaceValueAlong, which updates the value and then positions it from
 * TextPos and TextDist. Dragging the text only rewrites those two. LinePieces turns DirectType
 * into the stretches shown, and derived dimensions change the shape by overriding it, Layout or
 * the GetSizeExt methods.
 */
#include "quenda2/annotations/dimensions/radius_dimension.h"

#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/primitives.h"

IMPLEMENT_SERIAL(CSizeRadius, CSizeObj, 1)

CSizeRadius::CSizeRadius()
{
    IsAuto = kValueLength;
    ReplaceStartMark(defMarkCType);
}

CSizeRadius::CSizeRadius(int lineType, int layer, int scale, int group)
    : DrawnDimension(lineType, layer, scale, group)
{
    IsAuto = kValueLength;
}

CSizeRadius::CSizeRadius(const CSizeRadius* source)
    : DrawnDimension(source), SizeS(source->SizeS), SizeE(source->SizeE)
{}

std::unique_ptr<DrawnDimension> CSizeRadius::Clone() const
{
    return std::make_unique<CSizeRadius>(this);
}

void CSizeRadius::Serialize(CArchive& ar)
{
    CSizeObj::Serialize(ar);
    ar.Transfer(SizeS.x, SizeS.y, SizeE.x, SizeE.y);
}

int CSizeRadius::Correct()
{
    return SizeS != SizeE;
}

CMyObList* CSizeRadius::TransformIntoLines()
{
    return Correct() ? DrawnDimension::TransformIntoLines() : nullptr;
}

void CSizeRadius::Rot(const CDPoint* centre, double angle)
{
    DrawnDimension::Rot(centre, angle);
    SettleOnVertical();
}

void CSizeRadius::Mirror(const CVect* axis)
{
    DrawnDimension::Mirror(axis);
    SettleOnVertical();
}

/// A quarter turn misses the vertical by a rounding error, which would turn the text round.
void CSizeRadius::SettleOnVertical()
{
    // Copying x lets the exact comparison in GetSizeLineAngle succeed. A line from (10, 0) to
    // (10.0000000001, 50) ends at (10, 50) and gets exactly kHalfPi.
    if (IsAllButVertical(SizeE - SizeS))
        SizeE.x = SizeS.x;
}

void CSizeRadius::SetIsAuto(int on)
{
    // Any nonzero value means kValueLength; other kinds of value cannot be chosen through this
    // call.
    IsAuto = on ? kValueLength : kValueFixedText;
}

CString CSizeRadius::GetScaleStr() const
{
    const CVect line(SizeS, SizeE);
    // The line is measured along itself, so its projection is its full length.
    return ValueText(kValueLength, &line, &line);
}

double CSizeRadius::GetScaleReal(const CStroke* measured) const
{
    const auto* segment = dynamic_cast<const CVect*>(measured);
    return segment ? segment->GetLength() : 0;
}

double CSizeRadius::GetScaleShadow(const CStroke* measured, const CStroke* along) const
{
    const auto* segment = dynamic_cast<const CVect*>(measured);
    const auto* line = dynamic_cast<const CVect*>(along);
    // A dimension line of no length is where the feet of both measured points meet, and has no
    // direction to measure along: nothing lies along it.
    if (!segment || !line || line->StartPoint == line->EndPoint)
        return 0;
    // Projects the segment on the direction of the line: a parallel is laid through the segment's
    // start and the foot of its end is found on it. From (0, 0) to (3, 4) this gives 3 along a
    // horizontal line and 4 along a vertical one. The line's own length and position do not
    // matter.
    const CDPoint& from = segment->StartPoint;
    const CDPoint towards = from + (line->EndPoint - line->StartPoint);
    CDPoint foot;
    CrossLP(&from, &towards, &segment->EndPoint, foot);
    return Hypot(from, foot);
}

double CSizeRadius::GetSizeLineAngle(const CDPoint* from, const CDPoint* to) const
{
    // Coinciding points also land here and give kHalfPi.
    if (from->x == to->x)
        return from->y > to->y ? -kHalfPi : kHalfPi;
    return MyAtan(from, to);
}

CDPoint CSizeRadius::GetSizeExtS(const CDPoint* /*start*/, const CDPoint* /*end*/) const
{
    return SizeS;
}

CDPoint CSizeRadius::GetSizeExtE(const CDPoint* start, const CDPoint* end) const
{
    const CDPoint from = Uncaptured(end ? *end : SizeE);
    return Polar(from, Overrun(kTextPastEnd), MyAtan(start ? start : &SizeS, &from));
}

DimensionLayout CSizeRadius::Layout() const
{
    const double direction = GetSizeLineAngle(&SizeS, &SizeE);
    DimensionLayout layout;
    layout.ends = {{MarkS, SizeS, direction}, {MarkE, SizeE, direction}};
    layout.measured = layout.textSection = {SizeS, SizeE};
    return layout;
}

void CSizeRadius::PlaceValue(const DimensionLayout& layout) const
{
    const CVect& section = layout.textSection;
    PlaceValueAlong(section, layout.measured,
                    GetSizeLineAngle(&section.StartPoint, &section.EndPoint));
}

void CSizeRadius::DrawValue(CDC* dc, CWnd* view, int mode, const DimensionLayout& layout)
{
    const CDPoint* start = &layout.textSection.StartPoint;
    const CDPoint* end = &layout.textSection.EndPoint;
    DrawScaleText(dc, view, mode, start, end, &layout.measured.StartPoint,
                  &layout.measured.EndPoint, GetSizeLineAngle(start, end), &kOrigin);
}

void CSizeRadius::DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* start,
                                const CDPoint* end, const CDPoint* measuredFrom,
                                const CDPoint* measuredTo, double angle, const CDPoint* shift)
{
    PlaceValueAlong({*start, *end}, {*measuredFrom, *measuredTo}, angle);
    // A text tied to the line already follows `start` and `end`; only a free one needs the shift.
    DrawPlacedText(dc, view, mode, shift && TextPlace() == kTextFree ? *shift : kOrigin);
}

void CSizeRadius::PlaceValueAlong(const CVect& section, const CVect& measured, double angle) const
{
    if (!UpdateValue(&measured, &section))
        return;
    CDPoint onLine = section.GetMidPoint();
    switch (TextPlace()) {
        // A free text stays where it is, but a new value may have changed its extent.
        case kTextFree: SizeText->RecalcRect(); return;
        case kTextBeforeStart:
            onLine = Polar(section.StartPoint, -TextOverrun(kTextBeforeStart), angle);
            break;
        case kTextPastEnd:
            onLine = Polar(section.EndPoint, TextOverrun(kTextPastEnd), angle);
            break;
        default: SizeText->SetPosition(kAnnotationAlignment); break;
    }
    // A text that would read backwards is turned by half a turn, and TextDist changes sign to
    // match. With TextDist 2, angle 0 offsets it by (0, 2); if angle kPi reads backwards, (0, -2)
    // turned by kPi is (0, 2) again, so it stays on the same side.
    const bool forwards = ReadsForwards(angle);
    PlaceText(onLine + Rotated({0, forwards ? TextDist : -TextDist}, angle),
              forwards ? angle : angle + kPi);
}

std::vector<CVect> CSizeRadius::LinePieces(const CDPoint& start, const CDPoint& end) const
{
    switch (DirectType) {
        case kLineInside: return {CVect(start, end)};
        case kLineStubs: return {CVect(GetSizeExtE(&start, &end), end)};
        case kLineThrough: return {CVect(start, GetSizeExtE(&start, &end))};
        default: return {};
    }
}

void CSizeRadius::DrawSizeLine(CDC* dc, const CViewInfo* info, const CDPoint* start,
                               const CDPoint* end)
{
    for (const CVect& piece : LinePieces(*start, *end))
        MyLine(dc, info, &piece);
}

void CSizeRadius::DrawLine(CDC* dc, CWnd* view, int mode)
{
    // DrawSizeLine selects no pen itself, so this has to come first.
    SelectPen(dc, view, mode);
    DrawSizeLine(dc, GetViewInfo(view), &SizeS, &SizeE);
}

void CSizeRadius::ExplodeLine(OwnedList& pieces)
{
    for (const CVect& piece : LinePieces(Uncaptured(SizeS), Uncaptured(SizeE)))
        pieces.Add(LineThrough({piece.StartPoint, piece.EndPoint}, *this));
}

void CSizeRadius::AddLineTo(CVect& box)
{
    // The box spans the gap between the ends even when only stubs are shown.
    const CDPoint start = RunsPastEnds() ? GetSizeExtS() : SizeS;
    const CDPoint end = RunsPastEnds() ? GetSizeExtE() : SizeE;
    GetMinMax2(box, &start);
    GetMinMax2(box, &end);
}

void CSizeRadius::SearchLine(Search& search)
{
    if (RunsPastEnds())
        SearchSegment(search, SizeE, GetSizeExtE());
    // With stubs nothing is drawn between the ends, so a pick there must not find the line.
    if (DirectType != kLineStubs)
        SearchSegment(search, SizeS, SizeE);
}

bool CSizeRadius::LineCrosses(const CVect& segment) const
{
    if (!RunsPastEnds())
        return SegmentsCross(segment, {SizeS, SizeE});
    return std::ranges::any_of(LinePieces(SizeS, SizeE),
                               [&](const CVect& piece) { return SegmentsCross(segment, piece); });
}

void CSizeRadius::DragGrips(const CDPoint& by)
{
    if (SizeS.flag)
        SizeS += by;
    if (SizeE.flag)
        SizeE += by;
    // A captured end takes precedence: the text is placed from the ends and follows them anyway.
    if (!SizeS.flag && !SizeE.flag)
        DragText(by);
}

void CSizeRadius::DragText(const CDPoint& by)
{
    if (!IsTextCaptured())
        return;
    // The text itself is not moved here. The drop point only yields a new place and distance, from
    // which PlaceValueAlong positions it.
    const CDPoint dropped = SizeText->Org + by;
    TextPos = PlaceNearest(dropped, SizeS, Midpoint(SizeS, SizeE), SizeE);
    TextDist = TextDistanceBeside({SizeS, SizeE}, dropped);
}

double CSizeRadius::TextDistanceBeside(const CVect& section, const CDPoint& p) const
{
    const CDPoint& start = section.StartPoint;
    const CDPoint& end = section.EndPoint;
    // The reading direction is judged as in PlaceValueAlong, so that the sign of the distance
    // means the same side in both.
    return TextDistanceFrom(start, end, p, ReadsForwards(GetSizeLineAngle(&start, &end)));
}
