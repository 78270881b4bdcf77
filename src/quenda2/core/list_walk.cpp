/*
 * Walks a snapshot of a list's entries and, between objects, dispatches waiting messages, whose
 * handlers may change that list. A caller builds the walk, then calls `Advance` before each
 * `Current`. The list's removal count tells `Advance` when the snapshot may hold entries that have
 * left the list.
 */
#include "quenda2/core/list_walk.h"

#include <algorithm>
#include <iterator>
#include <unordered_set>

#include "platform/windows/message_queue.h"

bool HasValidLayer(const CStroke& stroke)
{
    const int layer = stroke.GetProperty(kPropLayer);
    return 0 <= layer && layer < CLayerActivation::kMaxLayers;
}

ListWalk::ListWalk(const CMyObList& list) : list_(list), removals_(list.GetRemovalCount())
{
    entries_.reserve(static_cast<std::size_t>(list_.GetCount()));
    std::copy(list_.begin(), list_.end(), std::back_inserter(entries_));
}

bool ListWalk::Advance()
{
    if (list_.GetRemovalCount() != removals_)
        DropRemoved();
    // `passed_` is one past the current index, so two entries give true at 1 and 2, and false at
    // 3.
    return ++passed_ <= entries_.size();
}

CStroke* ListWalk::Current() const
{
    CObject* entry = entries_[passed_ - 1];
    // `IsAlive` looks up the address without reading the object, so it must come before the cast
    // and the layer test.
    auto* stroke = CStroke::IsAlive(entry) ? static_cast<CStroke*>(entry) : nullptr;
    return stroke && HasValidLayer(*stroke) ? stroke : nullptr;
}

void ListWalk::DropRemoved()
{
    const std::unordered_set<const CObject*> present(list_.begin(), list_.end());
    // Entries already passed stay, even if removed from the list, so that `passed_` keeps its
    // meaning.
    const auto ahead = entries_.begin() + static_cast<std::ptrdiff_t>(passed_);
    entries_.erase(std::remove_if(ahead, entries_.end(),
                                  [&](const CObject* entry) { return !present.contains(entry); }),
                   entries_.end());
    removals_ = list_.GetRemovalCount();
}

Interruption PumpMessagesDuringWalk(const WatchedWindows& windows)
{
    for (MSG msg; PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);) {
        // The null test keeps a message without a window from matching a watched window that is
        // null.
        const auto isFor = [&](HWND window) { return window && msg.hwnd == window; };
        TranslateMessage(&msg);
        if (msg.message == WM_CLOSE || msg.message == WM_COMMAND)
            return Interruption::kCommand;
        if (msg.message == WM_PAINT && (isFor(windows.view) || isFor(windows.frame)))
            return Interruption::kNewPaint;
        if (msg.message != WM_MOUSEMOVE || !isFor(windows.deafToMouse))
            DispatchMessage(&msg);
    }
    return Interruption::kNone;
}
