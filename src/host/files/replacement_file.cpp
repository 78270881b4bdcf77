#include "host/files/replacement_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/exception.h"
#include "platform/base/path.h"

namespace host {
namespace {

namespace fs = std::filesystem;

void Require(bool succeeded)
{
    if (!succeeded)
        throw CFileException(errno);
}

fs::path WithoutLinks(const fs::path& path)
{
    std::error_code error;
    fs::path resolved = fs::weakly_canonical(fs::absolute(path), error);
    if (error)
        throw CFileException(error.value());
    return resolved;
}

mode_t PermissionsFor(const fs::path& target)
{
    struct stat existing = {};
    if (stat(target.c_str(), &existing) == 0)
        return existing.st_mode & ACCESSPERMS;
    const mode_t mask = umask(0);
    umask(mask);
    return DEFFILEMODE & ~mask;
}

/// Makes a renaming last. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

}  // namespace

ReplacementFile::ReplacementFile(const fs::path& target) : target_(WithoutLinks(target))
{
    // Renaming alone would replace a file that its owner has protected.
    Require(access(target_.c_str(), W_OK) == 0 || errno == ENOENT);
    std::string name = (target_.parent_path() / ".quenda-XXXXXX").string();
    descriptor_ = mkostemp(name.data(), O_CLOEXEC);
    Require(descriptor_ >= 0);
    temporary_ = name;
}

ReplacementFile::~ReplacementFile()
{
    close(descriptor_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

CString ReplacementFile::Path() const
{
    return FromNativePath(temporary_.native());
}

void ReplacementFile::Commit()
{
    // Some file systems have no permissions; that is no reason to lose the work.
    fchmod(descriptor_, PermissionsFor(target_));
    Require(fsync(descriptor_) == 0);
    Require(std::rename(temporary_.c_str(), target_.c_str()) == 0);
    temporary_.clear();
    SyncFolder(target_.parent_path());
}

}  // namespace host
