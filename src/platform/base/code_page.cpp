/*
 * Converts text between code page 932 and Unicode through iconv, and finds the full-width forms of
 * single-byte characters. Each conversion keeps one converter per thread, because an iconv handle
 * carries state and must not be used by two threads at once. Bad input does not raise: the
 * converter puts in a substitute, and a function for the source encoding says how many bytes to
 * skip. Only a converter that cannot be opened raises.
 */
#include "platform/base/code_page.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <iconv.h>

#include "platform/base/exception.h"

namespace {

/// One direction of iconv, which puts a substitute for each character that it cannot convert.
class Converter {
public:
    /// The size of the bad character at the start of `rest`, which is not empty.
    using BadSize = std::size_t (*)(std::string_view rest);

    Converter(const char* from, const char* to, std::string_view substitute, BadSize badSize)
        : handle_(iconv_open(to, from)), substitute_(substitute), badSize_(badSize)
    {
        // `iconv_open` reports failure as -1, not as null.
        if (reinterpret_cast<std::intptr_t>(handle_) == -1)
            throw CException("the C library has no converter for code page 932");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    std::string operator()(std::string_view text) const
    {
        // No output outgrows this: a substitute has at most three bytes too, and stands for at
        // least one skipped byte. So iconv does not stop for lack of room.
        constexpr std::size_t kMostGrowth = 3;  // a half-width katakana in UTF-8
        std::string result(text.size() * kMostGrowth, '\0');
        char* in = const_cast<char*>(text.data());
        char* out = result.data();
        std::size_t inLeft = text.size();
        std::size_t outLeft = result.size();
        while (inLeft > 0) {
            // The result is not needed. iconv moves the pointers past what it converted, so bytes
            // left over mean that it stopped at a bad character, which `in` now points to.
            iconv(handle_, &in, &inLeft, &out, &outLeft);
            if (inLeft == 0)
                break;
            // At least one byte goes in each round, so the loop ends.
            const std::size_t skipped = std::min(inLeft, badSize_({in, inLeft}));
            in += skipped;
            inLeft -= skipped;
            out = std::ranges::copy(substitute_, out).out;
            outLeft -= substitute_.size();
        }
        result.resize(result.size() - outLeft);
        return result;
    }

private:
    iconv_t handle_;
    std::string_view substitute_;
    BadSize badSize_;
};

/// A lead byte does not take a control character or a digit with it.
std::size_t BadSjisSize(std::string_view rest)
{
    // In 0x81 0x31 the second byte is too low for a trail byte, so only 0x81 is replaced and the
    // digit 1 survives.
    constexpr unsigned char kFirstTrailByte = 0x40;
    const bool isPair =
        sjis::CharacterSize(rest, 0) == 2 && static_cast<unsigned char>(rest[1]) >= kFirstTrailByte;
    return isPair ? 2 : 1;
}

std::size_t BadUtf8Size(std::string_view rest)
{
    // Takes the continuation bytes along, so that a character of four bytes that the code page
    // lacks becomes one '?' and not four.
    std::size_t size = 1;
    while (size < rest.size() && (rest[size] & 0xC0) == 0x80)
        ++size;
    return size;
}

std::size_t BadUtf16Size(std::string_view rest)
{
    // The high byte comes second in little-endian order. U+1F600 is 3D D8 00 DE, a surrogate pair,
    // and is skipped as one character of 4 bytes.
    const bool isPair = rest.size() >= 4 && (rest[1] & 0xFC) == 0xD8 && (rest[3] & 0xFC) == 0xDC;
    return isPair ? 4 : 2;
}

bool IsAscii(std::string_view text)
{
    return std::ranges::none_of(text, [](char byte) { return byte & 0x80; });
}

/// 0 when the byte has no full-width form.
char16_t FullWidthForm(unsigned byte)
{
    constexpr unsigned kFirstKatakana = 0xA1;
    constexpr std::u16string_view kKatakana =
        u"。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
        u"タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
    // These come before the range test below, which would otherwise give most of them the form at
    // the same offset from '！'.
    switch (byte) {
        case ' ': return u'　';
        case '"': return u'”';
        case '\'': return u'’';
        case '\\': return u'￥';
        case '`': return u'‘';
        case '~': return u'￣';
        default: break;
    }
    if (byte > ' ' && byte < '~')
        return static_cast<char16_t>(u'！' + (byte - '!'));
    // The subtraction is unsigned, so a byte below 0xA1 wraps to a huge number and fails the same
    // test as one above the table. 0xB1 gives index 16, which is ア.
    return byte - kFirstKatakana < kKatakana.size() ? kKatakana[byte - kFirstKatakana] : 0;
}

}  // namespace

namespace sjis {

std::vector<std::string_view> Characters(std::string_view text)
{
    std::vector<std::string_view> characters;
    // Steps by the size of the view just added. The bytes 41 95 5C give "A" and one pair, so the
    // 5C is not taken for a backslash.
    for (std::size_t at = 0; at < text.size(); at += characters.back().size())
        characters.push_back(text.substr(at, CharacterSize(text, at)));
    return characters;
}

std::string ToUtf8(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    thread_local const Converter convert("CP932", "UTF-8", "\uFFFD", BadSjisSize);
    return convert(text);
}

std::u16string ToUtf16(std::string_view text)
{
    if (IsAscii(text))
        return {text.begin(), text.end()};
    // The substitute is U+FFFD in little-endian bytes. Naming the byte order also keeps iconv from
    // putting a byte order mark in front.
    thread_local const Converter convert("CP932", "UTF-16LE", "\xFD\xFF", BadSjisSize);
    const std::string bytes = convert(text);
    std::u16string result(bytes.size() / 2, u'\0');
    std::memcpy(result.data(), bytes.data(), bytes.size());
    return result;
}

std::string FromUtf8(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    thread_local const Converter convert("UTF-8", "CP932", "?", BadUtf8Size);
    return convert(text);
}

std::string FromUtf16(std::u16string_view text)
{
    thread_local const Converter convert("UTF-16LE", "CP932", "?", BadUtf16Size);
    return convert({reinterpret_cast<const char*>(text.data()), text.size() * 2});
}

}  // namespace sjis

unsigned _mbbtombc(unsigned code)
{
    const char16_t form = FullWidthForm(code);
    if (!form)
        return code;
    // 'A' becomes U+FF21, whose two bytes 82 60 are returned as 0x8260.
    const std::string bytes = sjis::FromUtf16({&form, 1});
    return static_cast<unsigned char>(bytes[0]) * 0x100U + static_cast<unsigned char>(bytes[1]);
}
