/*
 * Maps whole files into memory, privately for `Open` and shared with the file for `Create`. Both
 * hand a descriptor and a size to the constructor, which leaves the object not open when the
 * mapping fails; the destructor unmaps.
 */
#include "platform/base/mapped_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/path.h"
#include "platform/base/private/descriptor.h"

namespace {

/// A mapping outlives the descriptor that it was made from.
Descriptor OpenFile(const CString& path, int flags)
{
    // `O_NONBLOCK` keeps the call from waiting when the path names a pipe that nobody writes to.
    return Descriptor(open(ToNativePath(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666));
}

}  // namespace

MappedFile MappedFile::Open(const CString& path)
{
    const Descriptor file = OpenFile(path, O_RDONLY);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // An empty file gets here with size 0, which `mmap` refuses.
    return {file, static_cast<std::size_t>(status.st_size), MAP_PRIVATE};
}

MappedFile MappedFile::Create(const CString& path, std::span<const BYTE> contents)
{
    // The room is claimed first: on a full disk a write to the mapping would kill the process.
    const Descriptor file = OpenFile(path, O_RDWR | O_CREAT);
    const auto size = static_cast<off_t>(contents.size());
    if (posix_fallocate(file, 0, size) != 0)
        return {};
    MappedFile mapped(file, contents.size(), MAP_SHARED);
    // Allocating can lengthen a file but not shorten it: 40 bytes over an old 100 leave 100 until
    // this cut. It waits for the mapping, so that a failure there loses no old contents.
    if (!mapped.IsOpen() || ftruncate(file, size) != 0)
        return {};
    std::ranges::copy(contents, mapped.bytes_.begin());
    return mapped;
}

MappedFile::MappedFile(int descriptor, std::size_t size, int sharing)
{
    void* const view = mmap(nullptr, size, PROT_READ | PROT_WRITE, sharing, descriptor, 0);
    if (view != MAP_FAILED)
        bytes_ = {static_cast<BYTE*>(view), size};
}

MappedFile::~MappedFile()
{
    if (IsOpen())
        munmap(bytes_.data(), bytes_.size());
}
