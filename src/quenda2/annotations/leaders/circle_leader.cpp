/*
 * Adds a circle with a main and a sub text to the plain leader, and keeps the last leg long enough
 * for the circle and the note. The radius comes from the size of a main text character and is 0
 * without a string, so that string decides whether the circle exists at all. FromCentre turns
 * offsets from the circle's centre into places on the leg for either reading direction; placing,
 * measuring and drawing share it. Strings must be set before the leg is stretched, and the leg
 * stretched before the texts are laid out.
 */
#include "quenda2/annotations/leaders/circle_leader.h"

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/leaders/text_leg.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/arc/arc.h"

IMPLEMENT_SERIAL(CPulloutIron, CPulloutLine, 1)

namespace {

constexpr double kSubTextSize = 0.5;

}  // namespace

CPulloutIron::CPulloutIron(const CLine* path, int legs, const CString& text,
                           const CString& mainText, const CString& subText)
    : CPulloutLine(path, text), MarkedLegs(legs)
{
    // The texts must exist first, since setting strings skips a null text and the leg is not
    // stretched without a main text.
    AdoptTexts(NewAnnotationText(0), NewAnnotationText(0, kSubTextSize));
    SetPulloutStr(text, mainText, subText);
    // The base constructor made this call before the main and the sub text existed, so it is
    // repeated for them.
    TakeHostSecondLineType(*this);
}

CPulloutIron::CPulloutIron(int lineType, int layer, int scale, int group)
    : CPulloutLine(lineType, layer, scale, group)
{
    AdoptTexts(NewAnnotationText(0), NewAnnotationText(0, kSubTextSize));
}

CPulloutIron::CPulloutIron(const CPulloutIron* source)
    : CPulloutLine(source), MarkedLegs(source->MarkedLegs)
{
    // Both copies are held by smart pointers until they are complete. If the second failed, this
    // class's destructor would not run, and a first copy already in its raw member would leak.
    std::unique_ptr<CText> mainText(CopyOfPart(source->MainText));
    std::unique_ptr<CText> subText(CopyOfPart(source->SubText));
    AdoptTexts(std::move(mainText), std::move(subText));
}

CPulloutIron::~CPulloutIron()
{
    delete MainText;
    delete SubText;
}

void CPulloutIron::AdoptTexts(std::unique_ptr<CText> mainText, std::unique_ptr<CText> subText)
{
    ReplacePart(MainText, std::move(mainText));
    ReplacePart(SubText, std::move(subText));
}

void CPulloutIron::Serialize(CArchive& ar)
{
    CPulloutLine::Serialize(ar);
    StoredPart mainText(MainText);
    StoredPart subText(SubText);
    // The flags go ahead of the texts, so that reading knows which of them follow.
    ar.Transfer(mainText.isPresent, subText.isPresent, MarkedLegs);
    mainText.Serialize(ar);
    subText.Serialize(ar);
}

// CPulloutLine::SetProperty comes here for everything but the line type, so a change of any other
// property reaches these texts too.
void CPulloutIron::Set2ndProperty(UINT property, int value)
{
    CPulloutLine::Set2ndProperty(property, value);
    for (CText* text : {MainText, SubText}) {
        if (text)
            text->SetProperty(property, value);
    }
}

void CPulloutIron::SetStrings(const CString& text, const CString& mainText, const CString& subText)
{
    if (LeaderText)
        LeaderText->SetString(text);
    if (MainText)
        MainText->SetString(mainText);
    if (MainText && SubText)
        SubText->SetString(subText);
}

void CPulloutIron::SetPulloutStr(const CString& text, const CString& mainText,
                                 const CString& subText)
{
    SetStrings(text, mainText, subText);
    // The width depends on the new strings, so it is measured after they are set. GetTextWidth is
    // virtual, and a derived leader may ask for a different length.
    if (MainText && LeaderText)
        StretchLastLeg(GetTextWidth());
    LayOut();
}

bool CPulloutIron::ShowsMainText() const
{
    return HasLeg() && HasString(MainText);
}

// For a character 4 wide and 8 high the half sides are 3 and 4, so the radius is 5.
double CPulloutIron::Radius() const
{
    // The circle passes through the corners of a character and a half.
    return HasString(MainText) ? std::hypot(0.75 * MainText->CharWidth, 0.5 * MainText->CharHeight)
                               : 0;
}

double CPulloutIron::GetTextWidth() const
{
    return CPulloutLine::GetTextWidth() + 2 * Radius();
}

bool CPulloutIron::ReadsForwards(const TextLeg& leg) const
{
    return leg.PointsWithin(kHalfPi);
}

