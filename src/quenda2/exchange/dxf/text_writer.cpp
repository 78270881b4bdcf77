/*
 * Writes a text object to a DXF drawing as an `OdDbText` entity, and adds or updates text style
 * records there. `CText::WriteDxf` works on a copy of the text, hands it to `WriteEntity`, and for
 * an enclosed text then has the enclosure's own object written with the same arguments.
 * `WriteEntity` takes its points and lengths through the `EntityWriter`, and uses the standard
 * style. `CText::addStyle` is a separate path, which looks a style up by name before it fills it
 * in.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/code_page.h"
#include "platform/base/numbers.h"
#include "platform/drawing_db/database.h"
#include "quenda2/exchange/dxf/entity_writer.h"
#include "quenda2/exchange/dxf/text_proportions.h"
#include "quenda2/objects/text/enclosure.h"
#include "quenda2/objects/text/text.h"

namespace {

/// DXF has no character spacing, so blanks stand in for it.
int BlanksPerGap(const CText& text)
{
    constexpr int kMostBlanks = 100;
    // Text without extra spacing gets no blanks, and a width of 0 must not reach the division
    // below.
    if (text.CharSpace <= 0 || text.CharWidth <= 0)
        return 0;
    // Rounds to whole blanks: a space of 3 at a width of 2 gives 1.5 + 0.5 = 2 blanks, and 0.8 at
    // the same width gives 0.9, so none.
    return std::min(TruncateToInt(text.CharSpace / text.CharWidth + 0.5), kMostBlanks);
}

CString SpacedOut(const CString& text, int blanksPerGap)
{
    static const CString kBlank = "　"_sjis;
    CString gap;
    for (int i = 0; i < blanksPerGap; ++i)
        gap += kBlank;

    CString spaced;
    bool followsCharacter = false;
    // Goes by Shift_JIS characters and not by bytes, since a blank between the two bytes of one
    // character would break it.
    for (const std::string_view character : sjis::Characters(text.View())) {
        const bool isLineBreak = character == "\r" || character == "\n";
        // A gap goes between two characters of the same line. With one blank per gap, "AB", a line
        // break and "C" become "A", blank, "B", the break and "C".
        if (followsCharacter && !isLineBreak)
            spaced += gap;
        spaced.Append(character);
        followsCharacter = !isLineBreak;
    }
    return spaced;
}

double WidthFactor(const CText& text)
{
    // A height of 0 gives infinity or NaN here and a width of 0 gives 0. `isnormal` refuses them
    // all, and the factor falls back to 1.
    const double proportion = text.CharWidth / text.CharHeight;
    return std::isnormal(proportion) ? proportion : 1;
}

OdDb::TextHorzMode HorizontalMode(UINT position)
{
    const UINT horizontal = position & kAlignHorizontalMask;
    if (horizontal == kAlignLeft)
        return OdDb::kTextLeft;
    // Whatever is neither left nor right counts as centred.
    return horizontal == kAlignRight ? OdDb::kTextRight : OdDb::kTextCenter;
}

OdDb::TextVertMode VerticalMode(UINT position)
{
    switch (position & kAlignVerticalMask) {
        case kAlignTop: return OdDb::kTextTop;
        case kAlignBottom: return OdDb::kTextBottom;
        case kAlignMiddle: return OdDb::kTextVertMid;
        default: return OdDb::kTextBase;
    }
}

OdDbTextStyleTablePtr TextStylesOf(const OdDbDatabase& database)
{
    // Opened for writing because `FindOrAddStyle` may add a record to it.
    return database.getTextStyleTableId().safeOpenObject(OdDb::kForWrite);
}

/// `text` has its outline up to date.
void WriteEntity(const CText& text, const dxf::EntityWriter& writer, const OdDbDatabase& database)
{
    const CDPoint& startOfLastLine = *text.Rect.GetPt(4);
    const auto entity = writer.Append<OdDbText>();
    // The position is the baseline start of the last line, whereas the alignment point set further
    // down follows the anchor in `text.Position`.
    entity->setPosition(writer.Point<OdGePoint3d>(
        startOfLastLine + dxf::AnchorShift(kAlignBaseline, text.Angle, text.CharHeight)));
    entity->setHeight(writer.Length(text.CharHeight) * dxf::kCapitalHeight);
    entity->setWidthFactor(WidthFactor(text));
    entity->setTextString(SpacedOut(text.WithoutSymbolCode(), BlanksPerGap(text)));
    entity->setTextStyle(TextStylesOf(database)->getAt(OdDb::kStandardStyle));
    entity->setRotation(text.Angle);
    entity->setOblique(0);
    entity->setHorizontalMode(HorizontalMode(text.Position));
    entity->setVerticalMode(VerticalMode(text.Position));
    entity->setAlignmentPoint(writer.Point<OdGePoint3d>(
        text.Org + dxf::AnchorShift(text.Position, text.Angle, text.CharHeight)));
}

OdDbObjectId FindOrAddStyle(const OdDbDatabase& database, const CString& name, bool isShapeFile)
{
    const OdDbTextStyleTablePtr styles = TextStylesOf(database);
    // A known style comes back as it is; `isShapeFile` is applied to a new record alone.
    if (OdDbObjectId known = styles->getAt(name); !known.isNull())
        return known;
    const auto style = OdDbTextStyleTableRecord::createObject();
    style->setName(name);
    style->setIsShapeFile(isShapeFile);
    return styles->add(style);
}

}  // namespace

void CText::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                     const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    if (String.IsEmpty() || database.isNull())
        return;
    // What is exported is what is shown: an enclosed text lies level.
    CText shown(this);
    // Only the copy is turned, so exporting leaves this object's angle alone.
    if (IsTextWithSymbol())
        shown.SetAngle(0.0);
    WriteEntity(shown, {*this, database, scale, origin, base, layer, pen, lineType}, *database);

    if (IsTextWithSymbol()) {
        const auto symbol = Enclosure(*this).MakeObject(*this);
        symbol->WriteDxf(database, scale, origin, base, layer, pen, lineType);
    }
}

// A second call with the same name updates the one record instead of adding another. Without a
// database the id returned is null.
OdDbObjectId CText::addStyle(OdDbDatabase* database, const CString& name, double textSize,
                             double xScale, double priorSize, double obliquing,
                             const CString& fileName, const CString& bigFontFileName,
                             bool isShapeFile, const CString& typeface, bool bold, bool italic,
                             int charset, int pitchAndFamily)
{
    constexpr double kShapeFilePriorSize = 22.45;
    if (!database)
        return {};
    OdDbObjectId id = FindOrAddStyle(*database, name, isShapeFile);
    const OdDbTextStyleTableRecordPtr style = id.safeOpenObject(OdDb::kForWrite);
    style->setTextSize(textSize);
    style->setXScale(xScale);
    style->setPriorSize(isShapeFile ? kShapeFilePriorSize : priorSize);
    style->setObliquingAngle(obliquing);
    style->setFileName(fileName);
    // An empty name sets nothing, so a style that was there before keeps its big font, and
    // likewise its font below.
    if (!bigFontFileName.IsEmpty())
        style->setBigFontFileName(bigFontFileName);
    if (!typeface.IsEmpty())
        style->setFont(typeface, bold, italic, charset, pitchAndFamily);
    return id;
}
