#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Cost {
    /// Processor time, the kernel's included.
    double seconds = 0;
    /// The peak of resident memory; known only for a whole program.
    double mebibytes = 0;
};

Cost CostOf(const std::function<void()>& work);

/// Runs a program, which is looked for along the PATH, in `folder`. When it fails, this raises with
/// what it printed.
Cost CostOfProgram(const std::filesystem::path& folder, std::vector<std::string> command);
