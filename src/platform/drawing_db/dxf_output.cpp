/*
 * Turns DXF groups, each a code line and a value line, into bytes and collects them in a buffer
 * for the file. Every kind of value is first made into text and then passes through Word, the one
 * place that fills the buffer. Drain empties it when the next group might not fit. Finish must
 * come last, as it writes the end mark and whatever is still buffered.
 */
#include "platform/drawing_db/private/dxf_output.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "platform/base/code_page.h"
#include "platform/base/file.h"

namespace {

// Must be at least kLongestValue + kLongestFrame, or draining would not make room for the longest
// group.
constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kLongestValue = 2048;
/// A code of four digits and two line ends.
constexpr std::size_t kLongestFrame = 8;

using DigitBuffer = std::array<char, 32>;

template <class Number>
std::string_view ToDigits(DigitBuffer& digits, Number value)
{
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value).ptr};
}

/// Right-aligned in three columns. Returns the end.
char* PutCode(char* out, int code)
{
    // Code 8 becomes two spaces and 8, code 62 one space and 62, and 1071 has no padding.
    if (code < 100)
        *out++ = ' ';
    if (code < 10)
        *out++ = ' ';
    return std::to_chars(out, out + 4, code).ptr;
}

char* PutLineEnd(char* out)
{
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

std::string Escaped(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.front());
    // DXF writes a control character as a caret and a letter: a line feed, 10, becomes ^J. Left as
    // it is, it would end the value line early.
    if (first < ' ')
        return {'^', static_cast<char>(first + '@')};
    // A plain caret needs the space, or it would be read as the start of such a pair.
    if (first == '^')
        return "^ ";
    if (first >= 0x80 && sjis::ToUtf16(character).starts_with(u'\uFFFD'))
        return "?";
    return std::string(character);
}

}  // namespace

DxfOutput::DxfOutput(CFile& file) : file_(file), buffer_(kBufferSize) {}

void DxfOutput::Word(int code, std::string_view word)
{
    // Cuts by bytes, which could split a double-byte character; Text therefore keeps within the
    // limit itself.
    word = word.substr(0, kLongestValue);
    if (used_ + word.size() + kLongestFrame > buffer_.size())
        Drain();

    char* out = PutCode(&buffer_[used_], code);
    out = PutLineEnd(std::copy(word.begin(), word.end(), PutLineEnd(out)));
    used_ = static_cast<std::size_t>(out - buffer_.data());
}

void DxfOutput::Text(int code, std::string_view text)
{
    std::string value;
    for (const std::string_view character : sjis::Characters(text)) {
        const std::string escaped = Escaped(character);
        // Stops before a character that does not fit whole, so neither a double-byte character nor
        // an escape pair is cut in two.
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
    // The comparison also catches negative zero, which would otherwise come out as -0.
    Word(code, value == 0 ? "0" : ToDigits(digits, value));
}

void DxfOutput::Point(int code, const OdGePoint2d& point)
{
    // The coordinates of a point lie 10 codes apart: code 11 puts x under 11, y under 21 and, in
    // space, z under 31.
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
    // The digits are filled in from the back, lowest first: 79 gives F, then 4, and reads 4F. The
    // loop runs at least once, so 0 is written as 0.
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
    // The drain has to precede the flush, or the end of the drawing would stay in this buffer.
    Drain();
    file_.Flush();
}

void DxfOutput::Drain()
{
    file_.Write(buffer_.data(), static_cast<UINT>(used_));
    used_ = 0;
}
