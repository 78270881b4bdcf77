#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/files/import_options.h"
#include "quenda2/core/document_version.h"

namespace host {

/// A command line that makes no sense.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What follows the name of a command.
struct Arguments {
    std::vector<std::filesystem::path> files;
    ImportOptions import;
    int documentVersion = kVersionNewest;
    bool wantsHelp = false;
};

/// Options may stand anywhere before "--", as "--name value" or "--name=value". Raises
/// `UsageError`.
Arguments ParseArguments(std::span<const std::string> words);

}  // namespace host
