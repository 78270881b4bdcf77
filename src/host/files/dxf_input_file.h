#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "host/files/report.h"
#include "platform/base/file.h"

namespace host {

/// A text DXF file as the library's readers want it: every other line is a group code, keywords
/// have no blanks round them, and all text is code page 932.
///
/// The readers take any line for a code, so this is where a file that is no DXF is found out:
/// reading it raises `std::runtime_error`.
class DxfInputFile : public CStdioFile {
public:
    /// What has gone by that the readers pass over or cannot keep.
    struct Counts {
        std::size_t bulges = 0;
        std::size_t layers = 0;
        /// Those that the code page lacks. Each became '?'.
        std::size_t lostCharacters = 0;
    };

    DxfInputFile(const CString& path, Progress progress);

    BOOL ReadString(CString& line) override;

    /// From here on the file is UTF-8. One that starts with a byte order mark always is.
    void ExpectUtf8() { isUtf8_ = true; }
    /// Whether a reader has asked for more than there is.
    bool IsExhausted() const { return isExhausted_; }
    const Counts& Seen() const { return seen_; }

private:
    /// The result is valid until the next call.
    std::optional<std::string_view> NextLine();
    bool Refill();
    void CheckStart();
    bool ReadCode(CString& line);
    bool ReadValue(CString& line);
    std::string Decode(std::string_view value);

    Progress progress_;
    std::unique_ptr<char[]> buffer_;
    std::string_view unread_;  // in the buffer
    std::size_t lineNumber_ = 0;
    std::optional<int> code_;  // while its value is still to come
    bool isInVertex_ = false;
    bool isUtf8_ = false;
    bool isExhausted_ = false;
    Counts seen_;
};

}  // namespace host
