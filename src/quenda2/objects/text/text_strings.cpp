#include "quenda2/objects/text/text_strings.h"

#include "platform/base/numbers.h"

std::vector<std::string_view> LinesOf(std::string_view text)
{
    // Neither CR nor LF can be the second byte of a character.
    std::vector<std::string_view> lines;
    for (auto end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        lines.push_back(line.ends_with('\r') ? line.substr(0, end - 1) : line);
        text.remove_prefix(end + 1);
    }
    lines.push_back(text);
    return lines;
}

int SeparateStringByLRLF(const CString& text, CStringArray* lines)
{
    const std::string whole(text.View());  // `text` may be one of `lines`
    lines->RemoveAll();
    for (const std::string_view line : LinesOf(whole))
        lines->Add(CString(line));
    return lines->GetSize();
}

int GetDecimalPlaces(const CString& text)
{
    const CString number = CString(text).Trim();
    const double value = ParseDouble(number.View());
    const int point = number.Find('.');
    if (point < 0 || value == 0)
        return 0;
    for (int places = 1; point + places < number.GetLength(); ++places) {
        if (ParseDouble(number.Left(point + places + 1).View()) == value)
            return places;
    }
    return 0;
}
