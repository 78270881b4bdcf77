#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/string.h"

/// A queue of messages that one program holds and any program of the same user, on this machine
/// and this platform layer, can add to. Nothing here waits.
///
/// A name is `\\.\mailslot\` and any text; the case of its letters does not matter.
class PLATFORM_API Mailslot {
public:
    static constexpr std::size_t kLargestMessage = 65535;

    /// Null when the name is not a mailslot's or is taken. A slot ends with its object or process.
    static std::unique_ptr<Mailslot> Create(const CString& name);
    /// False when there is no such slot, its holder has left thousands of messages unread, or the
    /// message is too large.
    static bool Write(const CString& name, std::string_view message);

    virtual ~Mailslot() = default;

    virtual int GetMessageCount() = 0;
    /// Takes the oldest message out.
    virtual std::optional<std::string> Read() = 0;
};
