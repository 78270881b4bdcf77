/*
 * Turns the spelling of DXF text values into plain text. One filter walks a value from the front:
 * each step cuts a code or a character off the unread rest and appends what it stands for to the
 * result. A flag chooses between the MTEXT codes and the Unicode escape alone. `CText::SetFromDxf`
 * undoes the caret forms first and then runs the filter.
 */
#include "quenda2/exchange/dxf/text_codes.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/base/code_page.h"
#include "quenda2/objects/text/text.h"

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;
/// The backslash and the letter.
constexpr std::size_t kCodeSize = 2;

/// Walks a value by character, since the second byte of one may look like a backslash or a brace.
class CodeFilter {
public:
    /// Without `formatting`, only the escapes that any DXF value may hold.
    CodeFilter(std::string_view value, bool formatting) : rest_(value), formatting_(formatting)
    {
        // In "\Sa;b" this gives 5 - 3 - 1 = 1: a semicolon is still ahead while more than one byte
        // is unread. Without a semicolon it is the whole size, which the rest never exceeds.
        const std::size_t last = value.rfind(';');
        afterLastSemicolon_ = last == kNowhere ? value.size() : value.size() - last - 1;
    }

    CString Run()
    {
        while (!rest_.empty()) {
            if (rest_[0] == '\\' && rest_.size() >= kCodeSize && TakeCode())
                continue;
            // The first semicolon after "\S" ends the fraction and clears the flag, so a later one
            // is text: "\S1/2;a;" gives "1/2a;".
            const bool endsFraction = rest_[0] == ';' && std::exchange(inFraction_, false);
            if (formatting_ && (endsFraction || rest_[0] == '{' || rest_[0] == '}'))
                Replace(1, "");
            else
                Keep(sjis::CharacterSize(rest_, 0));
        }
        return plain_;
    }

private:
    /// Returns false, and takes nothing, when the backslash starts no code.
    bool TakeCode()
    {
        if (!formatting_)
            return rest_[1] == 'U' && TakeUnicode();
        switch (rest_[1]) {
            // Both backslashes go in one step, so that the second cannot start a code with the
            // letter behind it.
            case '\\': return Keep(kCodeSize);
            case '{':
            case '}': return Replace(kCodeSize, rest_.substr(1, 1));
            case 'P':
            case 'N':
            case 'X': return Replace(kCodeSize, "\r\n");
            case '~': return Replace(kCodeSize, " ");
            // Underline, overline and strike-through, on and off.
            case 'L':
            case 'l':
            case 'O':
            case 'o':
            case 'K':
            case 'k': return Replace(kCodeSize, "");
            case 'U': return TakeUnicode();
            case 'S':
                inFraction_ = SemicolonFollows();
                return inFraction_ && Replace(kCodeSize, "");
            case 'F':
            case 'f':
            // The test must come first: without a semicolon `find` gives npos, npos + 1 wraps to
            // 0, and `Run` would loop without moving on.
            case 'p': return SemicolonFollows() && Replace(rest_.find(';') + 1, "");
            case 'A':
            case 'C':
            case 'c':
            case 'H':
            case 'Q':
            case 'T':
            case 'W': return TakeNumericCode();
            default: return false;
        }
    }

    bool TakeUnicode()
    {
        constexpr std::string_view kPrefix = "\\U+";
        constexpr std::size_t kSize = kPrefix.size() + 4;
        if (!rest_.starts_with(kPrefix) || rest_.size() < kSize)
            return false;
        const char* const end = rest_.data() + kSize;
        std::uint16_t unit = 0;
        // Fewer than four hexadecimal digits leave the pointer short of `end`, and the escape then
        // stays as text.
        if (std::from_chars(rest_.data() + kPrefix.size(), end, unit, 16).ptr != end || unit == 0)
            return false;
        return Replace(kSize, UnicodeToMbcs(unit).View());
    }

    bool TakeNumericCode()
    {
        // "\H2.5x;" stops at index 6, the semicolon, and 7 bytes go. "\Work;" stops at the "o", so
        // its backslash is text.
        const std::size_t end = rest_.find_first_not_of("0123456789+-.,eExX ", kCodeSize);
        return end != kNowhere && rest_[end] == ';' && Replace(end + 1, "");
    }

    bool SemicolonFollows() const { return rest_.size() > afterLastSemicolon_; }
    bool Keep(std::size_t size) { return Replace(size, rest_.substr(0, size)); }

    bool Replace(std::size_t size, std::string_view with)
    {
        plain_.Append(with);
        rest_.remove_prefix(size);
        return true;
    }

    std::string_view rest_;
    /// Known beforehand, so that a value full of unfinished codes is not searched once for each.
    std::size_t afterLastSemicolon_;
    bool formatting_;
    bool inFraction_ = false;
    CString plain_;
};

bool EndsWithGroupBrace(const CString& value)
{
    // Split by character, since the second byte of one may equal a brace.
    const auto characters = sjis::Characters(value.View());
    const std::size_t count = characters.size();
    return count > 0 && characters.back() == "}" && (count == 1 || characters[count - 2] != "\\");
}

}  // namespace

CString WithoutMtextCode(const CString& value)
{
    return CodeFilter(value.View(), true).Run();
}

CString WithoutUnicodeEscapes(const CString& value)
{
    return CodeFilter(value.View(), false).Run();
}

CString WithoutCaretForms(const CString& value)
{
    CString plain = value;
    plain.Replace("^M", "\r");
    plain.Replace("^J", "\n");
    plain.Replace("^I", "\t");
    // Must come last: "^ M" stands for the text "^M", which an earlier replacement here would let
    // turn into a carriage return.
    plain.Replace("^ ", "^");
    return plain;
}

CString UnicodeToMbcs(char16_t unit)
{
    return CString(sjis::FromUtf16({&unit, 1}));
}

CString CText::GetDxfString(const CString* value, const CString& /*unused*/)
{
    const int code = value->Find("\\f");
    const int codeEnd = code < 0 ? -1 : value->Find(';', code);
    if (codeEnd < 0)
        return *value;

    // "{\fX;AB}" has `code` 1 and `codeEnd` 4: the text before the code is empty, "AB}" loses its
    // brace, and "AB" is left. A leading brace puts `code` at 1 or more, so `code - start` is not
    // negative.
    const int start = value->GetAt(0) == '{' ? 1 : 0;
    CString after = value->Mid(codeEnd + 1);
    if (start == 1 && EndsWithGroupBrace(after))
        after = after.Left(after.GetLength() - 1);
    return value->Mid(start, code - start) + after;
}
