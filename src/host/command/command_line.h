#pragma once

#include <span>
#include <string>

#include "host/command/console.h"

namespace host {

enum ExitCode : int { kExitSuccess, kExitFailure, kExitWrongUsage };

/// Runs `quenda-host` with the words that follow its name. It raises nothing: a failure is one
/// line on the console.
ExitCode RunCommandLine(std::span<const std::string> words, const Console& console);

}  // namespace host
