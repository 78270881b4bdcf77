/*
 * Builds line types, makes their two pens from colour and width, and draws polylines in their dash
 * patterns. Constructors and assignment fill the fields first and then call `CreatePenDirect`, so
 * the pens start out cosmetic. A style supplies the default dash lengths; `Pattern` then hands the
 * lengths in use to comparison, validation and drawing. `DrawChain` draws with the pen that the
 * caller has selected, except for closed outlines of geometric line types, where it selects its
 * own.
 */
#include "quenda2/core/tables/line_type.h"

#include <algorithm>
#include <array>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/view/dashes.h"
#include "quenda2/core/view/view_info.h"

namespace {

// In millimetres and ascending order. `GetLWeightFromDxf` takes the first class that is wide
// enough and so depends on the order.
constexpr std::array<double, CLineType::kWidthClasses> kClassWidths = {0.13, 0.18, 0.25, 0.35, 0.5,
                                                                       0.7,  1.0,  1.4,  2.0};

// Lengths beyond `count` are 0, so copying the whole array also clears what an earlier, longer
// pattern left.
struct DefaultPattern {
    int count = 0;
    double lengths[CLineType2::kMaxSegments] = {};
};

DefaultPattern DefaultPatternOf(int style)
{
    // Dash-dot is dash 5, gap 1, dot 1, gap 1. Counts are even, so a repeat starts with a dash
    // after a gap. Solid, by-block and unknown styles have no lengths.
    switch (style) {
        case kStyleDashed: return {2, {5, 1}};
        case kStyleDotted: return {2, {1, 1}};
        case kStyleDashDot: return {4, {5, 1, 1, 1}};
        case kStyleDashDotDot: return {6, {5, 1, 1, 1, 1, 1}};
        default: return {};
    }
}

CPen GeometricPen(int endCap, double widthMm, COLORREF colour)
{
    // The fraction is cut off: at ten units to the millimetre, 0.35 mm becomes 3.
    return {PS_GEOMETRIC | PS_JOIN_MITER | endCap, TruncateToInt(widthMm * CViewInfo::kUnitsPerMm),
            colour};
}

void DrawInPattern(CDC* dc, const CViewInfo* view, PointRun points, std::span<const double> pattern)
{
    if (pattern.empty())
        DrawPolyline(dc, view, points);
    else
        DrawDashedPolyline(dc, view, points, pattern);
}

}  // namespace

CLineType::CLineType(const CString& name, int style, int widthIndex, COLORREF /*unused*/, int id)
    : Id(id), Name(name), Type(style), WidthIndex(widthIndex)
{}

void CLineType::NameCnv(bool toBlank)
{
    // Not reversible for a name with both characters: "a b~c" turned to blanks and back is
    // "a~b~c".
    if (toBlank)
        Name.Replace('~', ' ');
    else
        Name.Replace(' ', '~');
}

CLineType2::CLineType2(const CLineType2* source)
{
    // A null source leaves the defaults, without pens.
    if (source)
        *this = *source;
}

CLineType2::CLineType2(const CString& name, int style, int widthIndex, COLORREF colour,
                       COLORREF revColour, int id)
    : CLineType2(name, style, widthIndex, WidthOfClass(widthIndex), colour, revColour, 0, nullptr,
                 id)
{
    // The pens exist already by now, and they do not depend on the lengths.
    SetDefaultSegment(style);
}

CLineType2::CLineType2(const CString& name, int style, int widthIndex, double widthMm,
                       COLORREF colour, COLORREF revColour, int count, const double* lengths,
                       int id)
    : CLineType(name, style, widthIndex, colour, id),
      WidthMm(widthMm),
      SegCount(std::clamp(count, 0, kMaxSegments)),
      Color(colour),
      RevColor(revColour)
{
    // Reads eight values whatever `count` is. Without `lengths` they stay 0, although `SegCount`
    // still takes `count`.
    if (lengths)
        std::copy_n(lengths, kMaxSegments, Segment);
    CreatePenDirect(FALSE);
}

CLineType2& CLineType2::operator=(const CLineType2& source)
{
    if (this != &source) {
        Id = source.Id;
        Name = source.Name;
        Type = source.Type;
        WidthIndex = source.WidthIndex;
        NoDelete = source.NoDelete;
        WidthMm = source.WidthMm;
        SegCount = source.SegCount;
        std::ranges::copy(source.Segment, Segment);
        DxfColorKind = source.DxfColorKind;
        Color = source.Color;
        RevColor = source.RevColor;
        std::ranges::copy(source.SenSyakudo, SenSyakudo);
    }
    // The pens are made from the copied fields. Assigning a line type to itself gets here too, and
    // turns geometric pens cosmetic.
    CreatePenDirect(FALSE);
    return *this;
}

