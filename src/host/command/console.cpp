/*
 * Keeps one terminal line up to date: each text wipes the one before, and the destructor wipes the
 * last.
 */
#include "host/command/console.h"

#include <algorithm>
#include <utility>

#include "platform/base/numbers.h"

namespace host {

ProgressLine::ProgressLine(const Console& console, std::string activity)
    : console_(console), activity_(std::move(activity))
{
    Show(activity_ + " ...");
}

ProgressLine::~ProgressLine()
{
    Show({});
}

Progress ProgressLine::Meter() const
{
    return [this](double done) {
        const int percent = std::clamp(TruncateToInt(done * 100), 0, 100);
        Show(activity_ + " ... " + std::to_string(percent) + " %");
    };
}

void ProgressLine::Show(const std::string& text) const
{
    // Back to the first column, then the ANSI sequence that erases to the end, so a shorter text
    // leaves no remains.
    constexpr const char* kWipeLine = "\r\x1B[K";
    if (console_.isTerminal)
        console_.errors << kWipeLine << text << std::flush;
}

}  // namespace host
