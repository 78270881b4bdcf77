/*
 * Handles the polylines among the objects of a list and passes over other kinds. To find
 * duplicates, it gives each line a small landmark box, lets an index name the lines whose boxes
 * meet, and leaves the decision to `IsSameLine`. This spares it from comparing every pair.
 */
#include <vector>

#include "quenda2/core/geometry/box_index.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"

namespace {

/// Null for every other kind of object, curves included.
const CLine* AsPolyline(const CStroke* stroke)
{
    return stroke->GetStrokeType() == kKindLine ? static_cast<const CLine*>(stroke) : nullptr;
}

/// A small box that meets that of every line with the same vertices, in either order.
Extent LandmarkOf(const CLine* line)
{
    Extent box;
    // The middle between the two ends is the same whichever end comes first.
    if (line && line->GetSize() > 0)
        box.Add(Midpoint(*line->GetFirstPoint(), *line->GetLastPoint()));
    else if (line)
        box.Add(kOrigin);
    return box.Grown(kPointTolerance);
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
    std::vector<Extent> landmarks;
    for (const CStroke* stroke : *this) {
        lines.push_back(AsPolyline(stroke));
        landmarks.push_back(LandmarkOf(lines.back()));
    }
    BoxIndex index(landmarks);

    std::vector<bool> doomed(lines.size());
    for (int first = 0; first < GetCount(); ++first) {
        if (!lines[first] || doomed[first])
            continue;
        // Of three equal lines, the first survives unless `all` is 1; then all three go. Looking
        // only at later lines keeps the earliest one.
        for (const int later : index.Meeting(landmarks[first])) {
            if (later > first && !doomed[later] && lines[first]->IsSameLine(lines[later])) {
                doomed[later] = true;
                doomed[first] = all == 1;
            }
        }
    }
    // Relies on `DeleteIf` asking about each object once, in list order, since the verdicts are
    // matched by position alone.
    auto verdict = doomed.cbegin();
    DeleteIf([&](const CStroke*) { return *verdict++; });
}
