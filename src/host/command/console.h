#pragma once

#include <ostream>
#include <string>

#include "host/files/report.h"

namespace host {

/// Where a command talks to the user.
struct Console {
    /// For results.
    std::ostream& out;
    /// For failures, and on a terminal for progress.
    std::ostream& errors;
    bool isTerminal = false;
};

/// A line on the terminal that says what is under way, and is wiped when that is over. It writes
/// nothing into a file or a pipe.
class ProgressLine {
public:
    ProgressLine(const Console& console, std::string activity);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    /// Adds a percentage to the line, which must outlive it.
    Progress Meter() const;

private:
    void Show(const std::string& text) const;

    const Console& console_;
    std::string activity_;
};

}  // namespace host
