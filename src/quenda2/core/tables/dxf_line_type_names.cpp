#include "quenda2/core/tables/dxf_line_type_names.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

#include "platform/base/code_page.h"

namespace {

/// The place after a bound reference's "$0$", or 0 when `name` has none.
std::size_t AfterBinding(std::string_view name)
{
    constexpr char kBinding = '$';
    // No second byte of a character is as low as the dollar sign.
    for (std::size_t end = name.rfind(kBinding); end != std::string_view::npos && end > 0;
         end = name.rfind(kBinding, end - 1)) {
        std::size_t start = end;
        while (start > 0 && std::isdigit(static_cast<unsigned char>(name[start - 1])))
            --start;
        if (start < end && start > 0 && name[start - 1] == kBinding && end + 1 < name.size())
            return end + 1;
    }
    return 0;
}

/// The place after the last '|' of a reference, or 0 when `name` has none.
std::size_t AfterReference(std::string_view name)
{
    constexpr char kReference = '|';
    std::size_t after = 0;
    for (std::size_t at = 0; at < name.size(); at += sjis::CharacterSize(name, at)) {
        if (name[at] == kReference && at + 1 < name.size())
            after = at + 1;
    }
    return after;
}

}  // namespace

CString DxfNameInCapitals(std::string_view name)
{
    std::string capitals(name);
    for (std::size_t at = 0; at < capitals.size(); at += sjis::CharacterSize(capitals, at))
        capitals[at] = DxfCapital(capitals[at]);
    return CString(std::move(capitals));
}

std::string_view OwnDxfName(std::string_view name)
{
    return name.substr(std::max(AfterBinding(name), AfterReference(name)));
}

void DxfLineTypeNames::Add(const CString& name, int style)
{
    styles_.emplace(DxfNameInCapitals(name.View()), style);
}

std::optional<int> DxfLineTypeNames::StyleOf(const CString& name) const
{
    if (styles_.empty())
        return std::nullopt;
    const auto found = styles_.find(DxfNameInCapitals(name.View()));
    return found == styles_.end() ? std::nullopt : std::optional(found->second);
}
