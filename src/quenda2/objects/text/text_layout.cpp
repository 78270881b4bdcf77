/*
 * Measures a text and derives its outline, its single lines and its extent. Widths come from the
 * string by arithmetic alone, at half a cell for each byte, without asking the font. `RecalcRect`
 * builds the outline from them, and `GetMinMax` calls it before looking at the outline or a
 * symbol. `SeparateByLRLF` makes independent texts that are measured in the same way.
 */
#include <algorithm>

#include "platform/base/code_page.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/text/enclosure.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/objects/text/text_strings.h"

namespace {

double CountCharacters(std::string_view text)
{
    double count = 0;
    for (std::size_t at = 0; at < text.size(); at += sjis::CharacterSize(text, at))
        ++count;
    return count;
}

/// The length in full-width characters.
double CountCells(std::string_view text)
{
    return static_cast<double>(text.size()) / 2;
}

double WidthOfLine(const CText& text, std::string_view line)
{
    line.remove_prefix(Enclosure::CodeOf(line).size());
    // Gaps lie only between characters: "ABC" with a width of 10 and a gap of 2 gives 1.5 * 10 + 2
    // * 2 = 19.
    return CountCells(line) * text.CharWidth + (CountCharacters(line) - 1) * text.CharSpace;
}

void AddSingleLines(const CText& text, Extent& extent)
{
    const OwnedList lines(text.SeparateByLRLF());
    for (CStroke* line : lines) {
        // `RecalcRect` moves an empty text to (0, 0), so an empty line would stretch the extent to
        // the origin. `GetMinMax` does not recurse further, because a single line has no line
        // feed.
        if (!static_cast<CText*>(line)->String.IsEmpty())
            extent.Add(line->GetMinMax());
    }
}

}  // namespace

void CText::SetOrg(CDPoint origin)
{
    Org = origin;
    RecalcRect();
}

void CText::SetAngle(double angle)
{
    Angle = NormalizeAngle(angle);
    RecalcRect();
}

void CText::SetAngle(CDPoint towards)
{
    SetAngle(MyAtan(&Org, &towards));
}

double CText::GetWidth() const
{
    return WidthOfLine(*this, String.View());
}

void CText::CalcTotalWidthHight(double* width, double* height) const
{
    if (!IsMultilineText()) {
        *width = GetWidth();
        *height = CharHeight;
        return;
    }
    const auto lines = LinesOf(String.View());
    double widest = WidthOfLine(*this, lines.front());
    for (const std::string_view line : lines)
        widest = std::max(widest, WidthOfLine(*this, line));
    *width = widest;
    *height = static_cast<double>(lines.size()) * CharHeight;
}

void CText::CreateOutline()
{
    // Call it once for each text: `RecalcRect` sets the first five points in place and would leave
    // further ones behind.
    for (int i = 0; i < kOutlinePoints; ++i)
        Rect.AddPt(kOrigin);
}

void CText::RecalcRect()
{
    double width = 0;
    double height = 0;
    if (String.IsEmpty())
        Org.SetXY(0, 0);
    else
        CalcTotalWidthHight(&width, &height);

    const CDPoint start = AlignedCorner(Position, width, height) + Org;
    const CDPoint corners[kOutlinePoints] = {{}, {width, 0}, {width, height}, {0, height}, {}};
    for (int i = 0; i < kOutlinePoints; ++i)
        *Rect.GetPt(i) = start + corners[i];
    // The corners are laid out level on each call and then turned about `Org`, so repeated calls
    // do not add up their turns.
    Rect.Rot(&Org, Angle);
    Rect.SetProperty(this);
}

void CText::SetSpaceWidthAuto(double width, double total)
{
    const double cells = CountCells(String.View());
    const double gaps = CountCharacters(String.View()) - 1;
    // "ABCD" has 2 cells and 3 gaps. With a width of 10, a total of 26 leaves 6, so the gap
    // becomes 2; a total of 15 leaves nothing, so the width becomes 7.5 and the gap 0. The outline
    // is not recalculated here.
    const double slack = total - cells * width;
    CharWidth = slack <= 0 && cells > 0 ? total / cells : width;
    CharSpace = slack > 0 && gaps > 0 ? slack / gaps : 0;
}

CMyObList* CText::SeparateByLRLF() const
{
    const auto lines = LinesOf(String.View());
    const CDPoint lineUp = Rotated({0, CharHeight}, Angle);
    const auto linesBelowFirst = static_cast<double>(lines.size() - 1);
    // Counted in line heights above `Org`. Of three lines, the first stands at 2 when the
    // alignment shifts by 0, and at 1 when it shifts by -1; the others follow one height lower
    // each. Only the lines below the first count, as each new text is aligned by its own height
    // again.
    const double firstLevel = linesBelowFirst + AlignedCorner(Position, 0, linesBelowFirst).y;

    OwnedList texts;
    TEXTPARAMS params = Params();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        params.String.SetString(lines[i]);
        params.Org = Org + lineUp * (firstLevel - static_cast<double>(i));
        auto text = std::make_unique<CText>(0, 0, 1, 0);
        text->SetProperty(this);
        // Follows the general `SetProperty`, so that the line's own type has the last word.
        text->SetProperty(kPropLineType, LineTypeOfLine(i));
        text->Assign(params);
        text->RecalcRect();
        texts.Add(std::move(text));
    }
    return texts.release();
}

CVect CText::GetMinMax()
{
    RecalcRect();
    // A symbol surrounds the circle through the corners of the text's box, so its bounds cover the
    // box as well.
    Extent extent = IsTextWithSymbol() ? Enclosure(*this).Bounds() : Extent::Of(Rect.GetMinMax());
    // Each line is drawn on its own, so the symbol of one can reach past the box of them all.
    if (IsMultilineText() && String.Find('\\') >= 0)
        AddSingleLines(*this, extent);
    return extent.Box();
}
