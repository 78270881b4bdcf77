/*
 * Gathers the point that `CStroke::GetOnlineNear` returns and its five output arguments into one
 * value, which starts as a miss: `hit` 0 at distance `kFarAway`.
 */
#pragma once

#include "quenda2/core/geometry/vect.h"

/// All that `CStroke::GetOnlineNear` tells, as one value.
struct NearestPoint {
    CDPoint at;
    int hit = 0;
    double distance = kFarAway;
    int onSegment = 0;
    CVect segment;
    int index = 0;
};

inline NearestPoint NearestPointOn(CStroke& object, const CDPoint& p)
{
    NearestPoint nearest;
    nearest.at = object.GetOnlineNear(&p, nearest.hit, nearest.distance, nearest.onSegment,
                                      &nearest.segment, nearest.index);
    return nearest;
}
