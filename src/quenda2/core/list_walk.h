#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/windows/messages.h"
#include "quenda2/core/object_list.h"

// For the long walks over a list that keep the host alive by dispatching its messages.

bool HasValidLayer(const CStroke& stroke);

/// Walks the objects that a list holds at the start, while the list may change in any way. It
/// leaves out those that are removed before their turn.
class ListWalk {
public:
    explicit ListWalk(const CMyObList& list);

    /// Steps to the next object; false at the end.
    bool Advance();
    /// Null for an entry that makes the list corrupt: no live object, or one on no valid layer.
    CStroke* Current() const;

private:
    void DropRemoved();

    const CObList& list_;
    std::vector<CObject*> entries_;
    std::size_t passed_ = 0;
    std::uint64_t removals_;
};

enum class Interruption {
    kNone,
    kCommand,  ///< Or a request to close.
    kNewPaint,
};

/// The windows whose messages a walk treats apart. Each may be null.
struct WatchedWindows {
    /// A paint of either makes the walk's result useless.
    HWND view = nullptr;
    HWND frame = nullptr;
    /// The window whose mouse moves are dropped.
    HWND deafToMouse = nullptr;
};

/// Dispatches the waiting messages up to one that interrupts the walk, which it discards.
Interruption PumpMessagesDuringWalk(const WatchedWindows& windows);
