/*
 * Makes a uniquely named folder under the system's temporary directory, offers files in it by
 * name, and deletes it on destruction.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/base/path.h"

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "quenda2-XXXXXX";
    // `mkdtemp` replaces the six X's in place, so `name` is the real path only after this call.
    if (!mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

CString TemporaryFolder::PathOf(std::string_view name) const
{
    return FromNativePath((path_ / name).string());
}

CString TemporaryFolder::Write(std::string_view name, std::string_view bytes) const
{
    // The unnamed stream is closed at the end of this statement, so the file is written out before
    // its path is returned.
    std::ofstream(path_ / name, std::ios::binary) << bytes;
    return PathOf(name);
}

std::string TemporaryFolder::Read(std::string_view name) const
{
    std::ifstream file(path_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}
