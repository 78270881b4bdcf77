#pragma once

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "platform/base/private/descriptor.h"
#include "support/temporary_folder.h"

/// The path of the program `link-peer`, which describes its own commands.
extern const char* const kLinkPeerProgram;

/// Gives this process, and those it starts, service and slot names that no other test can see.
class OwnLinkNames {
public:
    OwnLinkNames();
    ~OwnLinkNames();

    /// Where the platform keeps the sockets.
    std::filesystem::path SocketFolder() const { return folder_.Native() / "quenda2-links"; }

private:
    TemporaryFolder folder_;
    std::optional<std::string> previous_;
};

/// A running `link-peer`. It is killed at the end of its scope.
class LinkPeer {
public:
    /// Returns once the peer can be reached, or has finished. The arguments are UTF-8.
    explicit LinkPeer(std::vector<std::string> arguments);
    ~LinkPeer() { Kill(); }

    /// Lets a peer that waits for the test go on.
    void Release() const;
    /// Waits for the peer to exit.
    bool Succeeds();
    /// Returns once it is dead.
    void Kill();

private:
    pid_t process_ = 0;
    Descriptor line_;  // to its standard input and output
};
