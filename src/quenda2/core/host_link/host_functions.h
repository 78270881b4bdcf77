#pragma once

#include "platform/base/array.h"
#include "platform/base/string.h"
#include "platform/windows/messages.h"
#include "quenda2/export.h"

// Small services for the host. Each folder ends with one backslash.

/// The folder of the host's executable.
QUENDA2_API CString _GetAppPath();
/// "ExcelData" in that folder.
QUENDA2_API CString _GetExcelFilePath();
/// "SystemData" in that folder.
QUENDA2_API CString _GetSystemFilePath();

/// This machine's IPv4 address, dotted; empty when it has none.
QUENDA2_API CString _GetIpAddress();
/// The name of this machine's mailslot.
QUENDA2_API CString _GetDirName();

/// The topmost top-level window whose title contains `text`. Null for none and for an empty text.
QUENDA2_API HWND IsExistSpecificWindow(const CString& text);
/// The number of processes whose executable's file name contains `name`.
QUENDA2_API int IsExistSpecificWindowCount(const CString& name);
/// Brings to the front the topmost window whose title contains `first`, else the lowest one whose
/// title contains `second`.
QUENDA2_API void ForeGroundSpecificWindow(const CString& first, const CString& second);

/// Whether the file can be opened for reading. White space round the path is ignored.
QUENDA2_API int IsFileRead(CString path);

/// Dispatches every waiting message, so the caller's windows may be re-entered.
QUENDA2_API void DoEventsVC();

/// Replaces `out` by the pieces of `src` between the separators, each without trailing line feeds,
/// and returns their number. An empty last piece is dropped. Only the first character of a longer
/// separator is left out; the rest begins the next piece.
QUENDA2_API int SpritString(CStringArray* out, const CString* src, const CString& separator);