CDPoint CPulloutIron::FromCentre(const TextLeg& leg, double distance, double right, double up) const
{
    // The circle is read first, so on a leg that is read backwards it lies beyond the note.
    const bool forwards = ReadsForwards(leg);
    // With radius 5 and a note 20 wide, the centre lies 5 along a leg read forwards. Read
    // backwards, the note takes 0 to 20 and the centre lies at 25; moving right as read then means
    // going back along the leg, hence the minus.
    const double along =
        forwards ? Radius() + right : CPulloutLine::GetTextWidth() + Radius() - right;
    return leg.At(forwards, along, distance + Radius() + up);
}

void CPulloutIron::PlaceTexts(const TextLeg& leg, double distance)
{
    // In the same example the middle of the note is at 10 + 10 = 20 when read forwards, and at 10
    // when read backwards.
    const double start = ReadsForwards(leg) ? 2 * Radius() : 0;
    PlaceNote(leg, start + CPulloutLine::GetTextWidth() / 2, distance);
    PlaceCircleTexts(leg, distance);
}

void CPulloutIron::PlaceCircleTexts(const TextLeg& leg, double distance)
{
    if (!HasString(MainText))
        return;
    const bool forwards = ReadsForwards(leg);
    const double width = MainText->CharWidth;
    const double baseLine = -MainText->CharHeight / 2;
    // A main character 4 wide and a sub character 2 wide fill a strip of 6 across the circle, so
    // their middles are 1 left and 2 right of the centre. Half the height below the centre is the
    // base line.
    leg.Place(*MainText, forwards, FromCentre(leg, distance, -width / 4, baseLine));
    if (HasString(SubText))
        leg.Place(*SubText, forwards, FromCentre(leg, distance, width / 2, baseLine));
}

void CPulloutIron::SetBalloonTextPos()
{
    if (HasLeg())
        PlaceCircleTexts(LastLeg(), TextDist);
}

// Without a circle the arc is left untouched, so a caller has to know beforehand that there is
// one.
void CPulloutIron::GetBalloon(CArc* out) const
{
    if (!ShowsMainText())
        return;
    out->Ori = FromCentre(LastLeg(), TextDist, 0, 0);
    out->SetRad(Radius());
    out->Calc3Points();
}

std::unique_ptr<CStroke> CPulloutIron::FrameCircle() const
{
    if (!ShowsMainText())
        return nullptr;
    auto circle = std::make_unique<CArc>();
    circle->SetProperty(MainText);
    GetBalloon(circle.get());
    return circle;
}

// The note stays ahead of the circle's texts, which decides what is picked where they overlap. The
// sub text counts only together with a main text.
std::vector<CText*> CPulloutIron::ShownTexts() const
{
    std::vector<CText*> texts = CPulloutLine::ShownTexts();
    if (ShowsMainText()) {
        texts.push_back(MainText);
        if (HasString(SubText))
            texts.push_back(SubText);
    }
    return texts;
}

void CPulloutIron::DrawScaleText(CDC* dc, CWnd* view, int mode, const CDPoint* p, const CDPoint* q,
                                 double distance)
{
    CPulloutLine::DrawScaleText(dc, view, mode, p, q, distance);
    if (!ShowsMainText())
        return;
    MainText->SelectPen(dc, view, mode);
    // The circle goes by the leg that is passed in rather than LastLeg, so it stays with the texts
    // when that leg is not the stored one.
    const CDPoint centre = FromCentre({*p, *q}, distance, 0, 0);
    MyCircle(dc, GetViewInfo(view), &centre, Radius());
}

CStroke* CPulloutIron::Copy(const CDPoint* displacement) const
{
    auto copy = std::make_unique<CPulloutIron>(this);
    copy->Offset(displacement, 1);
    return copy.release();
}

void CPulloutIron::MagnifyParts(const CDPoint& factor, const CDPoint& base, int adapt)
{
    CPulloutLine::MagnifyParts(factor, base, adapt);
    MagnifyPart(MainText, factor, base, adapt);
    MagnifyPart(SubText, factor, base, adapt);
}

CMyObList* CPulloutIron::TransformIntoLines()
{
    OwnedList pieces(CPulloutLine::TransformIntoLines());
    if (HasLeg())
        ExplodeMarks(pieces, 1, MarkedLegs);
    if (ShowsMainText()) {
        // The temporary circle lives until the end of the statement, which is as long as it is
        // needed.
        AppendExploded(pieces, FrameCircle().get(), GroupID);
        AppendExploded(pieces, MainText, GroupID);
        if (HasString(SubText))
            AppendExploded(pieces, SubText, GroupID);
    }
    return pieces.release();
}
