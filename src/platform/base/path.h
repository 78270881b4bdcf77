#pragma once

#include <string>
#include <string_view>

#include "platform/base/string.h"

// The library's paths are code page 932 with backslashes; the system's are UTF-8 with slashes.

/// The path for a system call. Either separator is accepted.
PLATFORM_API std::string ToNativePath(const CString& path);

/// The path for the library. What the code page cannot hold is escaped, so that `ToNativePath`
/// gives every path back exactly.
PLATFORM_API CString FromNativePath(std::string_view path);
