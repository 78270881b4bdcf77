#pragma once

#include <utility>
#include <vector>

#include "quenda2/core/object_list.h"
#include "quenda2/document/planar/region.h"
#include "quenda2/objects/line/line.h"

class CSpline;

/// Collects the parts of objects that lie inside or on a boundary, which it prepares once.
class Clipper {
public:
    /// An open boundary counts as closed.
    explicit Clipper(const CLine& boundary);

    /// An object that cannot be cut is copied whole when it reaches inside.
    void Clip(CStroke& stroke);
    /// The parts collected since the last call.
    OwnedList TakeKept() { return std::exchange(kept_, {}); }
    planar::Region& Region() { return region_; }

private:
    void ClipPolyline(const CLine& line, const CStroke& original);
    void ClipArc(CStroke& arc);
    void ClipCurve(CSpline& curve);
    void ClipSpline(CSpline& spline, CLine& locus);
    OwnedList CutAtOutline(CStroke& stroke);
    void TakeWhole(const CStroke& stroke);
    bool IsKept(const std::vector<CDPoint>& stretch);
    bool IsKept(const CStroke& path, double from, double to);

    CLine boundary_;  // closed
    planar::Region region_;
    OwnedList kept_;
};