bool CLineType2::operator==(const CLineType2& other) const
{
    return Name == other.Name && Type == other.Type && WidthIndex == other.WidthIndex &&
           Color == other.Color && RevColor == other.RevColor && WidthMm == other.WidthMm &&
           std::ranges::equal(SenSyakudo, other.SenSyakudo) && DxfColorKind == other.DxfColorKind &&
           HasPatternOf(other);
}

void CLineType2::CreatePenDirect(int geometric)
{
    // Without a colour there is nothing to widen, so `Geometric` stays 0 even when it is asked
    // for.
    Geometric = geometric != 0 && Color != kNoColor;
    if (Color == kNoColor) {
        Pen.CreatePen(PS_NULL, 0, kBlack);
        RevPen.CreatePen(PS_NULL, 0, kWhite);
    } else if (Geometric) {
        Pen = GeometricPen(PS_ENDCAP_FLAT, WidthMm, Color);
        RevPen = GeometricPen(PS_ENDCAP_FLAT, WidthMm, RevColor);
    } else {
        // Far above any width class. A file may hold any index, and with a pen wider than the
        // screen each dash anywhere near it would paint all of it.
        constexpr int kMostPixels = 32;
        // Half the index: 1 to 3 give one pixel, 4 gives two, 9 gives four. An index of 0 or less
        // also gives one.
        const int pixels = std::clamp(WidthIndex / 2, 1, kMostPixels);
        Pen.CreatePen(PS_SOLID, pixels, Color);
        RevPen.CreatePen(PS_SOLID, pixels, RevColor);
    }
}

void CLineType2::SetDefaultSegment(int style)
{
    SetType(style);
    const DefaultPattern pattern = DefaultPatternOf(style);
    std::ranges::copy(pattern.lengths, Segment);
}

void CLineType2::SetType(int style)
{
    // Going from dashed to dash-dot raises the count from 2 to 4 and brings the old values at
    // positions 2 and 3 into use.
    Type = style;
    SegCount = DefaultPatternOf(style).count;
}

void CLineType2::SetWidth(int widthIndex)
{
    constexpr double kMmPerStep = 0.2;
    WidthIndex = widthIndex;
    // Index 5 gives 1.0 mm here, but 0.5 mm through `WidthOfClass`.
    WidthMm = widthIndex * kMmPerStep;
}

void CLineType2::SetSenSyakudo(double dashDot, double dashDotDot, double dotted, double dashed)
{
    std::ranges::copy(std::array{dashDot, dashDotDot, dotted, dashed}, SenSyakudo);
}

std::span<const double> CLineType2::Pattern() const
{
    // The span points into this object: it shows later changes and must not outlive it.
    return {Segment, static_cast<std::size_t>(std::clamp(SegCount, 0, kMaxSegments))};
}

bool CLineType2::HasPatternOf(const CLineType2& other) const
{
    return std::ranges::equal(Pattern(), other.Pattern());
}

int CLineType2::IsValidSectionSetting() const
{
    // An empty pattern passes, so solid lines are valid; 5, 0 fails.
    return std::ranges::all_of(Pattern(), [](double length) { return length > 0; });
}

double CLineType2::GetLogWidth(int index)
{
    return kClassWidths[index >= 0 && index < kWidthClasses ? static_cast<std::size_t>(index) : 0];
}

double CLineType2::WidthOfClass(int widthIndex)
{
    // Saturating, because taking 1 from the lowest int would overflow. Classes 0 and 10 both miss
    // the table and give 0.13 mm.
    return GetLogWidth(SaturatingSubtract(widthIndex, 1));
}

void CLineType2::_DrawChainLine(const CPtrArray* points, CDC* dc, const CViewInfo* view) const
{
    if (points)
        DrawChain(*points, dc, view);
}

void CLineType2::DrawChain(PointRun points, CDC* dc, const CViewInfo* view) const
{
    // The size is tested first because an empty run has no front. A single point counts as closed.
    if (Geometric == 1 && points.size() > 0 && points.front() == points.back()) {
        // Flat ends would leave a notch in the corner where the outline closes.
        const ScopedSelection squareEnds(dc, GeometricPen(PS_ENDCAP_SQUARE, WidthMm, Color));
        DrawInPattern(dc, view, points, Pattern());
    } else {
        DrawInPattern(dc, view, points, Pattern());
    }
}
