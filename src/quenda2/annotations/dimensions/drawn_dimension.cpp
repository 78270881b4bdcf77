/*
 * Draws, edits, copies and explodes a dimension in steps that each kind fills in. Refresh brings
 * dependent fields up to date, Layout then says where the parts go, and the text and marks are
 * placed from that, so the order matters. Paint places the parts while it draws them; exploding
 * and magnifying place them through Arrange. Previews and copies edit a clone and leave the
 * dimension alone, whereas Offset, Rot and Mirror change it in place.
 */
#include "quenda2/annotations/dimensions/drawn_dimension.h"

#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension_layout.h"
#include "quenda2/core/geometry/geometry.h"

// This can be const because it moves only the text and mark objects that the dimension points to.
// It leaves out Refresh, which is not const; Arrange does both.
DimensionLayout DrawnDimension::PlaceParts() const
{
    DimensionLayout layout = Layout();
    PlaceValue(layout);
    for (const DimensionLayout::End& end : layout.ends)
        PlaceMark(end.mark, end.at, &layout.middle, &layout.centre, end.direction);
    return layout;
}

DimensionLayout DrawnDimension::Arrange()
{
    Refresh();
    return PlaceParts();
}

double DrawnDimension::MarkLengthAt(DimensionTextPlace place) const
{
    const CMarkPoint* mark = place == kTextBeforeStart ? MarkS : MarkE;
    return mark ? mark->MarkLength : 0;
}

double DrawnDimension::Overrun(DimensionTextPlace place) const
{
    if (TextPos != place || !SizeText)
        return SizeExt;
    // With SizeExt 10, a text 14 wide and a mark 3 long, the line runs on 17 on the side of the
    // text and 10 on the other.
    return std::max(SizeExt, SizeText->GetWidth() + MarkLengthAt(place));
}

double DrawnDimension::TextOverrun(DimensionTextPlace place) const
{
    // SizeText must not be null here. A text 14 wide past a mark 3 long has its middle at 14 / 2 +
    // 3 = 10, so it covers 3 to 17 and ends where Overrun lets the line end.
    return SizeText->GetWidth() / 2 + MarkLengthAt(place);
}

DimensionTextPlace DrawnDimension::PlaceNearest(const CDPoint& p, const CDPoint& start,
                                                const CDPoint& middle, const CDPoint& end)
{
    const double toStart = Hypot(p, start);
    const double toEnd = Hypot(p, end);
    // A tie goes to the middle. On a line from 0 to 10, a text dropped at 2 is nearer to the start
    // (2 against 3) and goes before it, while at 2.5 it stays between.
    if (!(Hypot(p, middle) > std::min(toStart, toEnd)))
        return kTextBetween;
    return toStart < toEnd ? kTextBeforeStart : kTextPastEnd;
}

bool DrawnDimension::UpdateValue(const CStroke* measured, const CStroke* along) const
{
    if (!SizeText || IsAuto == kValueNone)
        return false;
    if (IsAuto != kValueFixedText)
        SizeText->SetString(GetScaleStr(measured, along));
    return true;
}

void DrawnDimension::PlaceText(const CDPoint& origin, double angle) const
{
    SizeText->Org.SetXY(origin.x, origin.y);
    SizeText->SetAngle(angle);
}

void DrawnDimension::DrawPlacedText(CDC* dc, CWnd* view, int mode, const CDPoint& offset) const
{
    if (CText* text = ShownText())
        text->Draw(dc, view, mode, &offset, 1);
}

void DrawnDimension::Paint(CDC* dc, CWnd* view, int mode)
{
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    if (!dc || !info)
        return;
    Refresh();
    const DimensionLayout layout = Layout();
    DrawValue(dc, view, mode, layout);
    DrawLine(dc, view, mode);
    // DrawValue and DrawLine belong to the kinds and may leave another pen selected.
    SelectPen(dc, view, mode);
    for (const DimensionLayout::ExtensionLine& line : layout.extensionLines)
        DrawSubLine(dc, info, line.isDrawn, &line.onLine, &line.measured);
    for (const DimensionLayout::End& end : layout.ends)
        DrawMark(dc, view, mode, end.mark, &end.at, &layout.middle, &layout.centre, end.direction);
}

