#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/dde.h"

/// What one side of a conversation says to the other.
struct DdePacket {
    // The types of the answers; every other type is a transaction's.
    static constexpr UINT kAccepted = 0x100;
    static constexpr UINT kRefused = 0x101;

    UINT type = 0;
    UINT number = 0;  ///< Pairs an answer with its transaction.
    UINT format = 0;
    CString item = {};
    std::string data = {};  ///< For `XTYP_CONNECT`, the topic.

    std::string Encode() const;
    /// Nothing for bytes that are no packet.
    static std::optional<DdePacket> Decode(std::string_view bytes);
};
