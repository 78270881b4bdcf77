#pragma once

#include <string_view>
#include <vector>

#include "platform/base/array.h"
#include "platform/base/string.h"
#include "quenda2/export.h"

/// Fills `lines` with the lines of `text`, which CR LF or LF separate, and returns their number.
/// There is always at least one.
QUENDA2_API int SeparateStringByLRLF(const CString& text, CStringArray* lines);

/// The same lines, as views into `text`.
std::vector<std::string_view> LinesOf(std::string_view text);

/// The decimals needed to write the number in `text`: 2 for "1.250", 1 for "3.0". It is 0 for a
/// number without a point, and for zero.
QUENDA2_API int GetDecimalPlaces(const CString& text);
