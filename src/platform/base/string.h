#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/export.h"

/// Text in code page 932. Lengths and positions count bytes; searching, trimming and replacing step
/// by character. Positions outside the text are clamped to it.
class PLATFORM_API CString {
public:
    CString() = default;
    /// Null is the empty text.
    CString(const char* bytes) : bytes_(bytes ? bytes : "") {}
    explicit CString(std::string bytes) : bytes_(std::move(bytes)) {}
    explicit CString(std::string_view bytes) : bytes_(bytes) {}
    /// `count` times the byte.
    CString(char byte, int count);

    int GetLength() const { return static_cast<int>(bytes_.size()); }
    bool IsEmpty() const { return bytes_.empty(); }
    const char* GetString() const { return bytes_.c_str(); }
    operator const char*() const { return GetString(); }
    std::string_view View() const { return bytes_; }
    /// Raises `CInvalidArgException` outside 0 to the length; the byte at the length is 0.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }

    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;

    /// The position of the first match at or after `start`, which begins a character; or -1.
    int Find(const char* text, int start = 0) const;
    int Find(char character, int start = 0) const;
    int ReverseFind(char character) const;

    void Empty() { bytes_.clear(); }
    /// Replaces the text and keeps its memory.
    void SetString(std::string_view bytes) { bytes_.assign(bytes); }
    void Append(std::string_view bytes) { bytes_.append(bytes); }
    CString& operator+=(const CString& tail);
    CString& operator+=(char tail);

    /// `characters` are single-byte ones; white space by default.
    CString& TrimLeft(const char* characters = kWhiteSpace);
    CString& TrimRight(const char* characters = kWhiteSpace);
    CString& Trim(const char* characters = kWhiteSpace);
    /// Returns the number of replacements.
    int Replace(const char* from, const char* to);
    int Replace(char from, char to);

    /// `printf` formatting, the same in every locale. A `CString` may stand for "%s".
    template <class... Arguments>
    static CString Formatted(const char* format, const Arguments&... arguments)
    {
        return Print(format, Printable(arguments)...);
    }
    template <class... Arguments>
    void Format(const char* format, const Arguments&... arguments)
    {
        *this = Formatted(format, arguments...);
    }

    friend bool operator==(const CString& a, const CString& b) { return a.bytes_ == b.bytes_; }
    friend bool operator==(const CString& a, const char* b) { return a.View() == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b)
    {
        return a.bytes_ <=> b.bytes_;
    }
    friend CString operator+(CString head, const CString& tail) { return std::move(head += tail); }
    friend CString operator+(CString head, char tail) { return std::move(head += tail); }

private:
    static constexpr const char* kWhiteSpace = " \t\n\v\f\r";

    static CString Print(const char* format, ...);
    static const char* Printable(const char* text) { return text; }
    template <class Number>
    static std::enable_if_t<std::is_arithmetic_v<Number>, Number> Printable(Number number)
    {
        return number;
    }

    std::string bytes_;
};

/// Converts a literal of the UTF-8 sources: `"線種"_sjis`.
PLATFORM_API CString operator""_sjis(const char* utf8, std::size_t size);
