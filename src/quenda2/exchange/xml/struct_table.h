#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/string.h"

/// The item at `index`, or null when there is none.
template <class Items>
auto ItemAt(Items& items, int index) -> decltype(&items[0])
{
    const bool exists = index >= 0 && std::cmp_less(index, items.size());
    return exists ? &items[static_cast<std::size_t>(index)] : nullptr;
}

/// The index of the first of `names` that is `name`, or -1.
template <class Names>
int IndexOfName(const Names& names, const CString& name)
{
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

/// One string for each field of a struct tag.
using StructString = std::array<CString, 10>;

/// What was read for a struct tag: a row for each of its elements.
struct StructTable {
    /// -1 when no field has that name.
    int FindField(const CString& name) const { return IndexOfName(fieldNames, name); }
    /// Appends an empty row and returns its index.
    int AddRow()
    {
        rows.emplace_back();
        return static_cast<int>(rows.size()) - 1;
    }

    StructString fieldNames;
    std::vector<StructString> rows;
};
