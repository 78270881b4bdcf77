// Reverse colours, and the DXF colour indexes, line-type names and line weights.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/numbers.h"
#include "quenda2/core/tables/dxf_line_type_names.h"
#include "quenda2/core/tables/line_type.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kCyan = RGB(0, 255, 255);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kDarkGreen = RGB(0, 128, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 128);
constexpr COLORREF kDarkGrey = RGB(64, 64, 64);
constexpr COLORREF kLightGrey = RGB(192, 192, 192);

// Not symmetric: dark blue gives blue, blue gives cyan, and cyan gives blue. White has no entry
// and gets its black from the fallback in `GetReverseColor`.
constexpr std::pair<COLORREF, COLORREF> kReverseColours[] = {
    {kBlack, kWhite},     {kDarkRed, kRed},   {kRed, kDarkRed},        {kDarkGreen, kGreen},
    {kGreen, kDarkGreen}, {kYellow, kYellow}, {kDarkGrey, kLightGrey}, {kLightGrey, kDarkGrey},
    {kDarkBlue, kBlue},   {kCyan, kBlue},     {kBlue, kCyan},          {kMagenta, kMagenta},
};

// Each pair stands here both ways, so reversing twice gives the first colour back.
constexpr std::pair<COLORREF, COLORREF> kAutoReverseColours[] = {
    {kBlack, kWhite}, {kWhite, kBlack}, {kBlue, kCyan}, {kCyan, kBlue}};

// The centre and phantom families count as dashed, and the border family as dash-dot. CONTINUOUS
// needs no entry, since a name that is not found is solid.
constexpr std::pair<std::string_view, int> kDxfStyles[] = {
    {"BYBLOCK", kStyleByBlock},     {"HIDDEN", kStyleDashed},     {"HIDDEN2", kStyleDashed},
    {"HIDDENX2", kStyleDashed},     {"DASHED", kStyleDashed},     {"DASHED2", kStyleDashed},
    {"DASHEDX2", kStyleDashed},     {"CENTER", kStyleDashed},     {"CENTER2", kStyleDashed},
    {"CENTERX2", kStyleDashed},     {"PHANTOM", kStyleDashed},    {"PHANTOM2", kStyleDashed},
    {"PHANTOMX2", kStyleDashed},    {"DOT", kStyleDotted},        {"DOT2", kStyleDotted},
    {"DOTX2", kStyleDotted},        {"DASHDOT", kStyleDashDot},   {"DASHDOT2", kStyleDashDot},
    {"DASHDOTX2", kStyleDashDot},   {"BORDER", kStyleDashDot},    {"BORDER2", kStyleDashDot},
    {"BORDERX2", kStyleDashDot},    {"DIVIDE", kStyleDashDotDot}, {"DIVIDE2", kStyleDashDotDot},
    {"DIVIDEX2", kStyleDashDotDot},
};

// The DXF palette: ten standard colours, 24 hues of ten shades each, and six greys.
constexpr COLORREF kStandardColours[] = {kWhite, kRed,     kYellow, kGreen,    kCyan,
                                         kBlue,  kMagenta, kWhite,  kDarkGrey, kLightGrey};
// Black and white are both written as this index, but reading it gives white.
constexpr int kBlackOrWhite = 7;
constexpr int kFirstHue = 10;
constexpr int kShadesPerHue = 10;
// Follows the hues: 10 + 24 * 10.
constexpr int kFirstGrey = 250;
// Steps between the greys, one fewer than the six greys at 250 to 255.
constexpr int kGreySteps = 5;
constexpr int kFull = 255;

// The first entry with the key wins. A miss is empty rather than a colour, so that each caller can
// choose its own fallback.
template <class Key, class Value, std::size_t Size>
std::optional<Value> Lookup(const std::pair<Key, Value> (&table)[Size], Key key)
{
    const auto* found = std::ranges::find(table, key, &std::pair<Key, Value>::first);
    return found == std::end(table) ? std::nullopt : std::optional(found->second);
}

/// The hues 1 to 24 go from red over green and blue back towards red. Any other is black.
COLORREF PureHue(int hue)
{
    constexpr int kStepsPerThird = 8;
    constexpr int kStep = 64;
    if (hue < 1 || hue > 3 * kStepsPerThird)
        return kBlack;
    // Within a third one component fades out while the next comes in, both capped at 255. Hue 1
    // has step 0 and is pure red; hue 3 has step 2 and is (255, 128, 0); hue 5 has step 4, where
    // both reach the cap, and is yellow; hue 7 is (128, 255, 0). Hue 9 starts the next third with
    // green.
    const int step = (hue - 1) % kStepsPerThird;
    const int falling = std::min((kStepsPerThird - step) * kStep, kFull);
    const int rising = std::min(step * kStep, kFull);
    const COLORREF inThird[] = {RGB(falling, rising, 0), RGB(0, falling, rising),
                                RGB(rising, 0, falling)};
    return inThird[(hue - 1) / kStepsPerThird];
}

