/*
 * Builds, copies and stores the data of a text and answers questions about its string. `Assign` is
 * the common path for the defining fields and also derives the multi-line flag; the outline and
 * the line types are handled apart from it. The outline needs its five points from `CreateOutline`
 * before `RecalcRect` can place them. The list of line types may be shorter or longer than the
 * number of lines, so an index has to be checked against it.
 */
#include "quenda2/objects/text/text.h"

#include "platform/base/archive.h"
#include "quenda2/core/document_version.h"
#include "quenda2/objects/text/enclosure.h"
#include "quenda2/objects/text/full_width.h"
#include "quenda2/objects/text/text_strings.h"

IMPLEMENT_SERIAL(CText, CStroke, 1)

int CText::bAbleSnap = 1;
CString CText::curFontname = "ＭＳ ゴシック"_sjis;

CText::CText()
{
    // The properties come before `RecalcRect`, which passes them on to the outline.
    SetProperty();
    CreateOutline();
    RecalcRect();
}

CText::CText(const TEXTPARAMS* params) : CText()
{
    Assign(*params);
    RecalcRect();
}

CText::CText(const CString& text, CDPoint origin, double width, double height, double space,
             double angle, UINT position)
    : CText()
{
    Assign({text, origin, width, height, space, angle, position, curFontname, kCharsetDefault});
    RecalcRect();
}

// The line types are copied separately because `TEXTPARAMS` has no field for them. `RectMode` is
// not carried over.
CText::CText(const CText* source) : MultitextLTypes(source->MultitextLTypes)
{
    SetProperty(source);
    Assign(source->Params());
    CreateOutline();
    RecalcRect();
}

CText::CText(int lineType, int layer, int scale, int group)
    : CStroke(lineType, layer, scale, group), Rect(lineType, layer, scale, group)
{
    // All five points lie at the origin until `RecalcRect` is called.
    CreateOutline();
}

TEXTPARAMS CText::Params() const
{
    return {String, Org, CharWidth, CharHeight, CharSpace, Angle, Position, FontName, CharSet};
}

void CText::Assign(const TEXTPARAMS& params)
{
    String = params.String;
    Org = params.Org;
    CharWidth = params.CharWidth;
    CharHeight = params.CharHeight;
    CharSpace = params.CharSpace;
    Angle = params.Angle;
    Position = params.Position;
    FontName = params.FontName;
    CharSet = params.CharSet;
    SetMultilineFlag();
}

void CText::CopyData(const CText& from)
{
    Assign(from.Params());
    RectMode = from.RectMode;
    MultilineFlag = from.MultilineFlag;
    MultitextLTypes = from.MultitextLTypes;
    for (int i = 0; i < kOutlinePoints; ++i)
        *Rect.GetPt(i) = *from.Rect.GetPt(i);
    CStroke::CopyData(from);
    // Comes last, so that the outline takes the properties this text has after the copy.
    Rect.SetProperty(this);
}

void CText::Serialize(CArchive& ar)
{
    const int version = CurrentDocumentVersion();
    CStroke::Serialize(ar);
    if (ar.IsStoring() && CharSet == kCharsetStrokeFont)
        FontName.Empty();
    ar.Transfer(Org.x, Org.y, CharWidth, CharHeight, CharSpace, Angle, Position, String, FontName,
                CharSet);
    // The flag is not stored, so it is derived from the string. Emptying the list matters for
    // older documents, which bring no line types to replace what was there.
    if (ar.IsLoading()) {
        SetMultilineFlag();
        EmptyLtypeList();
    }
    if (version >= kVersionNewest)
        SerializeLineTypes(ar);
}

void CText::SerializeLineTypes(CArchive& ar)
{
    auto count = static_cast<UINT>(MultitextLTypes.size());
    ar.Transfer(count);
    if (ar.IsLoading()) {
        ar.RequireItems(count, sizeof(int));
        MultitextLTypes.resize(count);
    }
    for (int& lineType : MultitextLTypes)
        ar.Transfer(lineType);
}

void CText::SetString(const CString& text)
{
    String = text;
    SetMultilineFlag();
    // The list is not shortened here: entries past the last line stay, and apply again when the
    // string gets more lines.
    if (IsMultilineText())
        GrowLineTypes(LinesOf(String.View()).size());
}

void CText::SetMultilineFlag()
{
    MultilineFlag = String.Find('\n') >= 0;
}

void CText::SetMultitextLType(UINT line, int lineType)
{
    // The index is widened before 1 is added. In a 64-bit build 0xFFFFFFFF becomes 0x100000000,
    // which `GrowLineTypes` refuses; a 32-bit sum would wrap to 0 and be accepted.
    if (GrowLineTypes(std::size_t{line} + 1))
        MultitextLTypes[line] = lineType;
}

int CText::GetMultitextLType(UINT line)
{
    return GrowLineTypes(std::size_t{line} + 1) ? MultitextLTypes[line] : GetLineType();
}

bool CText::GrowLineTypes(std::size_t count)
{
    // An index of -1, made unsigned, would otherwise ask for 16 GB.
    constexpr std::size_t kMaxLineTypes = 1 << 20;
    if (count > MultitextLTypes.size() && count <= kMaxLineTypes)
        MultitextLTypes.resize(count, GetLineType());
    return count <= MultitextLTypes.size();
}

int CText::LineTypeOfLine(std::size_t line) const
{
    const bool hasOwn = line < MultitextLTypes.size() && MultitextLTypes[line] >= kByLayer;
    return hasOwn ? MultitextLTypes[line] : GetLineType();
}

int CText::IsTextWithSymbol() const
{
    return !Enclosure::CodeOf(String.View()).empty();
}

CString CText::GetSymbolCode() const
{
    return CString(Enclosure::CodeOf(String.View()));
}

CString CText::WithoutSymbolCode() const
{
    return String.Mid(GetSymbolCode().GetLength());
}

CString CText::Mbbtombc() const
{
    CString fullWidth;
    for (const std::string_view character : sjis::Characters(String.View())) {
        const unsigned code = FullWidthCode(character);
        // In code page 932 "A" (0x41) becomes 0x8260 and is added as 0x82, 0x60. Line breaks have
        // no full-width form and drop out, so the lines run together.
        if (code > 0xFF) {
            fullWidth += static_cast<char>(code >> 8);
            fullWidth += static_cast<char>(code & 0xFF);
        }
    }
    return fullWidth;
}
