/*
 * Turns combo captions into a kind and a value. Each parser returns 0 when it refuses a caption,
 * and may have changed Kind by then, so the return value has to be checked.
 */
#include "quenda2/core/combo_entry.h"

#include <string_view>

#include "platform/base/numbers.h"
#include "quenda2/core/geometry/constants.h"

namespace {

std::string_view PrefixMadeOf(std::string_view text, std::string_view characters)
{
    // When every character fits, find_first_not_of gives npos and substr takes the whole text.
    return text.substr(0, text.find_first_not_of(characters));
}

}  // namespace

int CCombo1Info::TranseCaption()
{
    const std::string_view text = Caption.Trim().View();
    std::string_view number;
    double unit = 1;
    if (text.starts_with('/')) {
        Kind = kPickDivision;
        number = PrefixMadeOf(text.substr(1), "0123456789.");
    } else if (text.ends_with('m') && Caption.ReverseFind('m') == Caption.GetLength() - 1) {
        Kind = kPickDistance;
        number = PrefixMadeOf(text, "0123456789.+-");
        // Both units end in m, so the longer one is tested here: "250mm" gives 250, and "1.5m"
        // gives 1.5 * 1000 = 1500.
        unit = text.ends_with("mm") ? 1 : kMillimetresPerMetre;
    }
    if (number.empty())
        return 0;
    Value = ParseDouble(number) * unit;
    return 1;
}

int CCombo1Info::TranseCaption2()
{
    constexpr double kLeastDenominator = 0.99;
    constexpr double kFirstBeyondInt = 2147483648.0;
    const std::string_view text = Caption.Trim().View();
    if (PrefixMadeOf(text, "0123456789:").empty())
        return 0;

    const std::size_t colon = text.find(':');
    const bool hasColon = colon != std::string_view::npos;
    Kind = hasColon ? ParseInt(text.substr(0, colon)) : kScaleKind;
    Value = ParseDouble(hasColon ? text.substr(colon + 1) : text);
    // The upper bound keeps the value within an int for TruncateToInt. "2:50" is refused for its
    // kind and "0" for the lower bound.
    if (Kind != kScaleKind || Value <= kLeastDenominator || Value >= kFirstBeyondInt)
        return 0;
    Caption.Format("1:%d", TruncateToInt(Value));
    return 1;
}
