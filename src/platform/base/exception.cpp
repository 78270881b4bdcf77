/*
 * Supplies the message texts of the exceptions: fixed ones for an archive's causes, and the
 * system's own for a file's `errno`.
 */
#include "platform/base/exception.h"

#include <system_error>

namespace {

const char* Describe(CArchiveException::Cause cause)
{
    switch (cause) {
        case CArchiveException::readOnly: return "the archive is open for loading";
        case CArchiveException::writeOnly: return "the archive is open for storing";
        case CArchiveException::endOfFile: return "the data ends too early";
        case CArchiveException::badIndex: return "the data refers to an object that it lacks";
        case CArchiveException::badClass: return "the data holds an object of a wrong class";
        case CArchiveException::badSchema: return "the data holds an unknown form of a class";
        case CArchiveException::badValue: return "the data holds an impossible value";
        case CArchiveException::tooDeep: return "objects are nested too deeply";
    }
    // Reached only by a value that is none of the enumerators. With no `default` above, compilers
    // can warn when a new cause has no text.
    return "the data is corrupt";
}

}  // namespace

// Zero means that no system error is known, and gives a general text in place of the one for
// "success".
CFileException::CFileException(int osError)
    : CException(osError ? std::generic_category().message(osError) : "file error"),
      m_lOsError(osError)
{}

CArchiveException::CArchiveException(Cause cause) : CException(Describe(cause)), m_cause(cause) {}

void AfxThrowInvalidArgException()
{
    throw CInvalidArgException();
}
