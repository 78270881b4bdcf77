/*
 * Holds what dimensions share: the style, ownership of two end marks and a text, storage, and the
 * wording of the value. Properties pass from the dimension to its parts, except the line type,
 * which the parts keep separately. For the value, a virtual measuring method gives a number, which
 * is then scaled, given its unit and written behind the header. The measuring methods here return
 * 0, so a derived class has to override the one its kind of value calls.
 */
#include "quenda2/annotations/dimensions/dimension.h"

#include <algorithm>
#include <cmath>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/core/geometry/geometry.h"

IMPLEMENT_SERIAL(CSizeObj, CStroke, 1)

namespace {

// The number is already converted to the unit, which is empty for an unknown one.
struct Quantity {
    double number;
    CString unit;
};

// Paper millimetres times the scale are real millimetres: 50 at scale 200 is 10000 mm, 1000 cm, 10
// m or 0.01 km. An unknown unit leaves the paper length unscaled. The scale is a `double` here, so
// dividing it drops no fraction.
Quantity RealLength(double onPaper, double scale, int unit)
{
    switch (unit) {
        case kUnitMillimetres: return {scale * onPaper, "mm"};
        case kUnitCentimetres: return {scale / 10 * onPaper, "cm"};
        case kUnitMetres: return {scale / 1000 * onPaper, "m"};
        case kUnitKilometres: return {scale / 1000000 * onPaper, "km"};
        default: return {onPaper, ""};
    }
}

CString Written(const Quantity& quantity, int decimals, bool withUnit)
{
    // A damaged file could ask for two thousand million of them.
    constexpr int kMostDecimals = 100;
    const CString number =
        CString::Formatted("%.*f", std::min(decimals, kMostDecimals), quantity.number);
    return withUnit ? number + quantity.unit : number;
}

}  // namespace

// The parts come before the second line type, because they are what carries it.
CSizeObj::CSizeObj()
{
    CStroke::SetProperty();
    CreateParts();
    TakeHostLineType(*this);
    TakeHostSecondLineType(*this);
}

CSizeObj::CSizeObj(int lineType, int layer, int scale, int group)
    : CStroke(lineType, layer, scale, group)
{
    CreateParts();
    // In a constructor the call cannot reach an override of a derived class, and the qualified
    // name makes that plain.
    CSizeObj::Set2ndProperty(kPropLineType, lineType);
}

CSizeObj::CSizeObj(const CSizeObj* source)
    : DirectType(source->DirectType),
      SizeExt(source->SizeExt),
      bSubS(source->bSubS),
      bSubE(source->bSubE),
      SubExt(source->SubExt),
      SubBlk(source->SubBlk),
      TextPos(source->TextPos),
      TextDist(source->TextDist),
      TextHeader(source->TextHeader),
      TextBUnit(source->TextBUnit),
      TextUnit(source->TextUnit),
      TextDigit(source->TextDigit),
      IsAuto(source->IsAuto)
{
    CStroke::SetProperty(source);
    // Should a later copy throw, the destructor would not run for this unfinished object, so the
    // marks stay in smart pointers until nothing more can fail.
    std::unique_ptr<CMarkPoint> start(CopyOfPart(source->MarkS));
    std::unique_ptr<CMarkPoint> end(CopyOfPart(source->MarkE));
    SizeText = CopyOfPart(source->SizeText);
    MarkS = start.release();
    MarkE = end.release();
}

CSizeObj::~CSizeObj()
{
    delete MarkS;
    delete MarkE;
    delete SizeText;
}

// Overwrites the three pointers without freeing anything, so it is for constructors, where they
// are still null.
void CSizeObj::CreateParts()
{
    auto start = std::make_unique<CMarkPoint>(defMarkSType);
    auto end = std::make_unique<CMarkPoint>(defMarkEType);
    SizeText = NewAnnotationText(defTextBlank).release();
    MarkS = start.release();
    MarkE = end.release();
}

void CSizeObj::ReplaceStartMark(int type)
{
    ReplacePart(MarkS, std::make_unique<CMarkPoint>(type));
    // The new mark has to be in place first, since the second line type is stored in the parts.
    TakeHostSecondLineType(*this);
}

