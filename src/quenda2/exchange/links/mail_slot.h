#pragma once

#include <memory>

#include "platform/base/object.h"
#include "platform/base/string.h"
#include "platform/system/mailslot.h"
#include "quenda2/export.h"

/// Short messages between programs on one machine. The reading side opens a slot and polls it; the
/// writing side needs none. `_GetDirName` gives the name of the host's data channel.
///
/// A message is two strings. Each is its size as 32 bits, low byte first, and then its bytes, each
/// followed by a zero byte that the size counts too.
class QUENDA2_API CMailSlot : public CObject {
public:
    /// The largest message that is sent: 186 bytes of text.
    static constexpr int kSendBufferSize = 380;
    /// The largest message that is read.
    static constexpr int kReadBufferSize = 1024;

    /// Gives up the slot it holds, and creates the one of that name. Returns whether it now has
    /// one.
    int SlotOpen(const CString& name);
    /// Takes the next message out and returns how many still wait. Only its size, in bytes, is
    /// handed out. -1, with `size` unchanged, when there is none, or it was too large and has been
    /// dropped.
    int ReadData(int& size);

    /// Returns 0, and sends nothing, when there is no such slot or the strings are too long.
    static int SendData(const CString& slotPath, const CString& first, const CString& second);
    /// Writes the message into `buffer`, of `kSendBufferSize` bytes, and returns its size. Returns
    /// 0, and writes nothing, when the strings are too long.
    static int ConvertMoji(const CString& first, const CString& second, char* buffer);

private:
    std::unique_ptr<Mailslot> slot_;
};
