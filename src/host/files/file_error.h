#pragma once

#include <cerrno>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

#include "platform/base/exception.h"

namespace host {

/// A failure to tell the user: one line that names the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason, int systemError = 0)
        : std::runtime_error(file.string() + ": " + reason), file_(file), systemError_(systemError)
    {}

    const std::filesystem::path& File() const { return file_; }
    /// An `errno` value; 0 when the fault lies in what the file holds.
    int SystemError() const { return systemError_; }

private:
    std::filesystem::path file_;
    int systemError_;
};

/// Runs `work`, and turns whatever it raises into a `FileError` about `file`.
template <class Work>
auto WorkOn(const std::filesystem::path& file, const Work& work)
{
    try {
        return work();
    } catch (const FileError&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw FileError(file, "there is not enough memory", ENOMEM);
    } catch (const CFileException& failure) {
        throw FileError(file, failure.what(), failure.m_lOsError != 0 ? failure.m_lOsError : EIO);
    } catch (const std::exception& failure) {
        throw FileError(file, failure.what());
    }
}

}  // namespace host
