#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/string.h"

namespace fuzz {

/// How a format spells its numbers, which tells the mutator where to look for them.
enum class Numbers { kBinary, kText };

/// One reader of bytes that come from outside.
struct Target {
    /// That of its file in `targets/`, of its dictionary and of its folder in `cases/`.
    std::string_view name;
    Numbers numbers;
    /// Reads the input and uses what it got. An exception that leaves it is a finding.
    void (*run)(std::string_view input);
    /// Small sound inputs that between them use all of the format.
    std::vector<std::string> (*seeds)();
};

/// Makes a target known to the program. Each file of `targets/` has one.
struct Registration {
    explicit Registration(const Target& target);
};

/// Ends the run as a finding, unless the `promise` is kept.
void Require(bool isKept, const char* promise);

/// The path of a file in a folder that lasts as long as the program.
CString ScratchPath(std::string_view name);
/// Makes that file of these bytes, and returns its path.
CString WriteScratch(std::string_view name, std::string_view bytes);
std::string ReadScratch(std::string_view name);

}  // namespace fuzz
