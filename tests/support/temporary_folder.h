#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/string.h"

/// An empty folder that is removed, with all it holds, at the end of the test.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Native() const { return path_; }
    /// The path of the file `name` (UTF-8) in the folder, as the library takes it.
    CString PathOf(std::string_view name) const;
    /// Makes the file `name` of exactly these bytes and returns its path.
    CString Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};
