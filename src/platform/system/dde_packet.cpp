/*
 * Turns packets into bytes and back: a fixed header, the item, then the data. The header is copied
 * as it lies in memory, so both ends must agree on its layout.
 */
#include "platform/system/private/dde_packet.h"

#include <cstring>

namespace {

/// The item follows it, and the data takes up the rest.
struct Header {
    UINT type;
    UINT number;
    UINT format;
    UINT itemSize;
};

}  // namespace

std::string DdePacket::Encode() const
{
    const Header header{type, number, format, static_cast<UINT>(item.GetLength())};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(item.View()).append(data);
    return bytes;
}

std::optional<DdePacket> DdePacket::Decode(std::string_view bytes)
{
    Header header{};
    if (bytes.size() < sizeof header)
        return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    bytes.remove_prefix(sizeof header);
    // The size comes from the peer and must fit what is left. With 8 bytes left and an item size
    // of 3, the data gets 5.
    if (bytes.size() < header.itemSize)
        return std::nullopt;
    return DdePacket{header.type, header.number, header.format,
                     CString(bytes.substr(0, header.itemSize)),
                     std::string(bytes.substr(header.itemSize))};
}
