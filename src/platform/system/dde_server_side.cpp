/*
 * Answers a client's packets by asking the instance's callback, and sends advice on items the
 * client has subscribed to. Every packet handled gets one reply under its own number, accepted or
 * refused. Starting and stopping advice changes `loops_`, which `Advise` later goes through.
 */
#include "platform/system/private/dde_conversation.h"
#include "platform/system/private/dde_handles.h"
#include "platform/system/private/named_socket.h"

void DdeServerSide::Advise(const CString& topic, const CString& item)
{
    if (FoldedLinkName(topic.View()) != FoldedLinkName(topic_.View()))
        return;
    // A copy, because the callback may retrieve messages that stop a loop.
    for (const auto& [name, format] : std::set(loops_)) {
        // The loops hold folded names, so the item has to be folded for the comparison.
        if (name != FoldedLinkName(item.View()))
            continue;
        DdePacket advice{.type = XTYP_ADVDATA, .format = format, .item = item};
        if (std::optional<std::string> data = AskForData(XTYP_ADVREQ, advice)) {
            advice.data = std::move(*data);
            Send(advice);
        }
    }
}

void DdeServerSide::OnPacket(const DdePacket& packet)
{
    std::optional<std::string> data = CarryOut(packet);
    // Data that is too large to send is refused too.
    if (!data ||
        !Send({.type = DdePacket::kAccepted, .number = packet.number, .data = std::move(*data)}))
        Send({.type = DdePacket::kRefused, .number = packet.number});
}

// Before connecting, a poke compares false with false and is refused; afterwards, a second connect
// compares true with true and is refused as well.
std::optional<std::string> DdeServerSide::CarryOut(const DdePacket& packet)
{
    // Connecting comes first, and only once.
    if (established_ == (packet.type == XTYP_CONNECT))
        return std::nullopt;
    if (packet.type == XTYP_REQUEST)
        return AskForData(XTYP_REQUEST, packet);
    return Accepts(packet) ? std::optional(std::string()) : std::nullopt;
}

bool DdeServerSide::Accepts(const DdePacket& packet)
{
    // The format is part of the key: one item in two formats makes two loops, and each must be
    // stopped by itself.
    const AdviseLoop loop{FoldedLinkName(packet.item.View()), packet.format};
    switch (packet.type) {
        case XTYP_CONNECT:
            // Set before the callback is asked, because `Notify` passes it the topic from here.
            topic_ = CString(packet.data);
            established_ = Notify(XTYP_CONNECT, packet) != FALSE;
            return established_;
        case XTYP_EXECUTE:
        case XTYP_POKE: return Notify(packet.type, packet) == DDE_FACK;
        case XTYP_ADVSTART:
            if (Notify(XTYP_ADVSTART, packet) == FALSE)
                return false;
            // Starting the same loop twice leaves one entry, so a single stop ends it.
            loops_.insert(loop);
            return true;
        case XTYP_ADVSTOP:
            if (loops_.erase(loop) == 0)
                return false;
            Notify(XTYP_ADVSTOP, packet);
            return true;
        default: return false;
    }
}

std::optional<std::string> DdeServerSide::AskForData(UINT type, const DdePacket& packet) const
{
    const DdeData data(Notify(type, packet));
    // Only zero refuses. The handle of an empty block is not zero and gives an empty but accepted
    // answer.
    if (data == DDE_FNOTPROCESSED)
        return std::nullopt;
    return std::string(DdeAccessData(data));
}