// The record with the flags for present parts precedes the parts, so loading knows which ones
// follow. The order is the stored format. `bSubS` and `bSubE` are not in it; `CSizeArc` stores
// them itself.
void CSizeObj::Serialize(CArchive& ar)
{
    CStroke::Serialize(ar);
    StoredPart start(MarkS);
    StoredPart end(MarkE);
    StoredPart text(SizeText);
    ar.Transfer(DirectType, SizeExt, SubExt, SubBlk, start.isPresent, end.isPresent, text.isPresent,
                TextPos, TextDist, TextHeader, TextBUnit, TextUnit, TextDigit, IsAuto);
    start.Serialize(ar);
    end.Serialize(ar);
    text.Serialize(ar);
}

void CSizeObj::SetProperty(UINT property, int value)
{
    CStroke::SetProperty(property, value);
    if (property != kPropLineType)
        Set2ndProperty(property, value);
}

void CSizeObj::Set2ndProperty(UINT property, int value)
{
    for (CStroke* part : std::initializer_list<CStroke*>{SizeText, MarkS, MarkE}) {
        if (part)
            part->SetProperty(property, value);
    }
}

// The text answers for the marks as well. Without a text the base class does, even if there are
// marks.
int CSizeObj::Get2ndProperty(UINT property) const
{
    return SizeText ? SizeText->GetProperty(property) : CStroke::Get2ndProperty(property);
}

void CSizeObj::Set2ndLineType(CLTypeArray* table)
{
    ConvertSecondLineTypeToId(*this, table);
}

CString CSizeObj::GetFontName() const
{
    return SizeText ? SizeText->FontName : CString();
}

void CSizeObj::SetFontName(const CString& name)
{
    if (SizeText)
        SizeText->FontName = name;
}

int CSizeObj::GetStepArrowDirection() const
{
    enum StepDirection { kUnknown, kOutwards, kInwards };
    if (DirectType < kLineNone || DirectType > kLineThrough)
        return kUnknown;
    // Relies on the order of `DimensionLineStyle`: the two styles before `kLineStubs` give 1, that
    // one and `kLineThrough` give 2. Values outside the enumeration have already given 0.
    return DirectType < kLineStubs ? kOutwards : kInwards;
}

// There is nothing to measure at this level, so the argument makes no difference.
void CSizeObj::SetIsAuto(int /*on*/)
{
    IsAuto = kValueNone;
}

CString CSizeObj::GetScaleStr() const
{
    return {};
}

double CSizeObj::GetScaleReal(const CStroke* /*measured*/) const
{
    return 0;
}

double CSizeObj::GetScaleShadow(const CStroke* /*measured*/, const CStroke* /*along*/) const
{
    return 0;
}

double CSizeObj::GetScaleAngle(const CStroke* /*arc*/) const
{
    return 0;
}

CSizeObj* CSizeObj::Divide(const CDPoint* /*p*/)
{
    return nullptr;
}

// An override of the version without arguments hides this one by name in the derived class, where
// `ValueText` remains within reach.
CString CSizeObj::GetScaleStr(const CStroke* measured, const CStroke* along) const
{
    return ValueText(IsAuto, measured, along);
}

// The kind of value decides how `TextUnit` is read, because the two unit enumerations share
// numbers: 1 is centimetres for a length and radians for an angle.
CString CSizeObj::ValueText(int value, const CStroke* measured, const CStroke* along) const
{
    const auto text = [this](const Quantity& quantity) {
        return TextHeader + Written(quantity, TextDigit, TextBUnit != 0);
    };
    const auto length = [&](double onPaper) {
        return text(RealLength(onPaper, GetScale(), TextUnit));
    };
    switch (value) {
        case kValueLength: return length(GetScaleReal(measured));
        case kValueProjectedLength: return length(GetScaleShadow(measured, along));
        // Angles do not depend on the drawing scale, so they bypass `RealLength`. A unit that is
        // neither of the two leaves just the header.
        case kValueAngle:
            if (TextUnit == kUnitDegrees)
                return text({ToDegrees(GetScaleAngle(along)), "°"_sjis});
            return TextUnit == kUnitRadians ? text({GetScaleAngle(along), "rad"}) : TextHeader;
        // Without a measurable kind the text is a zero length: with two decimals and millimetres
        // shown, the header is followed by "0.00mm".
        default: return length(0);
    }
}
