// A line type as one line of a profile.

#include <algorithm>
#include <string_view>

#include "platform/base/numbers.h"
#include "quenda2/core/tables/line_type.h"

namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

/// Takes a text apart from its start. No separator used here is part of a double-byte character.
class Fields {
public:
    explicit Fields(std::string_view text) : rest_(text) {}

    /// Up to the next comma. The last field is left for `Rest`.
    std::string_view NextField()
    {
        const std::size_t comma = rest_.find(',');
        return comma == std::string_view::npos ? std::string_view() : Take(comma + 1);
    }
    std::string_view NextWord()
    {
        Take(rest_.find_first_not_of(kBlanks));
        return Take(rest_.find_first_of(kBlanks));
    }
    std::string_view Rest() const { return rest_; }

private:
    std::string_view Take(std::size_t count)
    {
        const std::string_view head = rest_.substr(0, count);
        rest_.remove_prefix(head.size());
        return head;
    }

    std::string_view rest_;
};

/// In the older form a comma can only be part of the name, which is its fifth word.
bool IsCommaForm(std::string_view profile)
{
    const std::size_t comma = profile.find(',');
    if (comma == std::string_view::npos)
        return false;
    Fields head(profile.substr(0, comma));
    head.NextWord();
    return head.NextWord().empty();
}

COLORREF ParseColour(std::string_view text)
{
    return static_cast<COLORREF>(ParseInt(text));
}

void ReadCommaForm(Fields fields, CLineType2& lineType)
{
    lineType.Color = ParseColour(fields.NextField());
    lineType.RevColor = ParseColour(fields.NextField());
    lineType.WidthIndex = ParseInt(fields.NextField());
    lineType.WidthMm = ParseDouble(fields.NextField());
    lineType.Type = ParseInt(fields.NextField());
    lineType.SegCount = std::clamp(ParseInt(fields.NextField()), 0, CLineType2::kMaxSegments);
    for (double& length : lineType.Segment)
        length = ParseDouble(fields.NextField());
    lineType.Name.SetString(fields.Rest());
}

void ReadOlderForm(Fields fields, CLineType2& lineType)
{
    lineType.Color = ParseColour(fields.NextWord());
    lineType.RevColor = ParseColour(fields.NextWord());
    lineType.WidthIndex = ParseInt(fields.NextWord());
    lineType.WidthMm = CLineType2::WidthOfClass(lineType.WidthIndex);
    lineType.Type = ParseInt(fields.NextWord());
    lineType.Name.SetString(fields.NextWord());
}

}  // namespace

CLineType2::CLineType2(const CString& profile)
{
    if (IsCommaForm(profile.View()))
        ReadCommaForm(Fields(profile.View()), *this);
    else
        ReadOlderForm(Fields(profile.View()), *this);
    CreatePenDirect(FALSE);
}

CString CLineType2::MakeProfileString() const
{
    CString profile =
        CString::Formatted("%d,%d,%d,%.3lf,%d,%d,", static_cast<int>(Color),
                           static_cast<int>(RevColor), WidthIndex, WidthMm, Type, SegCount);
    for (const double length : Segment)
        profile += CString::Formatted("%.3lf,", length);
    return profile + Name;
}
