#pragma once

#include <algorithm>
#include <limits>
#include <string_view>

#include "platform/base/export.h"
#include "platform/base/types.h"

/// The decimal number at the start of `text`, after white space, in any locale. 0 when there is
/// none or it does not fit a double; the result is always finite.
PLATFORM_API double ParseDouble(std::string_view text);

/// The decimal integer at the start of `text`, after white space; 0 when there is none. Saturates.
PLATFORM_API int ParseInt(std::string_view text);

/// Truncates toward zero. Unlike a cast it is defined for every double: it saturates, and NaN is 0.
constexpr int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value > Limits::min())
        return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr int SaturateToInt(LONGLONG value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<LONGLONG>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b)
{
    return SaturateToInt(LONGLONG{a} + b);
}

constexpr int SaturatingSubtract(int a, int b)
{
    return SaturateToInt(LONGLONG{a} - b);
}
