#include "host/files/report.h"

#include <algorithm>

namespace host {

std::string Describe(const Tally& tally)
{
    std::string text;
    for (const auto& [kind, count] : tally)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    // The names come from files, and the text goes to a terminal.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    std::replace_if(text.begin(), text.end(), isControl, '?');
    return text.empty() ? "nothing" : text;
}

}  // namespace host
