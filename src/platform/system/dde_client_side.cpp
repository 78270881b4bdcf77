/*
 * Makes a blocking call out of an exchange of packets. `Transact` sends a numbered packet and
 * serves descriptors until `OnPacket` has stored the answer with that number, the conversation
 * closes or time runs out.
 */
#include <algorithm>
#include <climits>

#include "platform/base/scoped_value.h"
#include "platform/system/private/dde_conversation.h"

namespace {

using std::chrono::milliseconds;

constexpr std::chrono::seconds kConnectPatience(10);

}  // namespace

bool DdeClientSide::Establish(const CString& service, const CString& topic)
{
    topic_ = topic;
    // The server side reads the service from the item and the topic from the data.
    const DdePacket connect{
        .type = XTYP_CONNECT, .item = service, .data = std::string(topic.View())};
    established_ = Transact(connect, kConnectPatience).has_value();
    return established_;
}

std::optional<std::string> DdeClientSide::Transact(DdePacket packet, milliseconds patience)
{
    // A callback served during the wait may come back here. There is room for one pending answer,
    // so the inner call fails at once.
    if (waiting_)
        return std::nullopt;
    const ScopedValue waiting(waiting_, true);
    // If number 3 times out, its late answer no longer matches once number 4 is sent.
    packet.number = ++lastNumber_;
    answer_.reset();
    if (Send(packet))
        AwaitAnswer(patience);
    if (!answer_ || answer_->type != DdePacket::kAccepted)
        return std::nullopt;
    return std::move(answer_->data);
}

void DdeClientSide::OnPacket(const DdePacket& packet)
{
    if (packet.type == XTYP_ADVDATA)
        Notify(XTYP_ADVDATA, packet);
    else if (waiting_ && packet.number == lastNumber_)
        answer_ = packet;
}

/// The other conversations are served meanwhile: the server may be asking this process something
/// at the same moment, or be in it.
void DdeClientSide::AwaitAnswer(milliseconds patience) const
{
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + patience;
    do {
        // Rounded up, so that the last 0.4 ms become a wait of 1 ms and not a busy loop of zero
        // waits.
        const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
        DescriptorWatch::ServeNext(static_cast<int>(std::clamp<LONGLONG>(left, 0, INT_MAX)));
    } while (!answer_ && IsOpen() && Clock::now() < deadline);
}
