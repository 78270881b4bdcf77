#pragma once

#include <span>

#include "platform/base/string.h"
#include "platform/base/types.h"

/// A whole file, mapped into memory for as long as this object lives.
class PLATFORM_API MappedFile {
public:
    /// Changes to the bytes do not reach the file. Not open when the file is missing or empty.
    static MappedFile Open(const CString& path);
    /// Makes or replaces the file; changes to the bytes reach it. Not open after a failure, which
    /// leaves the contents of an existing file as they were.
    static MappedFile Create(const CString& path, std::span<const BYTE> contents);

    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept : bytes_(std::exchange(other.bytes_, {})) {}
    MappedFile& operator=(MappedFile other) noexcept
    {
        std::swap(bytes_, other.bytes_);
        return *this;
    }
    ~MappedFile();

    bool IsOpen() const { return !bytes_.empty(); }
    std::span<BYTE> Bytes() const { return bytes_; }

private:
    MappedFile(int descriptor, std::size_t size, int sharing);

    std::span<BYTE> bytes_;
};
