#include "platform/system/private/message_stream.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/socket.h>

namespace {

/// In the machine's own byte order: both ends are on it.
using MessageSize = std::uint32_t;

constexpr std::size_t kChunkSize = 16384;

}  // namespace

bool MessageStream::Send(std::string_view message)
{
    if (unsent_.size() + message.size() > kLargestMessage)
        return false;
    const auto size = static_cast<MessageSize>(message.size());
    unsent_.append(reinterpret_cast<const char*>(&size), sizeof size).append(message);
    return Flush();
}

bool MessageStream::Flush()
{
    if (unsent_.empty())
        return true;
    const ssize_t sent = send(socket_, unsent_.data(), unsent_.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno != EAGAIN) {
        unsent_.clear();
        // Part of a message may have gone, so nothing must follow it.
        shutdown(socket_, SHUT_WR);
        return false;
    }
    if (sent > 0)
        unsent_.erase(0, static_cast<std::size_t>(sent));
    return true;
}

std::optional<std::string> MessageStream::Receive()
{
    MessageSize size = 0;
    if (ended_ || !ReceiveUpTo(sizeof size))
        return std::nullopt;
    std::memcpy(&size, received_.data(), sizeof size);
    ended_ = size > kLargestMessage;
    if (ended_ || !ReceiveUpTo(sizeof size + size))
        return std::nullopt;
    return std::exchange(received_, {}).substr(sizeof size);
}

bool MessageStream::ReceiveUpTo(std::size_t size)
{
    std::array<char, kChunkSize> chunk;
    while (received_.size() < size) {
        const ssize_t read =
            recv(socket_, chunk.data(), std::min(chunk.size(), size - received_.size()), 0);
        if (read <= 0) {
            ended_ = read == 0 || errno != EAGAIN;
            return false;
        }
        received_.append(chunk.data(), static_cast<std::size_t>(read));
    }
    return true;
}
