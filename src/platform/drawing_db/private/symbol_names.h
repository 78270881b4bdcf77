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
    /// Makes `name`, in any case, stand for the entry `saved`, which the table has in any event.
    void Reserve(std::string_view name, std::string_view saved);

    /// The name in the file, valid for as long as this object; null until `name` is added.
    const std::string* Find(std::string_view name) const;
    /// Chooses the name in the file.
    const std::string& Add(std::string_view name);

private:
    std::string Choose(std::string_view name);

    std::map<std::string, std::string, std::less<>> saved_;
    std::map<std::u16string, std::string> reserved_;
    std::set<std::u16string> taken_;
    int lastNumber_ = 1;
};
