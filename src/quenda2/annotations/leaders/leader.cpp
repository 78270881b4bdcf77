/*
 * Builds, copies, stores and frees a leader of three owned parts: a polyline, an end mark and a
 * note. Property changes reach the polyline as the first style, and the mark and the note as the
 * second. The parts are raw pointers that may be null, so they are tested before use. Derived
 * leaders extend the second style and the stored form by calling these versions first.
 */
#include "quenda2/annotations/leaders/leader.h"

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/annotations/end_mark.h"
#include "quenda2/core/document_version.h"

IMPLEMENT_SERIAL(CPulloutLine, CStroke, 1)

int CPulloutLine::bAbleSnap = 1;
int CPulloutLine::defTextPosAngleBoundary = 20;

namespace {

constexpr int kVersionFixedNotes = kVersionLayerSettings;

}  // namespace

// Each constructor starts from an empty leader, whose destructor frees the parts made so far when
// a later one cannot be.
CPulloutLine::CPulloutLine(WithoutParts) {}

CPulloutLine::CPulloutLine(const CLine* path, const CString& text) : CPulloutLine(WithoutParts{})
{
    // The parts come first, because the note and the host's line types are set on them.
    CreateParts(path);
    SetPulloutStr(text);
    CStroke::SetProperty();
    TakeHostLineType(*this);
    TakeHostSecondLineType(*this);
}

CPulloutLine::CPulloutLine(int lineType, int layer, int scale, int group)
    : CPulloutLine(WithoutParts{})
{
    // This temporary object only carries the four values over to the base part.
    const CStroke properties(lineType, layer, scale, group);
    CStroke::SetProperty(&properties);
    CreateParts(nullptr);
    // Both calls are needed, since SetProperty does not pass a line type on to the mark and the
    // note.
    CPulloutLine::SetProperty(kPropLineType, lineType);
    CPulloutLine::Set2ndProperty(kPropLineType, lineType);
}

CPulloutLine::CPulloutLine(const CPulloutLine* source) : CPulloutLine(WithoutParts{})
{
    LeaderLine = CopyOfPart(source->LeaderLine);
    LeaderMark = CopyOfPart(source->LeaderMark);
    LeaderText = CopyOfPart(source->LeaderText);
    TextDist = source->TextDist;
    TextFixed = source->TextFixed;
    TextPosAngleBoundary = source->TextPosAngleBoundary;
    CStroke::SetProperty(source);
}

CPulloutLine::~CPulloutLine()
{
    delete LeaderLine;
    delete LeaderMark;
    delete LeaderText;
}

void CPulloutLine::CreateParts(const CLine* path)
{
    ReplacePart(LeaderLine, path ? CopyOf(*path) : std::make_unique<CLine>());
    ReplacePart(LeaderMark, std::make_unique<CMarkPoint>(CSizeObj::defMarkSType));
    ReplacePart(LeaderText, NewAnnotationText(CSizeObj::defTextBlank));
    TextDist = CSizeObj::defTextDist;
}

void CPulloutLine::Serialize(CArchive& ar)
{
    const int version = CurrentDocumentVersion();
    CStroke::Serialize(ar);
    StoredPart line(LeaderLine);
    StoredPart mark(LeaderMark);
    StoredPart text(LeaderText);
    ar.Transfer(line.isPresent, mark.isPresent, text.isPresent, TextDist);
    // Older documents have no such value, so it is neither read nor written for them, and a leader
    // being loaded keeps what it had, 0 by default.
    if (version >= kVersionFixedNotes)
        ar.Transfer(TextFixed);
    line.Serialize(ar);
    mark.Serialize(ar);
    text.Serialize(ar);
}

void CPulloutLine::SetProperty(UINT property, int value)
{
    CStroke::SetProperty(property, value);
    if (LeaderLine)
        LeaderLine->SetProperty(property, value);
    // The call is virtual, so texts added by a derived leader take the property too.
    if (property != kPropLineType)
        Set2ndProperty(property, value);
}

int CPulloutLine::Get2ndProperty(UINT property) const
{
    // The note answers for the whole second style; the mark is not asked.
    return LeaderText ? LeaderText->GetProperty(property) : CStroke::Get2ndProperty(property);
}

void CPulloutLine::Set2ndProperty(UINT property, int value)
{
    if (LeaderText)
        LeaderText->SetProperty(property, value);
    if (LeaderMark)
        LeaderMark->SetProperty(property, value);
}

void CPulloutLine::Set2ndLineType(CLTypeArray* table)
{
    ConvertSecondLineTypeToId(*this, table);
}

CString CPulloutLine::GetFontName() const
{
    return LeaderText ? LeaderText->GetFontName() : CString();
}
