#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/export.h"

/// Code page 932 (Shift_JIS), the encoding of every `CString`.
///
/// The second byte of a character may look like ASCII: that of 表 is a backslash. So text is always
/// walked by character, from its start.
namespace sjis {

constexpr bool IsLeadByte(char byte)
{
    const auto value = static_cast<unsigned char>(byte);
    return (value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC);
}

/// The bytes of the character that starts at `at`: 2, or 1. A lead byte at the very end stands
/// alone.
constexpr std::size_t CharacterSize(std::string_view text, std::size_t at)
{
    return IsLeadByte(text[at]) && at + 1 < text.size() ? 2 : 1;
}

/// The characters of `text`, as views into it.
PLATFORM_API std::vector<std::string_view> Characters(std::string_view text);

/// Bytes that are no character become U+FFFD.
PLATFORM_API std::string ToUtf8(std::string_view text);
PLATFORM_API std::u16string ToUtf16(std::string_view text);

/// Characters that the code page lacks become '?'.
PLATFORM_API std::string FromUtf8(std::string_view text);
PLATFORM_API std::string FromUtf16(std::u16string_view text);

}  // namespace sjis

/// The double-byte code (lead byte high) of the full-width form of a printable ASCII character or
/// a half-width katakana. Any other code is returned unchanged.
PLATFORM_API unsigned _mbbtombc(unsigned code);
