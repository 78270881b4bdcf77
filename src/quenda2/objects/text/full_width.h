#pragma once

#include <string_view>

#include "platform/base/code_page.h"

/// The double-byte code, lead byte high, of one character or of its full-width form. A single byte
/// without such a form keeps its value.
inline unsigned FullWidthCode(std::string_view character)
{
    const unsigned first = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return _mbbtombc(first);
    return first << 8 | static_cast<unsigned char>(character[1]);
}
