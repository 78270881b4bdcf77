/*
 * Converts paths between UTF-8 and code page 932, one character at a time. `FromNativePath`
 * escapes, byte by byte, what would not survive the round trip, and `ToNativePath` turns the
 * escapes back into bytes.
 */
#include "platform/base/path.h"

#include <charconv>

#include "platform/base/code_page.h"

namespace {

/// Starts an escape: two hexadecimal digits follow that give one byte of the system's path. No
/// character of the code page holds this byte.
constexpr char kEscape = '\xFF';
constexpr std::size_t kEscapeSize = 3;

std::size_t Utf8CharacterSize(std::string_view text)
{
    // Counts the continuation bytes (10xxxxxx) after a non-ASCII first byte. Malformed text still
    // gives at least 1, so the caller's loop advances; `text` must not be empty.
    std::size_t size = 1;
    while ((text[0] & 0x80) && size < text.size() && (text[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

CString FromNativeCharacter(std::string_view character)
{
    if (character == "/")
        return "\\";
    const std::string converted = sjis::FromUtf8(character);
    // A backslash is an ordinary character in a system path. Unescaped it would come back as a
    // slash, so it becomes `kEscape` and "5C".
    if (character != "\\" && sjis::ToUtf8(converted) == character)
        return CString(converted);

    CString escaped;
    for (const char byte : character)
        escaped += CString::Formatted("%c%02X", kEscape, byte & 0xFF);
    return escaped;
}

}  // namespace

std::string ToNativePath(const CString& path)
{
    std::string native;
    for (std::string_view rest = path.View(); !rest.empty();) {
        std::size_t size = sjis::CharacterSize(rest, 0);
        if (rest[0] == kEscape && rest.size() >= kEscapeSize) {
            size = kEscapeSize;
            // Stays when no hexadecimal digit follows the escape byte.
            unsigned char byte = '?';
            std::from_chars(rest.data() + 1, rest.data() + size, byte, 16);
            native += static_cast<char>(byte);
        } else {
            // Steps cover whole characters, so a two-byte character whose second byte is 0x5C is
            // not taken for a separator.
            native += rest[0] == '\\' ? "/" : sjis::ToUtf8(rest.substr(0, size));
        }
        rest.remove_prefix(size);
    }
    return native;
}

CString FromNativePath(std::string_view path)
{
    CString result;
    while (!path.empty()) {
        const std::size_t size = Utf8CharacterSize(path);
        result += FromNativeCharacter(path.substr(0, size));
        path.remove_prefix(size);
    }
    return result;
}
