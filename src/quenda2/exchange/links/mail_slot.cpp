#include "quenda2/exchange/links/mail_slot.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

std::string Widened(const CString& text)
{
    const auto size = static_cast<DWORD>(2 * text.View().size());
    std::string bytes;
    for (const int shift : {0, 8, 16, 24})
        bytes += static_cast<char>(size >> shift);
    for (const char byte : text.View())
        bytes += {byte, '\0'};
    return bytes;
}

}  // namespace

int CMailSlot::SlotOpen(const CString& name)
{
    slot_.reset();  // first, because it may hold this very name
    slot_ = Mailslot::Create(name);
    return slot_ != nullptr;
}

int CMailSlot::ReadData(int& size)
{
    const std::optional<std::string> message = slot_ ? slot_->Read() : std::nullopt;
    if (!message || std::ssize(*message) > kReadBufferSize)
        return -1;
    size = static_cast<int>(message->size());
    return slot_->GetMessageCount();
}

int CMailSlot::SendData(const CString& slotPath, const CString& first, const CString& second)
{
    std::array<char, kSendBufferSize> message{};
    const auto size = static_cast<std::size_t>(ConvertMoji(first, second, message.data()));
    return size > 0 && Mailslot::Write(slotPath, {message.data(), size});
}

int CMailSlot::ConvertMoji(const CString& first, const CString& second, char* buffer)
{
    const std::string message = Widened(first) + Widened(second);
    if (!buffer || std::ssize(message) > kSendBufferSize)
        return 0;
    std::ranges::copy(message, buffer);
    return static_cast<int>(message.size());
}