/// Higher shades are darker; the odd ones are mixed half with white first.
int Shaded(int component, int shade)
{
    // Shade 0 keeps the component, and shade 2 takes 255 to 204.
    if (shade % 2 == 0)
        return component * (kShadesPerHue - shade) / kShadesPerHue;
    // An odd shade is as dark as the even one before it. In shade 1 a component of 0 becomes 128
    // and 255 stays, so index 11 is (255, 128, 128). Adding 1 before halving makes that 128 and
    // not 127.
    return (component + kFull + 1) / 2 * (kShadesPerHue + 1 - shade) / kShadesPerHue;
}

int Difference(COLORREF a, COLORREF b)
{
    // The sum over the three components, from 0 to 765.
    return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
           std::abs(GetBValue(a) - GetBValue(b));
}

/// Of equally near indexes a pure hue wins, and then the lowest.
int NearestHueIndex(COLORREF colour)
{
    // Pairs compare by distance first. On a tie false sorts before true, which puts multiples of
    // ten ahead.
    const auto rank = [colour](int index) {
        return std::pair(Difference(colour, CLineType::GetLColorFromDxf(index)),
                         index % kShadesPerHue != 0);
    };
    int nearest = kFirstHue;
    auto best = rank(nearest);
    for (int index = kFirstHue + 1; index < kFirstGrey; ++index) {
        // Strictly less, so that a later index of equal rank does not displace an earlier one.
        if (const auto candidate = rank(index); candidate < best) {
            best = candidate;
            nearest = index;
        }
    }
    return nearest;
}

}  // namespace

COLORREF CLineType::GetLColorFromDxf(int index)
{
    if (index >= 0 && index < kFirstHue)
        return kStandardColours[index];
    if (index >= kFirstGrey && index <= kFirstGrey + kGreySteps) {
        // Steps of 51: 250 is black, 251 is (51, 51, 51), 255 is white.
        const int grey = (index - kFirstGrey) * kFull / kGreySteps;
        return RGB(grey, grey, grey);
    }
    // The tens give the hue and the last digit the shade. Index 35 is hue 3, (255, 128, 0), in
    // shade 5, which makes (153, 115, 76).
    const COLORREF hue = PureHue(index / kShadesPerHue);
    const int shade = index % kShadesPerHue;
    return RGB(Shaded(GetRValue(hue), shade), Shaded(GetGValue(hue), shade),
               Shaded(GetBValue(hue), shade));
}

LONG CLineType::GetRGBToDxf(COLORREF colour)
{
    if (colour == kBlack)
        return kBlackOrWhite;
    // Starts at 1 because index 0 is white too, and white has to come out as 7. Exact matches go
    // first, so red is 1 and not the equal hue 10.
    for (int index = 1; index < kFirstHue; ++index) {
        if (colour == kStandardColours[index])
            return index;
    }
    const int red = GetRValue(colour);
    // Rounds down to a grey step: 128 gives 252, which reads back as 102.
    if (red == GetGValue(colour) && red == GetBValue(colour))
        return red == kFull ? kBlackOrWhite : kFirstGrey + red * kGreySteps / kFull;
    return NearestHueIndex(colour);
}

int CLineType::GetLTypeFromDxf(const CString& name)
{
    const std::string_view own = OwnDxfName(name.View());
    const auto* found = std::ranges::find_if(
        kDxfStyles, [own](const auto& entry) { return IsDxfName(own, entry.first); });
    return found == std::end(kDxfStyles) ? kStyleSolid : found->second;
}

int CLineType::GetLWeightFromDxf(const CString& text)
{
    // Keeps a width that lies a hair below its hundredths from losing one.
    constexpr double kSlack = 0.000005;
    const int hundredths = ParseInt(text.View());
    // A weight of 30 passes over 13, 18 and 25 and stops at 35, class 4. Zero and negative weights
    // get class 1. The widest class is not tested, as it takes whatever is left.
    for (int widthIndex = 1; widthIndex < kWidthClasses; ++widthIndex) {
        if (TruncateToInt(CLineType2::WidthOfClass(widthIndex) * 100 + kSlack) >= hundredths)
            return widthIndex;
    }
    return kWidthClasses;
}

COLORREF CLineType::GetReverseColor(COLORREF colour)
{
    return Lookup(kReverseColours, colour).value_or(kBlack);
}

COLORREF CLineType2::AutoReverseColor(COLORREF colour)
{
    return Lookup(kAutoReverseColours, colour).value_or(colour);
}
