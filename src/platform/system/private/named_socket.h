#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/private/descriptor.h"

// Programs find each other by Unix-domain sockets in a folder that only their user can enter:
// "quenda2-links" in XDG_RUNTIME_DIR, else "/tmp/quenda2-links-" and the user's number. A socket's
// file is named by a digest, so no name is too long and none leads out of the folder.
//
// All these sockets are streams, never block, and are not inherited by started programs.

/// Each kind has its own names.
enum class LinkKind { kDdeService, kMailslot };

/// The form in which link names compare: they ignore the case of ASCII letters.
std::string FoldedLinkName(std::string_view name);

/// Holds a name for as long as it lives, and takes the connections made to it.
class NamedSocket {
public:
    /// Null when a living process holds the name, or the folder is not the user's alone.
    static std::unique_ptr<NamedSocket> Listen(LinkKind kind, std::string_view name);
    /// Not open when nobody holds the name. The holder need not be accepting just now.
    static Descriptor Connect(LinkKind kind, std::string_view name);

    NamedSocket(Descriptor folder, std::string file, Descriptor socket);
    ~NamedSocket();

    int GetDescriptor() const { return socket_; }
    /// The oldest waiting connection; not open when there is none.
    Descriptor Accept() const;

private:
    Descriptor folder_;
    std::string file_;
    Descriptor socket_;
};
