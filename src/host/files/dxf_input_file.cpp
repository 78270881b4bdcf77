/*
 * Hands a text DXF file line by line to its readers, through one buffer of fixed size. ReadString
 * alternates between group codes and values, and code_ is the switch: ReadCode sets it, ReadValue
 * clears it. Both get their lines from NextLine as views into the buffer, and NextLine calls
 * Refill when the buffer holds no further line end. Values with a backslash or a byte above ASCII
 * go through Decode, which also counts lost characters. The start of the file is checked in the
 * constructor, so a byte order mark is gone before the first code is read.
 */
#include "host/files/dxf_input_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "platform/base/code_page.h"
#include "platform/base/numbers.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace host {
namespace {

/// Also the longest line. DXF allows 2049 characters.
constexpr std::size_t kBufferSize = std::size_t{1} << 20;
constexpr int kBulge = 42;
constexpr char16_t kLastAscii = 0x7F;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBinarySignature = "AutoCAD Binary DXF";
/// Goes before the four hexadecimal digits of a character that the file's code page lacks.
constexpr std::string_view kEscape = "\\U+";
// Three characters and four digits make seven, as in \U+8A08.
constexpr std::size_t kEscapeSize = kEscape.size() + 4;

std::string_view WithoutBlanks(std::string_view text)
{
    const auto isBlank = [](char byte) { return byte == ' ' || byte == '\t' || byte == '\r'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The number that is all of `digits`.
template <class Integer>
std::optional<Integer> WholeNumber(std::string_view digits, int base)
{
    Integer number = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, number, base);
    // "12a" yields 12 but stops before the "a", so it is refused. Empty text and numbers that do
    // not fit Integer come back as errors.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// ASCII bytes are the same in UTF-8 and in code page 932, so a value made of them needs work only
// if a backslash may start an escape.
bool NeedsDecoding(std::string_view value)
{
    return std::any_of(value.begin(), value.end(),
                       [](unsigned char byte) { return byte == '\\' || byte > kLastAscii; });
}

/// The character of the escape at the start of `text`, if there is one.
std::optional<char16_t> EscapedCharacter(std::string_view text)
{
    if (text.size() < kEscapeSize || !text.starts_with(kEscape))
        return std::nullopt;
    return WholeNumber<WORD>(text.substr(kEscape.size(), kEscapeSize - kEscape.size()), 16);
}

std::string WithoutEscapes(std::string_view text)
{
    std::string plain;
    while (!text.empty()) {
        // Going on by whole characters matters: the second byte of a code page 932 character can
        // be 0x5C, which would otherwise pass for a backslash.
        std::size_t size = sjis::CharacterSize(text, 0);
        // An escaped brace or backslash must not turn into a code of the text it stands in.
        if (const auto character = EscapedCharacter(text); character > kLastAscii) {
            // An empty optional compares as less than any value, so text without an escape goes to
            // the other branch. So does \U+0041, as 0x41 is not above 0x7F, and it is copied
            // unchanged.
            plain += sjis::FromUtf16({&*character, 1});
            size = kEscapeSize;
        } else {
            plain += text.substr(0, size);
        }
        text.remove_prefix(size);
    }
    return plain;
}

/// No second byte of a character is as low as '?'.
std::size_t QuestionMarksIn(std::string_view text)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '?'));
}

}  // namespace

DxfInputFile::DxfInputFile(const CString& path, Progress progress)
    : CStdioFile(path, modeRead),
      progress_(std::move(progress)),
      buffer_(std::make_unique_for_overwrite<char[]>(kBufferSize))
{
    // Refill fills buffer_ and calls progress_, so both must be set by now.
    CheckStart();
}

BOOL DxfInputFile::ReadString(CString& line)
{
    if (code_ ? ReadValue(line) : ReadCode(line))
        return TRUE;
    // A file that stops between a code and its value ends up here too, with code_ still set.
    isExhausted_ = true;
    line.Empty();
    return FALSE;
}

