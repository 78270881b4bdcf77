/*
 * Finds which part of a leader lies at a point, across a segment or in a region, and keeps the
 * capture flags, of which Offset reads the note's. The note's stored place may be out of date, so
 * it is laid out before it is measured. SetPointCapture adds to the captures already made, while a
 * region test that is not for the whole leader starts them afresh.
 */
#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/nearest_point.h"

CVect CPulloutLine::GetMinMax()
{
    LayOut();
    Extent extent;
    if (LeaderLine)
        extent.Add(LeaderLine->GetMinMax());
    for (CText* text : ShownTexts())
        extent.Add(text->GetMinMax());
    if (const auto circle = FrameCircle())
        extent.Add(circle->GetMinMax());
    return extent.Box();
}

CDPoint CPulloutLine::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                    CVect* segment, int& index)
{
    distance = kFarAway;
    hit = HasLeg();
    // Without a leg the answer is p itself, with hit 0 and distance kFarAway.
    if (!hit)
        return *p;

    LayOut();
    for (CText* text : ShownTexts()) {
        if (IsInsideText(text, *p)) {
            // Nothing can be nearer than 0, so the search ends here. The answer is the text's
            // origin and not p, and segment and index stay as the caller passed them.
            distance = 0;
            onSegment = 0;
            return text->Org;
        }
    }

    const auto circle = FrameCircle();
    const auto distanceTo = [p](CStroke& part) { return NearestPointOn(part, *p).distance; };
    // The circle wins a tie with the line, and is taken without comparison when the leader is not
    // shown.
    if (circle && (!ShowsLeader() || distanceTo(*circle) <= distanceTo(*LeaderLine)))
        return circle->GetOnlineNear(p, hit, distance, onSegment, segment, index);
    return LeaderLine->GetOnlineNear(p, hit, distance, onSegment, segment, index);
}

CDPoint CPulloutLine::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    LayOut();
    int vertex = -1;
    distance = kFarAway;
    const CDPoint nearest = LeaderLine ? LeaderLine->GetOldPoint(p, vertex, distance) : *p;
    // A vertex grip is the vertex number plus kFirstVertexGrip, which SetPointCapture subtracts
    // again. A negative number, for no vertex found, is passed on unshifted.
    index = vertex < 0 ? vertex : vertex + kFirstVertexGrip;

    const CText* note = ShownNote();
    // At equal distances the note wins over the vertex.
    if (!note || distance < Hypot(*p, note->Org))
        return nearest;
    index = kNoteGrip;
    distance = Hypot(*p, note->Org);
    return note->Org;
}

int CPulloutLine::SetPointCapture(const CDPoint* p)
{
    int grip = -1;
    double distance = kFarAway;
    GetOldPoint(p, grip, distance);
    if (grip >= kFirstVertexGrip)
        LeaderLine->GetPt(grip - kFirstVertexGrip)->flag = 1;
    else if (grip == kNoteGrip && LeaderText)
        LeaderText->Org.flag = 1;
    return 1;
}

void CPulloutLine::ResetPointCapture()
{
    if (LeaderLine)
        LeaderLine->ResetPointCapture();
    if (LeaderText)
        LeaderText->Org.flag = 0;
}

int CPulloutLine::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    // The line is tested first, which spares the copy below when it is already crossed.
    if (LeaderLine && LeaderLine->IsStrokeCross(segment, kPointTolerance))
        return 1;
    // A copy has been laid out, which this object may not have been.
    return ShownNote() && CopyOf(*this)->LeaderText->IsStrokeCross(segment, kPointTolerance);
}

template <class Test>
int CPulloutLine::IsInRegion(int whole, Test isInside)
{
    if (!LeaderLine)
        return 0;
    LayOut();
    CText* note = ShownNote();
    if (whole)
        return isInside(*LeaderLine) && (!note || isInside(*note));

    // Old captures are cleared before the tests; clearing later would wipe the capture that the
    // note gets below.
    ResetPointCapture();
    const bool takesLine = isInside(*LeaderLine);
    // Evaluated even when the line is taken, so that the note is captured along with it.
    const bool takesNote = note && isInside(*note);
    if (takesNote)
        note->Org.flag = 1;
    return takesLine || takesNote;
}

int CPulloutLine::IsStrokeRgnRect(CVect* box, int whole)
{
    return IsInRegion(whole, [&](CStroke& part) { return part.IsStrokeRgnRect(box, whole); });
}

int CPulloutLine::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    return IsInRegion(whole, [&](CStroke& part) { return part.IsStrokeRgnPoly(polygon, whole); });
}
