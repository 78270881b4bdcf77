#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

/// `name` as DXF compares it: with its Latin, Greek and Cyrillic letters in upper case.
std::u16string FoldedName(std::string_view name);

/// Gives the entries of one DXF table names that are legal and that differ in more than case.
class SymbolNames {
public:
    /// Makes `name` stand for `saved`, whatever its case, and keeps other entries from that name.
    void Reserve(std::string_view name, std::string_view saved);

    bool Has(std::string_view name) const { return saved_.contains(name); }
    /// The name in the file: the same at every call, and valid for as long as this object.
    const std::string& Saved(std::string_view name);

private:
    std::string Choose(std::string_view name);

    std::map<std::string, std::string, std::less<>> saved_;
    std::map<std::u16string, std::string> reserved_;
    std::set<std::u16string> taken_;
};
