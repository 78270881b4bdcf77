#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/base/exception.h"
#include "platform/base/object.h"
#include "platform/base/string.h"

/// A buffered file on disk. Everything but `Open` reports failure by raising `CFileException`.
class PLATFORM_API CFile : public CObject {
public:
    enum OpenFlags : UINT {
        modeRead = 0,
        modeWrite = 0x1,
        modeReadWrite = 0x2,
        modeCreate = 0x1000,  ///< Makes the file, or empties it.
        // The system has no mandatory locks, so the share mode has no effect.
        shareExclusive = 0x10,
        typeText = 0x4000,  ///< `CStdioFile::WriteString` writes a line feed as CR LF.
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin, current, end };

    CFile() = default;
    CFile(const CString& path, UINT flags);
    /// Closes the file but cannot report a failure: call `Close` after writing.
    ~CFile() override;

    /// A folder does not open. `error`, when given, receives the reason of a failure.
    BOOL Open(const CString& path, UINT flags, CFileException* error = nullptr);
    virtual void Close();

    /// Returns the number of bytes read, which is less than `count` only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();
    /// Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;

protected:
    /// Raises when the file is not open.
    std::FILE* Stream() const;
    UINT Flags() const { return flags_; }

private:
    std::FILE* stream_ = nullptr;
    UINT flags_ = 0;
};

/// A file of text lines.
class PLATFORM_API CStdioFile : public CFile {
public:
    using CFile::CFile;
    ~CStdioFile() override;

    /// Reads a line of any length, without its LF or CR LF. False, and empty, at the end of the
    /// file.
    virtual BOOL ReadString(CString& line);
    void WriteString(const CString& text);

private:
    char* line_ = nullptr;  // grown by getline
    std::size_t lineCapacity_ = 0;
};

/// A file in memory.
class PLATFORM_API CMemFile : public CFile {
public:
    CMemFile() = default;
    explicit CMemFile(std::string_view bytes) : bytes_(bytes) {}

    std::string_view Bytes() const { return bytes_; }

    void Close() override {}
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Flush() override {}
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return position_; }
    ULONGLONG GetLength() const override { return bytes_.size(); }

private:
    std::string bytes_;
    std::size_t position_ = 0;
};
