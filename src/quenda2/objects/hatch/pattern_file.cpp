/*
 * Reads a pattern file in its stored order: bitmap, two corners, object list. The oldest version
 * is announced before reading and withdrawn when the scope ends, also after an exception.
 */
#include "quenda2/objects/hatch/pattern_file.h"

#include <cmath>
#include <utility>

#include "platform/base/archive.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/window.h"
#include "quenda2/core/document_version.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/image/dib.h"

namespace {

/// Makes the oldest version the current one until the end of the scope.
class [[nodiscard]] ScopedOldestVersion {
public:
    ScopedOldestVersion() { Announce(kOldVersionHeader); }
    ~ScopedOldestVersion() { Announce(kClosingVersionHeader); }
    ScopedOldestVersion(const ScopedOldestVersion&) = delete;
    ScopedOldestVersion& operator=(const ScopedOldestVersion&) = delete;

private:
    static void Announce(const char* header)
    {
        if (CWnd* view = _GetCurrentView())
            view->SendMessage(WM_SETVERSIONHEADER, reinterpret_cast<WPARAM>(header));
    }

    // Set before the constructor announces the old version and restored after the destructor has
    // announced the closing one.
    ScopedValue<int> withoutView_{CStroke::current_version_use_for_ocx, kVersionOldest};
};

/// A list of just one block stands for that block's members.
OwnedList Unwrapped(OwnedList objects)
{
    if (objects->GetCount() != 1 || objects->GetFirstStroke()->GetStrokeType() != kKindBlock)
        return objects;
    auto* block = static_cast<CBlock*>(objects->GetFirstStroke());
    // The block goes with the outer list, so its own list is detached first and the members
    // survive it.
    return OwnedList(std::exchange(block->SourceList, nullptr));
}

}  // namespace

PatternTile ReadPatternFile(const CString& path)
{
    const ScopedOldestVersion version;
    CFile file(path, CFile::modeRead | CFile::shareExclusive);
    CArchive ar(&file, CArchive::load);
    // Read only to move the archive on to the corners; the bitmap is discarded.
    CDib().Serialize(ar);
    CDPoint corner;
    CDPoint opposite;
    ar >> corner.x >> corner.y >> opposite.x >> opposite.y;
    OwnedList objects;
    objects->Serialize(ar);
    // The corners may come in either order: (5, 3) and (-5, -3) give 10 by 6.
    return {Unwrapped(std::move(objects)),
            {std::abs(corner.x - opposite.x), std::abs(corner.y - opposite.y)}};
}
