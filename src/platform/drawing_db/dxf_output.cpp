#include "platform/drawing_db/private/dxf_output.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/base/code_page.h"
#include "platform/base/file.h"

namespace {

constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kLongestValue = 2048;

using DigitBuffer = std::array<char, 32>;

template <class Number>
std::string_view ToDigits(DigitBuffer& digits, Number value)
{
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

std::string Escaped(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.front());
    if (first < ' ')
        return {'^', static_cast<char>(first + '@')};
    if (first == '^')
        return "^ ";
    if (first >= 0x80 && sjis::ToUtf16(character).starts_with(u'\uFFFD'))
        return "?";
    return std::string(character);
}

}  // namespace

void DxfOutput::Word(int code, std::string_view word)
{
    // The code is right-aligned in three columns.
    char line[] = "    \r\n";
    char* start = line + 4;
    do {
        *--start = static_cast<char>('0' + code % 10);
        code /= 10;
    } while (code != 0);

    buffer_.append(std::min(start, line + 1), std::end(line) - 1).append(word);
    buffer_ += '\r';
    buffer_ += '\n';
    if (buffer_.size() >= kBufferSize)
        Drain();
}

void DxfOutput::Text(int code, std::string_view text)
{
    std::string value;
    for (const std::string_view character : sjis::Characters(text)) {
        const std::string escaped = Escaped(character);
        if (value.size() + escaped.size() > kLongestValue)
            break;
        value += escaped;
    }
    Word(code, value);
}

void DxfOutput::Integer(int code, int value)
{
    DigitBuffer digits;
    Word(code, ToDigits(digits, value));
}

void DxfOutput::Real(int code, double value)
{
    DigitBuffer digits;
    Word(code, value == 0 ? "0" : ToDigits(digits, value));
}

void DxfOutput::Point(int code, const OdGePoint2d& point)
{
    Real(code, point.x);
    Real(code + 10, point.y);
}

void DxfOutput::Point(int code, const OdGePoint3d& point)
{
    Point(code, OdGePoint2d(point.x, point.y));
    Real(code + 20, point.z);
}

void DxfOutput::Reference(int code, Handle handle)
{
    DigitBuffer digits;
    char* start = digits.end();
    do {
        *--start = "0123456789ABCDEF"[handle % 16];
        handle /= 16;
    } while (handle != 0);
    Word(code, {start, digits.end()});
}

void DxfOutput::BeginSection(std::string_view name)
{
    Word(0, "SECTION");
    Word(2, name);
}

void DxfOutput::BeginRecord(std::string_view type, Handle handle, Handle owner)
{
    Word(0, type);
    Reference(5, handle);
    Reference(330, owner);
}

DxfOutput::Handle DxfOutput::BeginRecord(std::string_view type, Handle owner)
{
    const Handle handle = NewHandle();
    BeginRecord(type, handle, owner);
    return handle;
}

void DxfOutput::Finish()
{
    Word(0, "EOF");
    Drain();
    file_.Flush();
}

void DxfOutput::Drain()
{
    file_.Write(buffer_.data(), static_cast<UINT>(buffer_.size()));
    buffer_.clear();
}
