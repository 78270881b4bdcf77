#include "quenda2/core/list_walk.h"

#include <algorithm>
#include <unordered_set>

#include "platform/windows/message_queue.h"

bool HasValidLayer(const CStroke& stroke)
{
    const int layer = stroke.GetProperty(kPropLayer);
    return 0 <= layer && layer < CMyObList::kLayerLimit;
}

bool IsSoundEntry(const CStroke* stroke)
{
    return CStroke::IsAlive(stroke) && HasValidLayer(*stroke);
}

ListWalk::ListWalk(const CMyObList& list) : list_(list), removals_(list.GetRemovalCount())
{
    strokes_.reserve(static_cast<std::size_t>(list.GetCount()));
    for (CStroke* stroke : list)
        strokes_.push_back(stroke);
}

bool ListWalk::Advance()
{
    if (list_.GetRemovalCount() != removals_)
        DropRemoved();
    return ++passed_ <= strokes_.size();
}

void ListWalk::DropRemoved()
{
    const std::unordered_set<const CStroke*> present(list_.begin(), list_.end());
    const auto ahead = strokes_.begin() + static_cast<std::ptrdiff_t>(passed_);
    strokes_.erase(std::remove_if(ahead, strokes_.end(),
                                  [&](const CStroke* stroke) { return !present.contains(stroke); }),
                   strokes_.end());
    removals_ = list_.GetRemovalCount();
}

Interruption PumpMessagesDuringWalk(const WatchedWindows& windows)
{
    for (MSG msg; PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE);) {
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
