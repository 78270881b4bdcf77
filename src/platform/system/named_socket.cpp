#include "platform/system/private/named_socket.h"

#include <QCryptographicHash>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "platform/base/code_page.h"

namespace {

constexpr int kSocketFlags = SOCK_NONBLOCK | SOCK_CLOEXEC;

std::string FolderPath()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && runtime[0] == '/')
        return std::string(runtime) + "/quenda2-links";
    return "/tmp/quenda2-links-" + std::to_string(geteuid());
}

/// Another user may have made the folder first, in order to listen in.
Descriptor OpenPrivateFolder()
{
    const std::string path = FolderPath();
    mkdir(path.c_str(), S_IRWXU);
    Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (fstat(folder, &status) != 0 || status.st_uid != geteuid() ||
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return Descriptor();
    return folder;
}

std::string FileName(LinkKind kind, std::string_view name)
{
    const QByteArray digest = QCryptographicHash::hash(
        QByteArray::fromStdString(FoldedLinkName(name)), QCryptographicHash::Sha256);
    return (kind == LinkKind::kMailslot ? "slot-" : "dde-") + digest.toHex().toStdString();
}

/// Goes through the open folder: that is the one that was checked, and its own path may be longer
/// than an address can hold.
class Address {
public:
    Address(int folder, const std::string& file)
    {
        address_.sun_family = AF_UNIX;
        const std::string path = "/proc/self/fd/" + std::to_string(folder) + '/' + file;
        path.copy(address_.sun_path, sizeof address_.sun_path - 1);
    }

    bool Bind(int socket) const { return bind(socket, Generic(), sizeof address_) == 0; }
    bool Connect(int socket) const { return connect(socket, Generic(), sizeof address_) == 0; }

    /// Whether the file is there and its socket is gone. A living socket turns the probe down
    /// too, but for being of another type, and so never hears of it.
    bool IsAbandoned() const
    {
        const Descriptor probe(socket(AF_UNIX, SOCK_DGRAM | kSocketFlags, 0));
        return !Connect(probe) && errno == ECONNREFUSED;
    }

private:
    const sockaddr* Generic() const { return reinterpret_cast<const sockaddr*>(&address_); }

    sockaddr_un address_{};
};

Descriptor NewSocket()
{
    return Descriptor(socket(AF_UNIX, SOCK_STREAM | kSocketFlags, 0));
}

/// The lock keeps two processes from both taking over one abandoned name.
bool Claim(int socket, int folder, const std::string& file)
{
    const Address address(folder, file);
    if (TEMP_FAILURE_RETRY(flock(folder, LOCK_EX)) != 0)
        return false;
    if (address.IsAbandoned())
        unlinkat(folder, file.c_str(), 0);
    const bool claimed = address.Bind(socket) && listen(socket, SOMAXCONN) == 0;
    flock(folder, LOCK_UN);
    return claimed;
}

}  // namespace

std::string FoldedLinkName(std::string_view name)
{
    std::string folded(name);
    for (std::size_t at = 0; at < name.size(); at += sjis::CharacterSize(name, at)) {
        if (name[at] >= 'A' && name[at] <= 'Z')
            folded[at] = static_cast<char>(name[at] - 'A' + 'a');
    }
    return folded;
}

std::unique_ptr<NamedSocket> NamedSocket::Listen(LinkKind kind, std::string_view name)
{
    Descriptor folder = OpenPrivateFolder();
    Descriptor socket = NewSocket();
    std::string file = FileName(kind, name);
    if (!folder.IsOpen() || !Claim(socket, folder, file))
        return nullptr;
    return std::make_unique<NamedSocket>(std::move(folder), std::move(file), std::move(socket));
}

Descriptor NamedSocket::Connect(LinkKind kind, std::string_view name)
{
    const Descriptor folder = OpenPrivateFolder();
    Descriptor socket = NewSocket();
    if (!folder.IsOpen() || !Address(folder, FileName(kind, name)).Connect(socket))
        return Descriptor();
    return socket;
}

NamedSocket::NamedSocket(Descriptor folder, std::string file, Descriptor socket)
    : folder_(std::move(folder)), file_(std::move(file)), socket_(std::move(socket))
{}

NamedSocket::~NamedSocket()
{
    // While the socket is still open, so that the file cannot be a successor's.
    unlinkat(folder_, file_.c_str(), 0);
}

Descriptor NamedSocket::Accept() const
{
    return Descriptor(accept4(socket_, nullptr, nullptr, kSocketFlags));
}
