/*
 * Reads numbers with `from_chars`, which ignores the locale. Both parsers first skip what it
 * refuses, and start from a 0 that remains when no number is found.
 */
#include "platform/base/numbers.h"

#include <charconv>
#include <cmath>

namespace {

/// `text` without the white space and the plus sign that `from_chars` would refuse.
std::string_view FromFirstDigit(std::string_view text)
{
    while (!text.empty() && (text[0] == ' ' || (text[0] >= '\t' && text[0] <= '\r')))
        text.remove_prefix(1);
    // "+5" becomes "5", but "+-5" keeps its plus and so reads as 0, not -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

}  // namespace

double ParseDouble(std::string_view text)
{
    text = FromFirstDigit(text);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    // `from_chars` also accepts "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

int ParseInt(std::string_view text)
{
    text = FromFirstDigit(text);
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The value is left untouched on overflow, so the sign picks the limit.
    if (result.ec == std::errc::result_out_of_range)
        return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return value;
}
