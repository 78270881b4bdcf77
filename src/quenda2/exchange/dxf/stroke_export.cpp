// The attributes of exported entities, and the export of objects that have no entity of their own.

#include <numeric>

#include "platform/base/numbers.h"
#include "platform/drawing_db/database.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/exchange/dxf/line_data.h"

namespace {

/// A style that DXF has a standard line type for.
struct PatternedStyle {
    int style;
    const char* name;
    int storedScale;  ///< Its place in `CLineType2::SenSyakudo`.
    // Without a stored scale, it is `factor` for lengths that add up to `usualPeriod`, at 1:100.
    double factor;
    int lengths;
    double usualPeriod;
};

constexpr PatternedStyle kPatternedStyles[] = {
    {kStyleDashed, "HIDDEN", 3, 0.048, 2, 6},
    {kStyleDotted, "DOT", 2, 0.075, 2, 6},
    {kStyleDashDot, "DASHDOT", 0, 0.016, 4, 8},
    {kStyleDashDotDot, "DIVIDE", 1, 0.017, 6, 10},
};
constexpr double kUsualScale = 100;
constexpr int kLastColourIndex = 255;
constexpr int kInkColourIndex = 7;

const PatternedStyle* FindPatterned(int style)
{
    for (const PatternedStyle& patterned : kPatternedStyles) {
        if (patterned.style == style)
            return &patterned;
    }
    return nullptr;
}

/// Styles 5 and 6 leave the line type of their entities to the database.
bool IsNameless(int style)
{
    return style == 5 || style == 6;
}

double LineTypeScaleOf(const CLineType2& lineType, const PatternedStyle& style, double drawingScale)
{
    const double stored = lineType.SenSyakudo[style.storedScale];
    if (stored > 0)
        return stored;
    const double period = std::accumulate(lineType.Segment, lineType.Segment + style.lengths, 0.0);
    return style.factor * period / style.usualPeriod * drawingScale / kUsualScale;
}

int ColourIndexOf(const CLineType2& lineType)
{
    const int index = CLineType::GetRGBToDxf(lineType.ExportColor());
    return index >= 0 && index <= kLastColourIndex ? index : kInkColourIndex;
}

int LineWeightOf(const CLineType2& lineType)
{
    // 0.35 * 100 must not be cut down to 34.
    constexpr double kRoundingError = 0.000001;
    return TruncateToInt(CLineType2::WidthOfClass(lineType.WidthIndex) * 100 + kRoundingError);
}

}  // namespace

void CStroke::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                       const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    const OwnedList pieces(TransformIntoLines());
    for (CStroke* piece : pieces) {
        piece->SetProperty(kPropLineType, LineTypeId);
        piece->WriteDxf(database, scale, origin, base, layer, pen, lineType);
    }
}

int CStroke::WriteDxfLayerAndLinetype(LINE_DATA* data, const CString& layer, CPen* /*pen*/,
                                      double scale, CLineType2* lineType) const
{
    *data = LINE_DATA();
    data->Layer = layer;
    if (!lineType)
        return 1;
    // DXF has no line-type scale by layer, so every entity carries its own.
    if (const PatternedStyle* style = FindPatterned(lineType->Type))
        data->LineTypeScale = LineTypeScaleOf(*lineType, *style, scale);
    if (LineTypeId >= 0) {
        data->Color = ColourIndexOf(*lineType);
        data->LineType = GetLinTypeToDxf(lineType->Type, 0);
        data->LineWeight = LineWeightOf(*lineType);
    }
    return 1;
}

CString CStroke::GetLinTypeToDxf(int style, int withCode)
{
    if (IsNameless(style))
        return {};
    const PatternedStyle* patterned = FindPatterned(style);
    const CString name = patterned ? patterned->name : "CONTINUOUS";
    return withCode == 1 ? CString::Formatted("  6\n%s\n", name) : name;
}

long CStroke::GetRGBToDxf(UINT colour)
{
    return CLineType::GetRGBToDxf(colour);
}
