#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "platform/base/string.h"
#include "quenda2/export.h"

/// A DXF line-type name as DXF compares names: in either case alike, so with its letters in
/// capitals.
QUENDA2_API CString DxfNameInCapitals(std::string_view name);

/// A letter of ASCII in capitals, whatever the locale says; any other byte as it is.
constexpr char DxfCapital(char letter)
{
    constexpr char kToCapital = 'a' - 'A';
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - kToCapital) : letter;
}

/// Whether `name` is the name `capitals`, which is written in capitals of ASCII, in either case.
constexpr bool IsDxfName(std::string_view name, std::string_view capitals)
{
    // No byte of a character of two is the capital of a letter of ASCII.
    return std::ranges::equal(name, capitals, [](char a, char b) { return DxfCapital(a) == b; });
}

/// The name of the line type that an external reference brought, without the reference's part:
/// "HIDDEN" of "PLAN$0$HIDDEN", which the reference was bound as, and of "PLAN|HIDDEN". Any other
/// name is its own. The result is a part of `name`.
QUENDA2_API std::string_view OwnDxfName(std::string_view name);

/// The line types that the LTYPE table of a DXF file defines, each as the style of its pattern.
class QUENDA2_API DxfLineTypeNames {
public:
    /// A name given twice keeps the style it was given first.
    void Add(const CString& name, int style);
    /// A `LineStyle`; nothing when the table does not define that name.
    std::optional<int> StyleOf(const CString& name) const;

private:
    /// By name in capitals.
    std::map<CString, int> styles_;
};
