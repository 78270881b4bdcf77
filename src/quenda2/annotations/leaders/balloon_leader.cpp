/*
 * Lays out, draws, picks, stores and explodes a leader whose last point is the centre of an
 * outline with level text in it. New strings and loaded data both end in a fresh layout, which
 * puts the main text on that point. Whether the polyline shows follows from the geometry through
 * ReachesOutside; the answer is kept in MainTextDrawing, which drawing and partial moves refresh
 * and ShowsLeader reads together with a new test. The outline is not stored as a part but built
 * from the main text whenever it is needed.
 */
#include "quenda2/annotations/leaders/balloon_leader.h"

#include <cstdint>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/end_mark.h"
#include "quenda2/annotations/leaders/text_leg.h"
#include "quenda2/core/document_version.h"

IMPLEMENT_SERIAL(CPulloutBalloon, CPulloutIron, 1)

CPulloutBalloon::CPulloutBalloon(const CLine* path, int legs, const CString& text,
                                 const CString& mainText, const CString& subText)
    : CPulloutIron(path, legs, text, mainText, subText)
{
    // While the base constructor runs, virtual calls stop at CPulloutIron, so its layout is that
    // of the circle leader. This call lays the texts out again as a balloon and empties the sub
    // text; stretch 0 leaves the last leg at the length the base gave it.
    SetPulloutStr(text, mainText, 0);
}

CPulloutBalloon::CPulloutBalloon(int lineType, int layer, int scale, int group)
    : CPulloutIron(lineType, layer, scale, group)
{}

// MainTextDrawing is not taken over; the copy starts with 1, whatever the source holds.
CPulloutBalloon::CPulloutBalloon(const CPulloutBalloon* source)
    : CPulloutIron(source), BalloonType(source->BalloonType)
{}

CPulloutBalloon::CPulloutBalloon(CDPoint at, const CString& mainText, const CText* source)
    : MainTextDrawing(0)
{
    // The same point goes in twice, because a leader needs two points to show anything. The leg
    // has length 0, so ReachesOutside is false as soon as the main text gives a radius.
    LeaderLine->AddPt(at.x, at.y);
    LeaderLine->AddPt(at.x, at.y);
    if (source)
        ReplacePart(MainText, CopyOf(*source));
    SetPulloutStr("", mainText, 0);
    // The note becomes an emptied copy of the main text, so a note typed in later has the same
    // style.
    ReplacePart(LeaderText, CopyOf(*MainText));
    LeaderText->SetString("");
}

void CPulloutBalloon::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && CurrentDocumentVersion() < kVersionBalloons) {
        // The archive keeps the pieces, because it knows what it has written by address.
        const auto pieces = std::make_shared<const OwnedList>(TransformIntoLines());
        // Were the pieces freed here, a later object could get the address of one of them, and the
        // archive would store it as a reference back to that piece.
        ar.Retain(pieces);
        (*pieces)->Serialize(ar);
        return;
    }
    // The type stands ahead of the base data in the stored form, so reading and writing must both
    // keep this order.
    ar.Transfer(BalloonType);
    CPulloutIron::Serialize(ar);
    LayOut();
}

void CPulloutBalloon::SetPulloutStr(const CString& text, const CString& mainText, int stretch)
{
    SetStrings(text, mainText, "");
    // The note is centred on the whole leg, so a radius is needed at both ends, although the
    // balloon covers only one. With a note 30 wide, a radius of 7 and an arrow of 4 the leg
    // becomes 48: the note spans 9 to 39, and a round balloon begins at 41.
    if (stretch == 1 && LeaderText && MainText) {
        StretchLastLeg(TotalWidthOf(LeaderText) + 2 * GetBalloonRadius() +
                       CMarkPoint::defMarkLengthArrow);
        MainTextDrawing = 1;
    }
    LayOut();
}

CString CPulloutBalloon::SetBaloonNameAuto(const CString& /*unused*/)
{
    CString name;
    if (MainText) {
        // The address is unique only among living objects, so the name can return after this one
        // is deleted. Without a main text the result is empty and the entity name stays as it was.
        name.Format("BLN#%jX", std::uintmax_t{reinterpret_cast<std::uintptr_t>(this)});
        SetEntName(name);
    }
    return name;
}

void CPulloutBalloon::SetPulloutTextPosAngle(double distance)
{
    CPulloutLine::SetPulloutTextPosAngle(distance);
    if (const CDPoint* centre = LeaderLine ? LeaderLine->GetLastPoint() : nullptr)
        PlaceMainText(*centre);
}

// Goes past CPulloutIron to the rule of the plain leader: no circle stands ahead of the note, and
// the main text is level anyway.
bool CPulloutBalloon::ReadsForwards(const TextLeg& leg) const
{
    return CPulloutLine::ReadsForwards(leg);  // NOLINT(bugprone-parent-virtual-call)
}

