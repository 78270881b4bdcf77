#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/windows/messages.h"
#include "quenda2/core/object_list.h"

// For the long walks over a list that keep the host alive by dispatching its messages.

bool HasValidLayer(const CStroke& stroke);
/// Whether the pointer leads to a live object on a valid layer. Any other makes its list corrupt.
bool IsSoundEntry(const CStroke* stroke);

/// Walks the objects that a list holds at the start, while the list may change in any way. It
/// leaves out those that are removed before their turn.
class ListWalk {
public:
    explicit ListWalk(const CMyObList& list);

    /// Steps to the next object; false at the end.
    bool Advance();
    CStroke* Current() const { return strokes_[passed_ - 1]; }

private:
    void DropRemoved();

    const CMyObList& list_;
    std::vector<CStroke*> strokes_;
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
