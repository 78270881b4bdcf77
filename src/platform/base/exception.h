#pragma once

#include <stdexcept>
#include <string>

#include "platform/base/export.h"

/// The base of all that the platform throws. It is thrown by value; `what()` is English, in UTF-8.
class PLATFORM_API CException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An index outside its collection, or a like fault of the caller.
class PLATFORM_API CInvalidArgException : public CException {
public:
    CInvalidArgException() : CException("invalid argument") {}
};

/// A file that cannot be opened, read, written or closed.
class PLATFORM_API CFileException : public CException {
public:
    /// `osError` is an `errno` value.
    explicit CFileException(int osError = 0);

    int m_lOsError;
};

/// An archive that is cut off or does not hold what it should.
class PLATFORM_API CArchiveException : public CException {
public:
    enum Cause { readOnly, writeOnly, endOfFile, badIndex, badClass, badSchema, badValue, tooDeep };

    explicit CArchiveException(Cause cause);

    Cause m_cause;
};

[[noreturn]] PLATFORM_API void AfxThrowInvalidArgException();
