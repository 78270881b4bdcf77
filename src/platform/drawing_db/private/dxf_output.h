#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/drawing_db/entities.h"

class CFile;

/// Writes the groups of a text DXF file: a code on one line and its value on the next.
class DxfOutput {
public:
    /// Identifies a record within the file.
    using Handle = std::uint64_t;
    static constexpr Handle kNoOwner = 0;

    explicit DxfOutput(CFile& file);

    /// A keyword or a legal name, as it stands.
    void Word(int code, std::string_view word);
    /// Any bytes. Control characters and the caret take their caret form, and what is no character
    /// becomes '?'. Text beyond the longest value that DXF allows is cut off.
    void Text(int code, std::string_view text);
    void Integer(int code, int value);
    /// The shortest digits that read back as `value`, which is finite.
    void Real(int code, double value);
    /// Takes the codes `code`, `code` + 10 and, in space, `code` + 20.
    void Point(int code, const OdGePoint2d& point);
    void Point(int code, const OdGePoint3d& point);
    void Reference(int code, Handle handle);
    void Subclass(std::string_view name) { Word(100, name); }

    void BeginSection(std::string_view name);
    void EndSection() { Word(0, "ENDSEC"); }

    Handle NewHandle() { return ++lastHandle_; }
    void BeginRecord(std::string_view type, Handle handle, Handle owner);
    /// Returns the handle that it gave the record.
    Handle BeginRecord(std::string_view type, Handle owner);

    /// Ends the file and hands over what is still buffered.
    void Finish();

private:
    void Drain();

    CFile& file_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    Handle lastHandle_ = 0;
};
