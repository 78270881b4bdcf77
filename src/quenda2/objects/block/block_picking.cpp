/*
 * Answers measuring and picking queries from placed copies built for each call, so they agree with
 * what is drawn. `GetOldPoint` alone needs no copies, as the insertion point is enough.
 */
#include <algorithm>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/line/line.h"

CVect CBlock::GetMinMax()
{
    return OwnedList(CreateShowStrokes())->Box;
}

CDPoint CBlock::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                              CVect* segment, int& index)
{
    NearestPoint nearest;
    for (CStroke* member : OwnedList(CreateShowStrokes())) {
        const NearestPoint answer = NearestPointOn(*member, *p);
        // On equal distances the earlier member wins.
        if (answer.hit == 1 && answer.distance < nearest.distance)
            nearest = answer;
    }
    hit = nearest.hit;
    distance = nearest.distance;
    onSegment = nearest.onSegment;
    // This is the index that the member itself gave; it does not tell which member answered.
    index = nearest.index;
    // Otherwise the caller's segment keeps its old value.
    if (segment && onSegment)
        *segment = nearest.segment;
    return nearest.at;
}

CDPoint CBlock::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    index = 0;
    distance = Hypot(*p, -InsertOffset);
    return -InsertOffset;
}

int CBlock::IsStrokeCross(const CVect* segment, double tolerance) const
{
    const OwnedList shown(CreateShowStrokes());
    return std::any_of(shown.begin(), shown.end(), [&](const CStroke* member) {
        return member->IsStrokeCross(segment, tolerance) != 0;
    });
}

int CBlock::IsStrokeRgnRect(CVect* box, int /*whole*/)
{
    const CVect extent = GetMinMax();
    // Only the box round the whole block is compared, not the single members.
    return box->VectRgn(&extent);
}

int CBlock::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    const OwnedList shown(CreateShowStrokes());
    // Comparing boxes first spares the members' own tests. For a block without members it alone
    // decides, since `all_of` is true of an empty list.
    if (polygon->GetMinMax().IsRectOuter(&shown->Box))
        return 0;
    return std::all_of(shown.begin(), shown.end(), [&](CStroke* member) {
        return member->IsStrokeRgnPoly(polygon, whole) != 0;
    });
}
