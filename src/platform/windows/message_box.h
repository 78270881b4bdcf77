#pragma once

#include <functional>

#include "platform/base/string.h"
#include "platform/windows/messages.h"

constexpr UINT MB_OK = 0x00;
constexpr UINT MB_OKCANCEL = 0x01;
constexpr UINT MB_YESNOCANCEL = 0x03;
constexpr UINT MB_YESNO = 0x04;

constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONEXCLAMATION = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;

/// Shows a modal message and returns the button chosen: `IDOK`, `IDCANCEL`, `IDYES` or `IDNO`.
/// Without a display or a native window the text goes to standard error and the answer is `IDOK`.
PLATFORM_API int AfxMessageBox(const CString& text, UINT type = MB_OK);

using MessageBoxHandler = std::function<int(const CString& text, UINT type)>;

/// Has `handler` answer in place of the user; an empty one ends that. Returns the previous one.
PLATFORM_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
