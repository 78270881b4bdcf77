/*
 * Maps each name of a table entry to the one written to the file. `Add` gives a name reserved
 * under its folded form the saved name as it stands; others are trimmed, cleaned and numbered
 * until their folded form is new to `taken_`. `Find` compares exact bytes, so spellings that
 * differ in case are separate entries. `Reserve` has to come first, as names already added are not
 * revised.
 */
#include "platform/drawing_db/private/symbol_names.h"

#include "platform/base/code_page.h"
#include "platform/base/string.h"

namespace {

/// DXF allows 255 bytes; the rest is room for a number.
constexpr std::size_t kLongestName = 240;

char16_t UpperCase(char16_t letter)
{
    struct Alphabet {
        char16_t first;
        char16_t last;
        char16_t firstCapital;
    };
    // Those that code page 932 has in both cases.
    constexpr Alphabet kAlphabets[] = {{u'a', u'z', u'A'}, {u'ａ', u'ｚ', u'Ａ'},
                                       {u'α', u'ω', u'Α'}, {u'а', u'я', u'А'},
                                       {u'ё', u'ё', u'Ё'}, {u'ⅰ', u'ⅹ', u'Ⅰ'}};
    for (const Alphabet& alphabet : kAlphabets) {
        if (letter >= alphabet.first && letter <= alphabet.last)
            return static_cast<char16_t>(letter - alphabet.first + alphabet.firstCapital);
    }
    return letter;
}

bool IsLegal(std::string_view character)
{
    constexpr std::u16string_view kForbidden = u"<>/\\\":;?*|,=`^\x7F\uFFFD";
    const std::u16string decoded = sjis::ToUtf16(character);
    return decoded.size() == 1 && decoded[0] >= u' ' &&
           kForbidden.find(decoded[0]) == std::u16string_view::npos;
}

std::string LegalName(std::string_view name)
{
    // Readers trim names.
    CString trimmed(name);
    trimmed.Trim(" ");

    std::string legal;
    for (const std::string_view character : sjis::Characters(trimmed.View())) {
        // Tested before a whole character is added, so a double-byte one is never split. The
        // result may reach 241 bytes, which still leaves room for "_" and ten digits.
        if (legal.size() >= kLongestName)
            break;
        legal += IsLegal(character) ? character : "_";
    }
    return legal.empty() ? "_" : legal;
}

}  // namespace

std::u16string FoldedName(std::string_view name)
{
    std::u16string folded = sjis::ToUtf16(name);
    for (char16_t& letter : folded)
        letter = UpperCase(letter);
    return folded;
}

void SymbolNames::Reserve(std::string_view name, std::string_view saved)
{
    reserved_.emplace(FoldedName(name), saved);
    taken_.insert(FoldedName(saved));
}

const std::string* SymbolNames::Find(std::string_view name) const
{
    const auto entry = saved_.find(name);
    return entry == saved_.end() ? nullptr : &entry->second;
}

// Call it only when `Find` gives null: `Choose` runs before `emplace`, so a repeat would use up
// another name and still return the old one.
const std::string& SymbolNames::Add(std::string_view name)
{
    return saved_.emplace(name, Choose(name)).first->second;
}

std::string SymbolNames::Choose(std::string_view name)
{
    if (const auto reserved = reserved_.find(FoldedName(name)); reserved != reserved_.end())
        return reserved->second;

    const std::string legal = LegalName(name);
    std::string unique = legal;
    // After "Wall", "WALL" becomes "WALL_2". The counter serves all names, so the next clash tries
    // 3.
    while (!taken_.insert(FoldedName(unique)).second)
        unique = legal + "_" + std::to_string(++lastNumber_);
    return unique;
}
