/*
 * Builds the lines of text that tell what was read, with counts first and nothing in them that
 * could act as a control character.
 */
#include "host/files/report.h"

#include <algorithm>

namespace host {

std::string AsPlainLine(std::string text)
{
    // Taken as unsigned, since with a signed `char` the bytes of UTF-8 from 0x80 up would compare
    // below ' ' and turn into '?'.
    const auto isControl = [](unsigned char byte) { return byte < ' ' || byte == '\x7F'; };
    std::replace_if(text.begin(), text.end(), isControl, '?');
    return text;
}

std::string Describe(const Tally& tally)
{
    std::string text;
    for (const auto& [kind, count] : tally)
        text += (text.empty() ? "" : ", ") + std::to_string(count) + " " + kind;
    return text.empty() ? "nothing" : AsPlainLine(text);
}

}  // namespace host
