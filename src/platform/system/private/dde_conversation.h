#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/private/dde_packet.h"
#include "platform/system/private/message_stream.h"
#include "platform/windows/private/descriptor_watch.h"

/// One side of a conversation. The process keeps it from `Begin` to `End`; whoever may cause a
/// callback keeps it too, because the callback may end it.
class DdeConversation : public std::enable_shared_from_this<DdeConversation> {
public:
    DdeConversation(DWORD instance, PFNCALLBACK callback, Descriptor socket);
    virtual ~DdeConversation() = default;

    /// Null for one that has ended.
    static std::shared_ptr<DdeConversation> Find(HCONV handle);
    static std::vector<std::shared_ptr<DdeConversation>> All();

    HCONV GetHandle() const { return handle_; }
    DWORD GetInstance() const { return instance_; }
    bool IsOpen() const { return stream_.has_value(); }

    void Begin();
    /// The other side hears of it; this side's callback does not.
    void End();

protected:
    virtual void OnPacket(const DdePacket& packet) = 0;

    bool Send(const DdePacket& packet);
    /// Hands a transaction on the topic to the callback.
    HDDEDATA Notify(UINT type, const DdePacket& packet) const;

    CString topic_;
    bool established_ = false;  ///< Whether the server has accepted the topic.

private:
    void OnReady();

    const HCONV handle_;
    const DWORD instance_;
    const PFNCALLBACK callback_;
    std::optional<MessageStream> stream_;
    std::optional<DescriptorWatch> watch_;
};

class DdeClientSide final : public DdeConversation {
public:
    using DdeConversation::DdeConversation;

    /// Asks the server to accept the topic.
    bool Establish(const CString& service, const CString& topic);
    /// The data of the server's answer, when it accepts in time. A callback that comes during the
    /// wait cannot start a second transaction.
    std::optional<std::string> Transact(DdePacket packet, std::chrono::milliseconds patience);

private:
    void OnPacket(const DdePacket& packet) override;
    void AwaitAnswer(std::chrono::milliseconds patience) const;

    UINT lastNumber_ = 0;
    bool waiting_ = false;
    std::optional<DdePacket> answer_;
};

class DdeServerSide final : public DdeConversation {
public:
    using DdeConversation::DdeConversation;

    /// Sends the item's new data, if the client has an advise loop on it.
    void Advise(const CString& topic, const CString& item);

private:
    /// A folded item name and a format.
    using AdviseLoop = std::pair<std::string, UINT>;

    void OnPacket(const DdePacket& packet) override;
    /// The data of the answer; nothing to refuse.
    std::optional<std::string> CarryOut(const DdePacket& packet);
    bool Accepts(const DdePacket& packet);
    std::optional<std::string> AskForData(UINT type, const DdePacket& packet) const;

    std::set<AdviseLoop> loops_;
};
