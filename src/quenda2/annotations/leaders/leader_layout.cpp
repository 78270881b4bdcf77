// Where the texts and marks of a leader go, and the pieces that they make there.

#include <algorithm>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/end_mark.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/annotations/leaders/text_leg.h"

double CPulloutLine::GetLineAngle(const CDPoint* p, const CDPoint* q)
{
    return MyAtan(p, q);
}

bool CPulloutLine::HasLeg() const
{
    return LeaderLine && LeaderLine->GetSize() >= 2;
}

// Needs HasLeg to be true, since it reads the last two points unchecked.
TextLeg CPulloutLine::LastLeg() const
{
    return {*LeaderLine->GetPt(LeaderLine->GetSize() - 2), *LeaderLine->GetLastPoint()};
}

void CPulloutLine::StretchLastLeg(double length)
{
    // The negated comparison refuses a NaN length as well as one that is too short.
    if (!HasLeg() || !(length >= kPointTolerance))
        return;
    const CDPoint end = LastLeg().At(true, length, 0);
    LeaderLine->GetLastPoint()->SetXY(end.x, end.y);
}

double CPulloutLine::GetTextWidth() const
{
    return LeaderText ? LeaderText->GetWidth() : 0;
}

void CPulloutLine::SetPulloutStr(const CString& text)
{
    if (!LeaderText)
        return;
    LeaderText->SetString(text);
    LeaderText->SetPosition(kAnnotationAlignment);
    // Measured only after the new string and alignment are set. A width below kPointTolerance
    // leaves the leg as it was.
    StretchLastLeg(TotalWidthOf(LeaderText));
    LayOut();
}

void CPulloutLine::SetPulloutTextPosAngle(double distance)
{
    if (!HasLeg() || !HasString(LeaderText))
        return;
    TextDist = distance;
    const TextLeg leg = LastLeg();
    // The note goes half the leg's length along, where PlaceTexts goes half the text's width. The
    // two agree when the leg is as long as the text, as SetPulloutStr makes it.
    PlaceNote(leg, leg.Length() / 2, distance);
}

void CPulloutLine::LayOut()
{
    if (HasLeg())
        PlaceTexts(LastLeg(), TextDist);
}

// With a boundary of 10 degrees the limit is 100: a leg at 95 degrees reads forwards, one at 180
// backwards.
bool CPulloutLine::ReadsForwards(const TextLeg& leg) const
{
    return leg.PointsWithin(ToRadians(TextPosAngleBoundary) + kHalfPi);
}

void CPulloutLine::PlaceTexts(const TextLeg& leg, double distance)
{
    PlaceNote(leg, TotalWidthOf(LeaderText) / 2, distance);
}

void CPulloutLine::PlaceNote(const TextLeg& leg, double along, double above)
{
    if (!HasString(LeaderText))
        return;
    if (TextFixed) {
        LeaderText->RecalcRect();
        return;
    }
    const bool forwards = ReadsForwards(leg);
    // With a boundary of 0, a leg from (10, 0) to (0, 0) reads backwards. Then 3 along and 2 above
    // give (7, 2), which is still over the leg for the reader.
    leg.Place(*LeaderText, forwards, leg.At(forwards, along, above));
}

bool CPulloutLine::ShowsLeader() const
{
    return HasLeg();
}

CText* CPulloutLine::ShownNote() const
{
    return HasString(LeaderText) && ShowsLeader() ? LeaderText : nullptr;
}

std::vector<CText*> CPulloutLine::ShownTexts() const
{
    if (CText* note = ShownNote())
        return {note};
    return {};
}

std::unique_ptr<CStroke> CPulloutLine::FrameCircle() const
{
    return nullptr;
}

int CPulloutLine::MarkCount(const CLine& line) const
{
    // A line of three points has two legs and so gets at most two marks, however many are wanted.
    return LeaderMark ? std::min(WantedMarks(), line.GetSize() - 1) : 0;
}

CMyObList* CPulloutLine::TransformIntoLines()
{
    OwnedList pieces;
    if (!HasLeg())
        return pieces.release();

    // The pieces are made from where the parts stand now, so the note is brought up to date first.
    LayOut();
    AppendExploded(pieces, LeaderLine, GroupID);
    ExplodeMarks(pieces, 0, 1);
    AppendExploded(pieces, ShownNote(), GroupID);
    return pieces.release();
}

void CPulloutLine::ExplodeMarks(OwnedList& pieces, int fromLeg, int toLeg) const
{
    for (int i = fromLeg; i < std::min(toLeg, MarkCount(*LeaderLine)); ++i) {
        // A local mark is placed, so LeaderMark itself does not move.
        CMarkPoint mark(LeaderMark);
        PlaceMark(mark, LeaderLine->GetPt(i), LeaderLine->GetPt(i + 1));
        AppendExploded(pieces, &mark, GroupID);
    }
}