void CPulloutBalloon::PlaceTexts(const TextLeg& leg, double distance)
{
    PlaceNote(leg, leg.Length() / 2, distance);
    PlaceMainText(leg.End());
}

// A main text with a string needs a polyline with at least one point here. Alignment and angle are
// set each time, which keeps the text level and centred whatever the leg does. A polyline that
// ends where it began also clears MainTextDrawing.
void CPulloutBalloon::PlaceMainText(const CDPoint& centre)
{
    if (!HasString(MainText))
        return;
    MainText->Position = kAlignCentre | UINT{kAlignMiddle};
    MainText->Angle = 0;
    MainText->SetOrg({centre.x, centre.y});
    if (*LeaderLine->GetFirstPoint() == *LeaderLine->GetLastPoint())
        MainTextDrawing = 0;
}

bool CPulloutBalloon::ShowsLeader() const
{
    return MainTextDrawing && ReachesOutside(LeaderLine);
}

// The main text comes first, so it is the one picked where the note overlaps it.
std::vector<CText*> CPulloutBalloon::ShownTexts() const
{
    std::vector<CText*> texts;
    if (ShowsMainText())
        texts.push_back(MainText);
    if (CText* note = ShownNote())
        texts.push_back(note);
    return texts;
}

void CPulloutBalloon::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    CPulloutIron::Draw(dc, view, mode, offset, whole);
    // DrawPulloutLine sets the flag from the line it is handed, which need not be LeaderLine, so
    // it is found again from the leader's own polyline.
    MainTextDrawing = ReachesOutside(LeaderLine);
}

void CPulloutBalloon::DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* /*p*/,
                                    const CDPoint* q, double /*distance*/)
{
    if (CText* note = ShownNote())
        note->Draw(dc, view, mode, &kOrigin, 1);
    if (!ShowsMainText())
        return;
    if (const std::unique_ptr<CStroke> outline{MakeBalloonStroke(q)})
        outline->Draw(dc, view, mode, &kOrigin, 1);
    // The text is moved to q, so it stays inside the outline just drawn even if q is not the
    // stored last point.
    PlaceMainText(*q);
    MainText->Draw(dc, view, mode, &kOrigin, 1);
}

void CPulloutBalloon::DrawPulloutLine(CDC* dc, CWnd* view, int mode, CLine* line)
{
    const std::unique_ptr<CLine> blanked(CreateBalloonBlankedLine(line));
    MainTextDrawing = blanked != nullptr;
    if (!blanked)
        return;
    blanked->Draw(dc, view, mode, &kOrigin, 1);
    // The marks go by the uncut line; only the polyline itself stops at the outline.
    DrawMarks(dc, view, mode, *line);
}

CDPoint CPulloutBalloon::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    const bool hasPoints = LeaderLine && LeaderLine->GetSize() > 0;
    const CText* text = MainText ? MainText : LeaderText;
    if (ShowsLeader() || (!hasPoints && !text))
        return CPulloutIron::GetOldPoint(p, index, distance);

    // With the leader hidden, the balloon's centre is the one grip. For a polyline of two points
    // its index is 2 + 2 - 1 = 3, the same number the last vertex has otherwise.
    const CDPoint grip = hasPoints ? *LeaderLine->GetLastPoint() : text->Org;
    index = hasPoints ? kFirstVertexGrip + LeaderLine->GetSize() - 1 : kNoteGrip;
    distance = Hypot(*p, grip);
    return grip;
}

void CPulloutBalloon::Offset(const CDPoint* displacement, int whole)
{
    CPulloutIron::Offset(displacement, whole);
    // A drag may pull the leader out of the balloon, or push it in.
    if (!whole)
        MainTextDrawing = ReachesOutside(LeaderLine);
}

CStroke* CPulloutBalloon::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CPulloutBalloon>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

CMyObList* CPulloutBalloon::TransformIntoLines()
{
    LayOut();
    OwnedList pieces;
    const std::unique_ptr<CLine> blanked(CreateBalloonBlankedLine(LeaderLine));
    AppendExploded(pieces, blanked.get(), GroupID);
    // Marks start at leg 0 here, because no base version runs that would have added the first one.
    if (ShowsLeader())
        ExplodeMarks(pieces, 0, MarkedLegs);
    if (ShowsMainText()) {
        const std::unique_ptr<CStroke> outline(MakeBalloonStroke(nullptr));
        AppendExploded(pieces, outline.get(), GroupID);
        pieces.Add(CopyOf(*MainText))->SetProperty(kPropGroup, GroupID);
    }
    if (blanked && HasString(LeaderText))
        pieces.Append(OwnedList(LeaderText->TransformIntoLines()));
    return pieces.release();
}
