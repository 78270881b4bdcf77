/*
 * Turns the words of a command line into files and checked settings. The parser takes words off
 * the front of a span: an option goes through NextOption, which splits off its value, and Take,
 * which checks and stores it; other words become files. The first mistake raises UsageError and
 * ends the parsing.
 */
#include "host/command/arguments.h"

#include <charconv>
#include <limits>
#include <optional>

#include "host/files/document_file.h"

namespace host {
namespace {

constexpr int kZones = 19;
/// Far beyond any unit of length, yet no coordinate overflows by it.
constexpr double kSmallestUnit = 1e-9;
constexpr double kLargestUnit = 1e12;

/// An option and its value, if there was a word left for one.
struct Option {
    std::string name;
    std::optional<std::string> value;

    /// `wanted` words the range for the user.
    template <class Number>
    Number Within(Number lowest, Number highest, const std::string& wanted) const
    {
        const std::string text = value.value_or("");
        const char* end = text.data() + text.size();
        Number number = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        // All of the text must be used up, so "12x" fails, and so does a missing or empty value. A
        // value of nan fails as well, since its comparisons are false.
        if (error == std::errc() && stop == end && number >= lowest && number <= highest)
            return number;
        throw UsageError(name + " needs " + wanted + (value ? ", not '" + text + "'" : ""));
    }
};

void Take(const Option& option, Arguments& arguments)
{
    ImportOptions& import = arguments.import;
    // The type of the bounds decides how the text is read: int here, so 2.5 is refused, but double
    // for --unit-mm.
    if (option.name == "--scale")
        import.scale = option.Within(1, std::numeric_limits<int>::max(), "a whole number above 0");
    else if (option.name == "--unit-mm")
        import.dxfUnit = option.Within(kSmallestUnit, kLargestUnit, "a number from 1e-9 to 1e12");
    else if (option.name == "--zone")
        import.zone = option.Within(1, kZones, "a zone from 1 to 19");
    else if (option.name == "--doc-version")
        arguments.documentVersion =
            option.Within(kLowestStoredVersion, kHighestStoredVersion, "a version from 100 to 999");
    else
        throw UsageError("there is no option " + option.name);
}

/// Takes the option at the front of `words` off them.
Option NextOption(std::span<const std::string>& words)
{
    const std::string& word = words.front();
    words = words.subspan(1);
    if (const std::size_t equals = word.find('='); equals != std::string::npos)
        return {word.substr(0, equals), word.substr(equals + 1)};
    if (words.empty())
        return {word, std::nullopt};
    // The next word is the value whatever it looks like: in "--scale --zone 9", --scale gets
    // "--zone" and is refused.
    Option option = {word, words.front()};
    words = words.subspan(1);
    return option;
}

}  // namespace

Arguments ParseArguments(std::span<const std::string> words)
{
    Arguments arguments;
    while (!words.empty() && words.front() != "--") {
        const std::string& word = words.front();
        // Help ends the parsing, so mistakes in later words go unreported.
        if (word == "--help" || word == "-h") {
            arguments.wantsHelp = true;
            return arguments;
        }
        if (word.starts_with('-')) {
            Take(NextOption(words), arguments);
        } else {
            arguments.files.emplace_back(word);
            words = words.subspan(1);
        }
    }
    // The front word is "--" itself; all after it are files, even with a leading dash.
    if (!words.empty())
        arguments.files.insert(arguments.files.end(), words.begin() + 1, words.end());
    return arguments;
}

}  // namespace host
