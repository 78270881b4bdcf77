#include <vector>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

namespace {

/// Null for every other kind of object, curves included.
const CLine* AsPolyline(const CStroke* stroke)
{
    return stroke->GetStrokeType() == kKindLine ? static_cast<const CLine*>(stroke) : nullptr;
}

}  // namespace

CMyObList* CMyObList::MakeSeparateLines() const
{
    OwnedList segments;
    for (const CStroke* stroke : *this) {
        if (const CLine* line = AsPolyline(stroke))
            line->Separate(segments.get());
    }
    return segments.release();
}

void CMyObList::RemoveSameShape(int all)
{
    std::vector<const CLine*> lines;
    for (const CStroke* stroke : *this)
        lines.push_back(AsPolyline(stroke));

    std::vector<bool> doomed(lines.size());
    for (std::size_t first = 0; first < lines.size(); ++first) {
        if (!lines[first] || doomed[first])
            continue;
        for (std::size_t later = first + 1; later < lines.size(); ++later) {
            if (!doomed[later] && lines[first]->IsSameLine(lines[later])) {
                doomed[later] = true;
                doomed[first] = all == 1;
            }
        }
    }
    auto verdict = doomed.cbegin();
    DeleteIf([&](const CStroke*) { return *verdict++; });
}
