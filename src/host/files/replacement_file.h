#pragma once

#include <filesystem>

#include "platform/base/string.h"

namespace host {

/// A new file beside `target` that takes its place in one step, so that neither a failure nor a
/// power cut leaves half a file there. Unless it was committed, it is removed again.
///
/// It gets the permissions of the file it replaces; where `target` is a link, it replaces what the
/// link leads to. Failures raise `CFileException`.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::filesystem::path& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// Where to write.
    CString Path() const;
    /// Call it once the file is written and closed.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty once committed
    int descriptor_ = -1;
};

}  // namespace host
