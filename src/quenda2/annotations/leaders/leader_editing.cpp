/*
 * Moves, turns, mirrors, copies and scales a leader. Each edit changes the line and, where it
 * applies, the note, and then LayOut puts the note back on the last leg, so LayOut has to come
 * last. A fixed note keeps the place that the edit gave it.
 */
#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/annotations/leaders/text_leg.h"

void CPulloutLine::Offset(const CDPoint* displacement, int whole)
{
    const CDPoint by = *displacement;  // it may be one of the points that move
    const bool dragsNote = !whole && ShownNote() && LeaderText->Org.flag != 0;
    // The note must stand where the present TextDist puts it, or the drag would start from an
    // outdated place.
    if (dragsNote)
        LayOut();

    if (LeaderLine)
        LeaderLine->Offset(&by, whole);
    if (LeaderText && (whole || dragsNote))
        LeaderText->Offset(&by, 1);
    if (dragsNote) {
        const TextLeg leg = LastLeg();
        // The drag of an unfixed note survives only as this distance from the moved leg; the
        // LayOut below sets its position along the leg again.
        TextDist = TextDistanceFrom(leg.Start(), leg.End(), LeaderText->Org, ReadsForwards(leg));
    }
    LayOut();
}

// A note aligned left and bottom is not turned itself. LayOut resets the place and angle of an
// unfixed note, so the choice matters for a fixed one.
CText* CPulloutLine::TurningNote() const
{
    constexpr UINT kStaysBehind = kAlignLeft | UINT{kAlignBottom};
    return LeaderText && LeaderText->Position != kStaysBehind ? LeaderText : nullptr;
}

void CPulloutLine::Rot(const CDPoint* centre, double angle)
{
    const CDPoint pivot = *centre;  // it may be one of the points that move
    if (LeaderLine)
        LeaderLine->Rot(&pivot, angle);
    if (CText* note = TurningNote())
        note->Rot(&pivot, angle);
    LayOut();
}

void CPulloutLine::Mirror(const CVect* axis)
{
    if (LeaderLine)
        LeaderLine->Mirror(axis);
    if (CText* note = TurningNote())
        note->Mirror(axis);
    LayOut();
}

CStroke* CPulloutLine::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CPulloutLine>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

CStroke* CPulloutLine::CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const
{
    auto copy = CopyOf(*this);
    copy->MagnifyParts(factor, *base, adapt);
    copy->LayOut();
    return copy.release();
}

void CPulloutLine::MagnifyParts(const CDPoint& factor, const CDPoint& base, int adapt)
{
    MagnifyPart(LeaderLine, factor, base, adapt);
    MagnifyPart(LeaderText, factor, base, adapt);
    if (adapt)
        MagnifyMark(LeaderMark, factor.x);
}
