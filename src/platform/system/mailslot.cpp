#include "platform/system/mailslot.h"

#include <deque>
#include <vector>

#include "platform/system/private/message_stream.h"
#include "platform/system/private/named_socket.h"

namespace {

constexpr std::string_view kNamePrefix = R"(\\.\mailslot\)";
/// Writers that never stop must neither fill the memory nor keep the reader collecting.
constexpr std::size_t kMostCollected = 65536;

bool IsMailslotName(const CString& name)
{
    return name.View().size() > kNamePrefix.size() &&
           FoldedLinkName(name.View()).starts_with(kNamePrefix);
}

/// Each message comes on a connection of its own. The system keeps thousands of those waiting, but
/// as few as ten datagrams.
class SocketMailslot final : public Mailslot {
public:
    explicit SocketMailslot(std::unique_ptr<NamedSocket> socket) : socket_(std::move(socket)) {}

    int GetMessageCount() override
    {
        Collect();
        return static_cast<int>(messages_.size());
    }

    std::optional<std::string> Read() override
    {
        if (GetMessageCount() == 0)
            return std::nullopt;
        std::string message = std::move(messages_.front());
        messages_.pop_front();
        return message;
    }

private:
    /// The older connections are read again after each new one, whose writer may just have finished
    /// with one of them. That keeps each writer's messages in order.
    void Collect()
    {
        for (bool more = true; more && messages_.size() < kMostCollected;) {
            Descriptor connection = socket_->Accept();
            more = connection.IsOpen();
            if (more)
                writers_.emplace_back(std::move(connection));
            ReceiveFromWriters();
        }
    }

    void ReceiveFromWriters()
    {
        for (auto writer = writers_.begin(); writer != writers_.end();) {
            const std::optional<std::string> message = writer->Receive();
            if (message)
                messages_.push_back(*message);
            writer = message || writer->HasEnded() ? writers_.erase(writer) : writer + 1;
        }
    }

    std::unique_ptr<NamedSocket> socket_;
    std::vector<MessageStream> writers_;  // whose message is not here yet, oldest first
    std::deque<std::string> messages_;
};

}  // namespace

std::unique_ptr<Mailslot> Mailslot::Create(const CString& name)
{
    if (!IsMailslotName(name))
        return nullptr;
    std::unique_ptr<NamedSocket> socket = NamedSocket::Listen(LinkKind::kMailslot, name.View());
    return socket ? std::make_unique<SocketMailslot>(std::move(socket)) : nullptr;
}

bool Mailslot::Write(const CString& name, std::string_view message)
{
    if (!IsMailslotName(name) || message.size() > kLargestMessage)
        return false;
    MessageStream slot(NamedSocket::Connect(LinkKind::kMailslot, name.View()));
    return slot.Send(message) && !slot.HasUnsent();
}
