#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/private/descriptor.h"

/// Whole messages over a connected socket, each behind its 32-bit size. Nothing here waits.
class MessageStream {
public:
    static constexpr std::size_t kLargestMessage = 64 << 20;

    explicit MessageStream(Descriptor socket) : socket_(std::move(socket)) {}

    int GetDescriptor() const { return socket_; }

    /// Keeps for `Flush` what the socket has no room for. False, with nothing sent, when the
    /// message and what is already kept are too large together; false too when the peer is gone.
    bool Send(std::string_view message);
    /// False when the peer is gone.
    bool Flush();
    bool HasUnsent() const { return !unsent_.empty(); }

    /// The next message, once all of it is here. What follows it stays in the socket.
    std::optional<std::string> Receive();
    /// Whether `Receive` has met the end of the stream, or a size that no peer would send.
    bool HasEnded() const { return ended_; }

private:
    bool ReceiveUpTo(std::size_t size);

    Descriptor socket_;
    std::string unsent_;
    std::string received_;  // the start of the next message, with its size
    bool ended_ = false;
};
