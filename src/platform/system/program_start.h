#pragma once

#include "platform/base/string.h"
#include "platform/base/types.h"

/// Starts the program at the path `application` and leaves it to itself. It gets this process's
/// environment, current folder and standard streams, and no other open file. Returns whether it
/// started.
///
/// No shell reads `commandLine`. Its first word is the name that the program is called by; the
/// others are the arguments. Blanks and tabs part the words, except between double quotes. A
/// backslash is special only in a run before a double quote: each pair is one backslash, and an
/// odd one makes the quote an ordinary character.
PLATFORM_API BOOL CreateProcessA(const CString& application, const CString& commandLine);
