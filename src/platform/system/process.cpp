#include "platform/system/process.h"

#include <array>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include "platform/base/path.h"

namespace {

namespace fs = std::filesystem;

fs::path ExecutableOf(const fs::path& process)
{
    std::error_code ignored;
    return fs::read_symlink(process / "exe", ignored);
}

/// The executable of another user's process is hidden, but its name, cut to 15 bytes, is not.
std::string NameOf(const fs::path& process)
{
    std::string name = ExecutableOf(process).filename();
    if (name.empty()) {
        std::ifstream file(process / "comm");
        std::getline(file, name);
    }
    return name;
}

bool IsProcess(const fs::path& folder)
{
    return folder.filename().native().find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

CString GetExecutablePath()
{
    return FromNativePath(ExecutableOf("/proc/self").native());
}

std::vector<CString> GetProcessNames()
{
    std::vector<CString> names;
    std::error_code error;
    for (fs::directory_iterator entry("/proc", error), end; entry != end; entry.increment(error)) {
        const std::string name = IsProcess(entry->path()) ? NameOf(entry->path()) : "";
        if (!name.empty())
            names.push_back(FromNativePath(name));
    }
    return names;
}

CString GetHostAddress()
{
    std::array<char, HOST_NAME_MAX + 1> name{};
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (gethostname(name.data(), name.size() - 1) != 0 ||
        getaddrinfo(name.data(), nullptr, &wanted, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> addresses(found, freeaddrinfo);

    std::array<char, INET_ADDRSTRLEN> text{};
    const in_addr& address = reinterpret_cast<const sockaddr_in*>(addresses->ai_addr)->sin_addr;
    return inet_ntop(AF_INET, &address, text.data(), text.size());
}
