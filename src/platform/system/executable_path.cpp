/*
 * Reads the link that Linux keeps to the running program; failure gives an empty path.
 */
#include "platform/system/executable_path.h"

#include <filesystem>

#include "platform/base/path.h"

CString ExecutablePath()
{
    std::error_code ignored;
    return FromNativePath(std::filesystem::read_symlink("/proc/self/exe", ignored).native());
}