void DxfInputFile::CheckStart()
{
    if (!Refill())
        throw std::runtime_error("the file is empty");
    if (unread_.starts_with(kBinarySignature))
        throw std::runtime_error("binary DXF cannot be read; save it as text DXF");
    if (unread_.starts_with(kByteOrderMark)) {
        unread_.remove_prefix(kByteOrderMark.size());
        ExpectUtf8();
    }
}

bool DxfInputFile::Refill()
{
    // The unread rest moves to the front and new bytes go behind it, so views handed out earlier
    // no longer hold. NextLine calls this only when the rest has no line end; a rest that fills
    // the buffer is therefore a single line with no room to grow.
    const std::size_t kept = unread_.size();
    if (kept == kBufferSize)
        throw std::runtime_error("not text DXF: line " + std::to_string(lineNumber_ + 1) +
                                 " is too long");
    if (kept > 0)
        std::memmove(buffer_.get(), unread_.data(), kept);
    const UINT added = Read(buffer_.get() + kept, static_cast<UINT>(kBufferSize - kept));
    unread_ = {buffer_.get(), kept + added};
    // Skipping this when nothing was read also spares an empty file a division by zero.
    if (added > 0)
        progress_(static_cast<double>(GetPosition()) / static_cast<double>(GetLength()));
    return added > 0;
}

std::optional<std::string_view> DxfInputFile::NextLine()
{
    std::size_t length = unread_.find('\n');
    while (length == std::string_view::npos && Refill())
        length = unread_.find('\n');
    if (unread_.empty())
        return std::nullopt;

    std::string_view line = unread_.substr(0, length);
    // A last line without a line end leaves length at npos, and substr takes all there is. For a
    // final "EOF" the step would be 4, and min cuts it to the 3 characters left.
    unread_.remove_prefix(std::min(line.size() + 1, unread_.size()));
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    ++lineNumber_;
    return line;
}

bool DxfInputFile::ReadCode(CString& line)
{
    while (const std::optional<std::string_view> next = NextLine()) {
        const std::string_view digits = WithoutBlanks(*next);
        // Blank lines are passed over only where a code is due. In ReadValue a blank line is a
        // value, and skipping it would put codes and values out of step.
        if (digits.empty())
            continue;
        code_ = WholeNumber<int>(digits, 10);
        if (!code_)
            throw std::runtime_error("not text DXF: line " + std::to_string(lineNumber_) +
                                     " should be a group code");
        line.SetString(digits);
        return true;
    }
    return false;
}

bool DxfInputFile::ReadValue(CString& line)
{
    const std::optional<std::string_view> next = NextLine();
    if (!next)
        return false;
    std::string_view value = *next;
    // The vertex flag holds until the next keyword, so a bulge counts only among the groups of a
    // VERTEX.
    if (code_ == dxf::kKeyword) {
        value = WithoutBlanks(value);
        isInVertex_ = value == "VERTEX";
        seen_.layers += value == "LAYER" ? 1 : 0;
    } else if (code_ == kBulge && isInVertex_ && ParseDouble(value) != 0) {
        ++seen_.bulges;
    }
    // The tests above still need the code. Once it is cleared, the next line is read as a code.
    code_.reset();

    if (NeedsDecoding(value))
        line.SetString(Decode(value));
    else
        line.SetString(value);
    return true;
}

std::string DxfInputFile::Decode(std::string_view value)
{
    // UTF-8 is converted first, because WithoutEscapes steps through characters of code page 932.
    std::string text = isUtf8_ ? WithoutEscapes(sjis::FromUtf8(value)) : WithoutEscapes(value);
    // Question marks that were in the value do not count as losses: one before and three after add
    // two.
    seen_.lostCharacters += QuestionMarksIn(text) - QuestionMarksIn(value);
    return text;
}

}  // namespace host
