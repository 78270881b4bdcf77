#pragma once

#include <filesystem>

#include "platform/base/string.h"

/// A new file beside `target` that takes its place in one step, so that neither a failure nor a
/// power cut leaves half a file there. Unless it was committed, it is removed again.
///
/// It gets the permissions, and if it may the owner, of the file it replaces. Where `target` is a
/// link, it replaces what the link leads to. A device or pipe is not replaced but written to.
/// Failures raise `CFileException`.
class PLATFORM_API ReplacementFile {
public:
    explicit ReplacementFile(const CString& target);
    ~ReplacementFile();
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    /// Where to write.
    CString Path() const;
    /// Call it once the file is written and closed.
    void Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temporary_;  // empty when the target itself is written, or once committed
    int descriptor_ = -1;
};
