#include "platform/base/replacement_file.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/exception.h"
#include "platform/base/path.h"
#include "platform/base/private/descriptor.h"

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;

void Require(bool succeeded)
{
    if (!succeeded)
        throw CFileException(errno);
}

bool ExistsAndIsNoPlainFile(const fs::path& path)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode);
}

/// Where the link leads, whether or not a file is there yet.
fs::path FollowLinks(fs::path path)
{
    for (int count = 0; count < kMostLinks; ++count) {
        std::error_code noLink;
        const fs::path next = fs::read_symlink(path, noLink);
        if (noLink)
            return path;
        path = path.parent_path() / next;
    }
    throw CFileException(ELOOP);
}

/// Some file systems have no owners or permissions; that is no reason to lose the work.
void TakeAccessRights(int file, const fs::path& target)
{
    struct stat existing = {};
    if (stat(target.c_str(), &existing) != 0) {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(file, DEFFILEMODE & ~mask);
        return;
    }
    // One by one: a colleague may keep the group, though not the owner.
    std::ignore = fchown(file, static_cast<uid_t>(-1), existing.st_gid);
    std::ignore = fchown(file, existing.st_uid, static_cast<gid_t>(-1));
    fchmod(file, existing.st_mode & ACCESSPERMS);
}

/// Makes a renaming last. Not every file system can, and the file is whole either way.
void SyncFolderOf(const fs::path& file)
{
    const fs::path folder = file.parent_path() / ".";
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)));
}

}  // namespace

ReplacementFile::ReplacementFile(const CString& target) : target_(ToNativePath(target))
{
    // Renaming alone would replace a file that its owner has protected.
    Require(access(target_.c_str(), W_OK) == 0 || errno == ENOENT);
    if (ExistsAndIsNoPlainFile(target_))
        return;
    target_ = FollowLinks(target_);
    std::string name = (target_.parent_path() / ".quenda-XXXXXX").string();
    descriptor_ = mkostemp(name.data(), O_CLOEXEC);
    Require(descriptor_ >= 0);
    temporary_ = name;
}

ReplacementFile::~ReplacementFile()
{
    if (descriptor_ >= 0)
        close(descriptor_);
    if (!temporary_.empty())
        unlink(temporary_.c_str());
}

CString ReplacementFile::Path() const
{
    return FromNativePath((temporary_.empty() ? target_ : temporary_).native());
}

void ReplacementFile::Commit()
{
    if (temporary_.empty())
        return;
    TakeAccessRights(descriptor_, target_);
    Require(fsync(descriptor_) == 0);
    Require(std::rename(temporary_.c_str(), target_.c_str()) == 0);
    temporary_.clear();
    SyncFolderOf(target_);
}
