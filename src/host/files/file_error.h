#pragma once

#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>

namespace host {

/// A failure to tell the user: one line that names the file.
class FileError : public std::runtime_error {
public:
    FileError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason)
    {}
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
        throw FileError(file, "there is not enough memory");
    } catch (const std::exception& failure) {
        throw FileError(file, failure.what());
    }
}

}  // namespace host
