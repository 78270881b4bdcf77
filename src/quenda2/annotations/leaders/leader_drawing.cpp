/*
 * Draws a leader in place and previews its move, rotation or mirroring. The entry points go
 * through BeginDrawing first, which lets the later steps rely on a last leg. The edits are applied
 * to a temporary copy, not to the leader being previewed. Texts and marks are placed just before
 * they are drawn, texts from the last leg and marks from the vertices.
 */
#include "quenda2/annotations/end_mark.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/annotations/leaders/text_leg.h"

// A preview draws a copy that has been through the edit itself, so the two cannot differ.

void CPulloutLine::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    if (!BeginDrawing(dc, view, mode))
        return;
    const auto shown = CopyOf(*this);
    if (offset && !ExactlyEqual(*offset, kOrigin)) {
        // The copy moves against the offset: an offset of (3, 0) shifts it by (-3, 0).
        const CDPoint displacement = -*offset;
        shown->Offset(&displacement, whole);
    }
    shown->DrawTextsOnLeg(dc, view, mode);
    shown->DrawPulloutLine(dc, view, mode, shown->LeaderLine);
}

void CPulloutLine::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole)
{
    if (!BeginDrawing(dc, view, kDrawPreview))
        return;
    // The original line draws its own turned form, so only the texts come from the turned copy.
    LeaderLine->DrawRot(dc, view, centre, angle, whole);
    const auto shown = CopyOf(*this);
    shown->Rot(centre, angle);
    shown->DrawTextsOnLeg(dc, view, kDrawPreview);
}

void CPulloutLine::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole)
{
    if (!BeginDrawing(dc, view, kDrawPreview))
        return;
    LeaderLine->DrawMirror(dc, view, axis, whole);
    const auto shown = CopyOf(*this);
    shown->Mirror(axis);
    shown->DrawTextsOnLeg(dc, view, kDrawPreview);
}

bool CPulloutLine::BeginDrawing(CDC* dc, CWnd* view, int mode) const
{
    if (!dc || !HasLeg())
        return false;
    SelectPen(dc, view, mode);
    return GetViewInfo(view) != nullptr;
}

void CPulloutLine::DrawTextsOnLeg(CDC* dc, CWnd* view, int mode)
{
    const TextLeg leg = LastLeg();
    DrawScaleText(dc, view, mode, &leg.Start(), &leg.End(), TextDist);
}

void CPulloutLine::DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* p, const CDPoint* q,
                                 double distance)
{
    PlaceTexts({*p, *q}, distance);
    for (CText* text : ShownTexts())
        text->Draw(dc, view, mode, &kOrigin, 1);
}

void CPulloutLine::DrawPulloutLine(CDC* dc, CWnd* view, int mode, CLine* line)
{
    if (!line)
        return;
    line->Draw(dc, view, mode, &kOrigin, 1);
    DrawMarks(dc, view, mode, *line);
}

void CPulloutLine::DrawMarks(CDC* dc, CWnd* view, int mode, const CLine& line)
{
    // Mark i sits at vertex i and faces vertex i + 1, which exists because MarkCount is capped at
    // the number of legs. The one LeaderMark is placed and drawn again for each.
    for (int i = 0; i < MarkCount(line); ++i)
        DrawMark(dc, view, mode, LeaderMark, line.GetPt(i), line.GetPt(i + 1));
}

void CPulloutLine::DrawMark(CDC* dc, CWnd* view, int mode, CMarkPoint* mark, const CDPoint* at,
                            const CDPoint* towards)
{
    if (!mark)
        return;
    PlaceMark(*mark, at, towards);
    mark->Draw(dc, view, mode, &kOrigin, 1);
}

void CPulloutLine::PlaceMark(CMarkPoint& mark, const CDPoint* at, const CDPoint* towards) const
{
    mark.Place(*at, GetLineAngle(at, towards));
    WhichTypeUorD(&mark, towards, mark.MarkDirection);
}

void CPulloutLine::WhichTypeUorD(CMarkPoint* mark, const CDPoint* /*towards*/,
                                 double direction) const
{
    // Straight down and straight up both count as true, the tolerance absorbing rounding at the
    // upper end. A direction of 3.14, to the left, gives false.
    mark->SetSide(-kHalfPi <= direction && direction < kHalfPi + TextLeg::kAngleTolerance);
}
