/*
 * Holds what both sides of a conversation share: the list of open conversations, sending, and the
 * handling of incoming messages. `Begin` enters a conversation in the list and watches its socket,
 * `OnReady` passes decoded packets to the side's `OnPacket`, and `End` undoes both steps of
 * `Begin`.
 */
#include "platform/system/private/dde_conversation.h"

#include <algorithm>

#include "platform/system/private/dde_handles.h"
#include "platform/windows/private/lasting.h"

namespace {

using Conversations = std::vector<std::shared_ptr<DdeConversation>>;

}  // namespace

DdeConversation::DdeConversation(DWORD instance, PFNCALLBACK callback, Descriptor socket)
    : handle_{NewDdeHandle()}, instance_(instance), callback_(callback), stream_(std::move(socket))
{}

std::shared_ptr<DdeConversation> DdeConversation::Find(HCONV handle)
{
    const Conversations& all = Lasting<Conversations>();
    const auto found = std::ranges::find(all, handle, &DdeConversation::GetHandle);
    return found == all.end() ? nullptr : *found;
}

Conversations DdeConversation::All()
{
    return Lasting<Conversations>();
}

// The object must already belong to a `shared_ptr`, or `shared_from_this` throws.
void DdeConversation::Begin()
{
    Lasting<Conversations>().push_back(shared_from_this());
    watch_.emplace(stream_->GetDescriptor(), [this] { OnReady(); });
}

void DdeConversation::End()
{
    watch_.reset();
    stream_.reset();
    // This may drop the last reference, so a caller that uses the object afterwards must hold one
    // itself.
    std::erase(Lasting<Conversations>(), shared_from_this());
}

bool DdeConversation::Send(const DdePacket& packet)
{
    if (!IsOpen() || !stream_->Send(packet.Encode()))
        return false;
    // Room is watched for only while something is unsent; a socket with room would otherwise
    // report ready again and again.
    watch_->WatchForRoom(stream_->HasUnsent());
    return true;
}

HDDEDATA DdeConversation::Notify(UINT type, const DdePacket& packet) const
{
    if (!IsOpen())
        return DDE_FNOTPROCESSED;
    const bool carriesData = type == XTYP_EXECUTE || type == XTYP_POKE || type == XTYP_ADVDATA;
    const DdeData data(carriesData ? DdeCreateDataHandle(packet.data) : 0);
    return callback_(type, packet.format, handle_, DdeName(topic_), DdeName(packet.item), data);
}

/// One packet at a time, so that a loop that waits for advice sees each piece.
void DdeConversation::OnReady()
{
    // The members are still read after `End` has taken the conversation out of the list.
    const std::shared_ptr<DdeConversation> keptAlive = shared_from_this();
    stream_->Flush();
    watch_->WatchForRoom(stream_->HasUnsent());

    const std::optional<std::string> message = stream_->Receive();
    if (const auto packet = message ? DdePacket::Decode(*message) : std::nullopt) {
        OnPacket(*packet);
    } else if (message || stream_->HasEnded()) {
        // Comes before the callback, which thus finds the conversation already disconnected. A
        // message that cannot be decoded ends it just as a lost peer does.
        End();
        if (established_)
            callback_(XTYP_DISCONNECT, 0, handle_, {}, {}, 0);
    }
}
