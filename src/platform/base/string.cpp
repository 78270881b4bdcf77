/*
 * Implements searching, cutting, trimming, replacing and formatting on code page 932 bytes. `Find`
 * and `Replace` go through `FindFrom`, which steps by character so that the second byte of a
 * two-byte character cannot pass for a match. `ReverseFind` and `TrimRight` also walk from the
 * front, because a byte seen from behind does not tell whether it begins a character.
 */
#include "platform/base/string.h"

#include <algorithm>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/base/code_page.h"
#include "platform/base/exception.h"

namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

std::size_t Clamped(int value, std::size_t most)
{
    // Negative values become 0 before the cast, which would make them huge: with `most` 10, -3
    // gives 0 and 12 gives 10.
    return std::min(static_cast<std::size_t>(std::max(value, 0)), most);
}

int ToPosition(std::size_t at)
{
    return at == kNowhere ? -1 : static_cast<int>(at);
}

/// The first match that starts on a character, walking from the one at `at`.
std::size_t FindFrom(std::string_view text, std::string_view sought, std::size_t at)
{
    // In the bytes 95 5C a search for 5C goes from 0 straight to 2 and finds nothing. At the end
    // of the text even an empty `sought` has no match.
    for (; at < text.size(); at += sjis::CharacterSize(text, at)) {
        if (text.substr(at).starts_with(sought))
            return at;
    }
    return kNowhere;
}

bool IsAmong(char byte, std::string_view characters)
{
    return characters.find(byte) != kNowhere;
}

}  // namespace

CString::CString(char byte, int count) : bytes_(Clamped(count, kNowhere), byte) {}

char CString::GetAt(int index) const
{
    if (index < 0 || index > GetLength())
        AfxThrowInvalidArgException();
    return GetString()[index];
}

CString CString::Right(int count) const
{
    // The clamp keeps the subtraction from wrapping; a count above the length gives the whole
    // text.
    return CString(View().substr(bytes_.size() - Clamped(count, bytes_.size())));
}

CString CString::Mid(int first, int count) const
{
    // `substr` cuts the count to what is left: from "abcde", `Mid(2, 10)` gives "cde".
    return CString(View().substr(Clamped(first, bytes_.size()), Clamped(count, bytes_.size())));
}

int CString::Find(const char* text, int start) const
{
    return ToPosition(FindFrom(bytes_, text, Clamped(start, bytes_.size())));
}

int CString::Find(char character, int start) const
{
    return ToPosition(FindFrom(bytes_, {&character, 1}, Clamped(start, bytes_.size())));
}

int CString::ReverseFind(char character) const
{
    std::size_t last = kNowhere;
    for (std::size_t at = 0; at < bytes_.size(); at += sjis::CharacterSize(bytes_, at)) {
        if (bytes_[at] == character)
            last = at;
    }
    return ToPosition(last);
}

CString& CString::operator+=(const CString& tail)
{
    bytes_ += tail.bytes_;
    return *this;
}

CString& CString::operator+=(char tail)
{
    bytes_ += tail;
    return *this;
}

CString& CString::TrimLeft(const char* characters)
{
    // When all bytes are to go, the search returns `npos` and the whole text is erased. Going by
    // bytes is enough here, as the front begins a character.
    bytes_.erase(0, bytes_.find_first_not_of(characters));
    return *this;
}

CString& CString::TrimRight(const char* characters)
{
    // The end of the last character that stays. For "a b  " it goes 1, 3 and remains 3, so the
    // inner space survives.
    std::size_t kept = 0;
    for (std::size_t at = 0; at < bytes_.size();) {
        const bool keep = !IsAmong(bytes_[at], characters);
        at += sjis::CharacterSize(bytes_, at);
        if (keep)
            kept = at;
    }
    bytes_.resize(kept);
    return *this;
}

CString& CString::Trim(const char* characters)
{
    return TrimRight(characters).TrimLeft(characters);
}

int CString::Replace(const char* from, const char* to)
{
    const std::string_view sought = from;
    // An empty match would not move `copied` on, and the loop below would not end.
    if (sought.empty())
        return 0;

    std::string result;
    std::size_t copied = 0;
    int count = 0;
    // The search resumes behind the match in the old text, so inserted text is not searched again:
    // "aaa" with "aa" replaced by "b" gives "ba" and 1.
    for (std::size_t at; (at = FindFrom(bytes_, sought, copied)) != kNowhere; ++count) {
        result.append(bytes_, copied, at - copied).append(to);
        copied = at + sought.size();
    }
    // The text changes only now, so `from` and `to` may point into it.
    bytes_ = result.append(bytes_, copied);
    return count;
}

int CString::Replace(char from, char to)
{
    // A zero byte turns into the empty text on the way: as `from` it replaces nothing, as `to` it
    // deletes the matches.
    return Replace(CString(from, 1), CString(to, 1));
}

CString CString::Print(const char* format, ...)
{
    // Qt takes the locale from the environment, where the decimal point may be a comma.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    // Switches the calling thread only. It must be undone before the raise below, or the thread
    // would keep the plain locale.
    const locale_t previous = uselocale(plain);

    std::va_list arguments;
    va_start(arguments, format);
    char* printed = nullptr;
    const int size = vasprintf(&printed, format, arguments);
    va_end(arguments);
    uselocale(previous);

    // After a failure `printed` holds nothing that may be freed, so the owner is made later.
    if (size < 0)
        AfxThrowInvalidArgException();
    // Frees the buffer even if building the result throws.
    const std::unique_ptr<char, void (*)(void*)> owner(printed, std::free);
    return CString(std::string_view(printed, static_cast<std::size_t>(size)));
}

CString operator""_sjis(const char* utf8, std::size_t size)
{
    return CString(sjis::FromUtf8({utf8, size}));
}
