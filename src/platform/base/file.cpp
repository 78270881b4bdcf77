/*
 * Implements files over a C stream, lines of text on top of that, and a file held in a string. The
 * stream methods fetch the stream through `Stream`, which raises when nothing is open, and pass
 * the outcome to `Require`, which raises with the current `errno`. The file in memory overrides
 * reading, writing and seeking, and keeps its own position instead.
 */
#include "platform/base/file.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include <sys/stat.h>

#include "platform/base/path.h"

namespace {

// Reads `errno` as it stands, so nothing that could change it may come between the failing call
// and this one.
void Require(bool succeeded)
{
    if (!succeeded)
        throw CFileException(errno);
}

/// The "e" keeps the file from the programs that the host starts.
const char* StreamMode(UINT flags)
{
    // `modeCreate` empties an existing file. Without it, a file opened for writing must exist
    // already and keeps its content.
    if (flags & CFile::modeCreate)
        return flags & CFile::modeWrite ? "we" : "w+e";
    return flags & (CFile::modeWrite | CFile::modeReadWrite) ? "r+e" : "re";
}

struct stat StatusOf(std::FILE* stream)
{
    struct stat status {};
    fstat(fileno(stream), &status);
    return status;
}

/// Null, with the reason in `errno`, when the path names no file that can be opened.
std::FILE* OpenStream(const CString& path, UINT flags)
{
    std::FILE* stream = std::fopen(ToNativePath(path).c_str(), StreamMode(flags));
    // `fopen` can succeed on a folder opened for reading, and only a later read would fail.
    if (stream && S_ISDIR(StatusOf(stream).st_mode)) {
        std::fclose(stream);
        // Set after `fclose`, which may change `errno` itself.
        errno = EISDIR;
        return nullptr;
    }
    return stream;
}

}  // namespace

CFile::CFile(const CString& path, UINT flags)
{
    CFileException error;
    if (!Open(path, flags, &error))
        throw error;
}

CFile::~CFile()
{
    if (stream_)
        std::fclose(stream_);
}

BOOL CFile::Open(const CString& path, UINT flags, CFileException* error)
{
    // The new file is opened before the old one is closed, so a failure leaves the old one open
    // and usable.
    std::FILE* opened = OpenStream(path, flags);
    if (!opened) {
        if (error)
            *error = CFileException(errno);
        return FALSE;
    }
    if (stream_)
        std::fclose(stream_);
    stream_ = opened;
    flags_ = flags;
    return TRUE;
}

void CFile::Close()
{
    // The member is cleared first, because a stream is gone after `fclose` even when that fails,
    // and the destructor must not close it again. Closing twice does nothing.
    if (stream_)
        Require(std::fclose(std::exchange(stream_, nullptr)) == 0);
}

UINT CFile::Read(void* buffer, UINT count)
{
    const std::size_t read = count > 0 ? std::fread(buffer, 1, count, Stream()) : 0;
    // A short read is an error only if the stream says so; otherwise it is the end of the file. A
    // count of zero does not touch the stream.
    Require(read == count || !std::ferror(stream_));
    return static_cast<UINT>(read);
}

void CFile::Write(const void* buffer, UINT count)
{
    Require(count == 0 || std::fwrite(buffer, 1, count, Stream()) == count);
}

void CFile::Flush()
{
    Require(std::fflush(Stream()) == 0);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    // Any value other than `begin` and `current` counts from the end.
    const int origin = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    Require(fseeko(Stream(), offset, origin) == 0);
    return GetPosition();
}

ULONGLONG CFile::GetPosition() const
{
    const off_t position = ftello(Stream());
    Require(position >= 0);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    // The system's size leaves out bytes that still wait in the stream's buffer.
    if (flags_ & (modeWrite | modeReadWrite))
        Require(std::fflush(Stream()) == 0);
    return static_cast<ULONGLONG>(StatusOf(Stream()).st_size);
}

std::FILE* CFile::Stream() const
{
    if (!stream_)
        throw CFileException(EBADF);
    return stream_;
}

CStdioFile::~CStdioFile()
{
    std::free(line_);
}

BOOL CStdioFile::ReadString(CString& line)
{
    const ssize_t size = getline(&line_, &lineCapacity_, Stream());
    if (size < 0) {
        // `getline` returns -1 both at the end of the file and on an error, so the stream is asked
        // which it was.
        Require(!std::ferror(Stream()));
        line.Empty();
        return FALSE;
    }
    std::string_view text(line_, static_cast<std::size_t>(size));
    // The LF goes first, to uncover a CR before it. A last line without an LF loses its CR too.
    if (text.ends_with('\n'))
        text.remove_suffix(1);
    if (text.ends_with('\r'))
        text.remove_suffix(1);
    line.SetString(text);
    return TRUE;
}

void CStdioFile::WriteString(const CString& text)
{
    CString bytes = text;
    if (Flags() & typeText)
        bytes.Replace("\n", "\r\n");
    Write(bytes.GetString(), static_cast<UINT>(bytes.GetLength()));
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // `Seek` may have gone past the end, where `copy` would throw `std::out_of_range`.
    if (position_ >= bytes_.size())
        return 0;
    const std::size_t read = bytes_.copy(static_cast<char*>(buffer), count, position_);
    position_ += read;
    return static_cast<UINT>(read);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    // Overwriting the middle keeps the rest, and writing past the end fills the gap with zeros: 2
    // bytes at position 10 of a 4-byte file make it 12 long.
    bytes_.resize(std::max(bytes_.size(), position_ + count));
    std::copy_n(static_cast<const char*>(buffer), count, bytes_.data() + position_);
    position_ += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const std::size_t origin = from == begin ? 0 : from == current ? position_ : bytes_.size();
    // A position before the start is refused: from 10, an offset of -10 gives 0 and -11 raises. A
    // position past the end is allowed and does not lengthen the file by itself.
    if (offset < -static_cast<LONGLONG>(origin))
        throw CFileException(EINVAL);
    return position_ = origin + static_cast<std::size_t>(offset);
}