void DrawnDimension::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    if (!offset || ExactlyEqual(*offset, kOrigin)) {
        Paint(dc, view, mode);
        return;
    }
    const auto dragged = Clone();
    // Offset moves by the negative of what it is given, so the sign is turned here to make the
    // preview move by `offset` itself. If `whole` is 0, only grips captured in the copy follow.
    const CDPoint back = -*offset;
    dragged->Offset(&back, whole);
    dragged->Paint(dc, view, mode);
}

void DrawnDimension::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle,
                             int /*whole*/)
{
    const auto turned = Clone();
    turned->Rot(centre, angle);
    turned->Paint(dc, view, kDrawPreview);
}

void DrawnDimension::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    const auto mirrored = Clone();
    mirrored->Mirror(axis);
    mirrored->Paint(dc, view, kDrawPreview);
}

void DrawnDimension::Offset(const CDPoint* displacement, int whole)
{
    // The displacement counts backwards: (3, 0) moves the dimension by (-3, 0).
    const CDPoint by = -Uncaptured(*displacement);
    if (whole)
        MoveWhole(by);
    else
        DragGrips(by);
    Refresh();
}

void DrawnDimension::MoveWhole(const CDPoint& by)
{
    // The Offset of a part counts backwards too, so the parts get the opposite of what is added to
    // the anchors.
    const CDPoint back = -by;
    for (CDPoint* anchor : Anchors())
        *anchor += by;
    for (CStroke* part : {LinePart(), static_cast<CStroke*>(SizeText)}) {
        if (part)
            part->Offset(&back, 1);
    }
}

void DrawnDimension::Rot(const CDPoint* centre, double angle)
{
    const CDPoint pivot = *centre;  // It may be one of the anchors.
    for (CDPoint* anchor : Anchors())
        Rotate(*anchor, angle, &pivot);
    for (CStroke* part : {LinePart(), static_cast<CStroke*>(SizeText)}) {
        if (part)
            part->Rot(&pivot, angle);
    }
}

// The text is not reflected; it keeps its old place until the parts are next placed.
void DrawnDimension::Mirror(const CVect* axis)
{
    for (CDPoint* anchor : Anchors())
        MirrorPoint(axis, *anchor);
    if (CStroke* line = LinePart())
        line->Mirror(axis);
}

CStroke* DrawnDimension::Copy(const CDPoint* displacement) const
{
    auto copy = Clone();
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* DrawnDimension::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    auto copy = Clone();
    copy->Arrange();  // What unequal factors do to a text depends on its direction.
    for (CDPoint* anchor : copy->Anchors())
        *anchor = Magnified(*anchor, factor, *base);
    MagnifyPart(copy->SizeText, factor, *base, adapt);
    // Marks grow only if `adapt` is set, and by the x factor alone. MagnifyOwn runs in either
    // case, after the anchors have their new places.
    if (adapt)
        MagnifyMarks(*copy, factor.x);
    copy->MagnifyOwn(factor, *base);
    return copy.release();
}

void DrawnDimension::MagnifyMarks(CSizeObj& dimension, double factor)
{
    MagnifyMark(dimension.MarkS, factor);
    MagnifyMark(dimension.MarkE, factor);
}

CMyObList* DrawnDimension::TransformIntoLines()
{
    // This has to come before the base call, which explodes the marks and the text as they stand.
    const DimensionLayout layout = Arrange();
    OwnedList pieces(CSizeObj::TransformIntoLines());
    for (const DimensionLayout::ExtensionLine& line : layout.extensionLines) {
        if (line.isExploded)
            TransformIntoLinesSub(pieces.get(), line.onLine, line.measured);
    }
    ExplodeLine(pieces);
    return pieces.release();
}
