/*
 * Finds, moves, sorts and cuts on a curve traced by an angle round a centre, and leaves its form
 * to the PointAt, AngleOf, FitToGrips and Piece of the derived class. Flags set by SetPointCapture
 * last until ResetPointCapture and tell Offset which grips to move; FitToGrips then brings the
 * curve after them. Returned lists and chords belong to the caller.
 */
#include "quenda2/objects/arc/arc_shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/arc/angle_range.h"

int ArcShape::IsPolygon() const
{
    return Kind == kFullTurn;
}

// Takes the point on the ray from the centre through p if the arc holds that angle, else the
// nearer end. On the upper half of a circle of radius 5 round (0, 0), p at (0, 8) gives (0, 5) and
// the distance 3. On an ellipse the point on the ray need not be the nearest.
CDPoint ArcShape::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                                CVect* /*segment*/, int& index)
{
    hit = 1;
    onSegment = 0;
    const AngleRange range = Range();
    if (const double angle = AngleOf(*p); range.HoldsInside(angle)) {
        const CDPoint onRay = PointAt(angle);
        distance = std::abs(Hypot(Ori, *p) - Hypot(Ori, onRay));
        index = kInsideArc;
        return onRay;
    }
    const CDPoint start = PointAt(range.start);
    const CDPoint end = PointAt(range.end);
    index = NearDist(p, &start, &end) == kFirstNearer ? kAtArcStart : kAtArcEnd;
    const CDPoint nearer = index == kAtArcStart ? start : end;
    distance = Hypot(*p, nearer);
    return nearer;
}

CDPoint ArcShape::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    const auto grips = Grips();
    index = kGripCentre;
    distance = kFarAway;
    for (int grip = kGripCentre; grip <= kGripEnd; ++grip) {
        // Strictly nearer, so at equal distances the lower grip number wins, the centre first.
        if (const double toGrip = Hypot(p, grips[grip]); toGrip < distance) {
            distance = toGrip;
            index = grip;
        }
    }
    return *grips[index];
}

void ArcShape::Offset(const CDPoint* displacement, int whole)
{
    const CDPoint by = *displacement;  // It may be one of the grips.
    const bool movesWhole = MovesWhole(whole);
    for (CDPoint* grip : Grips()) {
        // Subtracted: a displacement of 2 takes a coordinate from 5 to 3.
        if (movesWhole || grip->flag != 0)
            *grip -= by;
    }
    if (!movesWhole)
        FitToGrips();
}

int ArcShape::SetPointCapture(const CDPoint* p)
{
    int index = kGripCentre;
    double distance = 0;
    GetOldPoint(p, index, distance);
    Grips()[index]->flag = 1;
    return 1;
}

void ArcShape::ResetPointCapture()
{
    for (CDPoint* grip : Grips())
        grip->flag = 0;
}

AngleRange ArcShape::Range() const
{
    return {AngleS, AngleE};
}

void ArcShape::SetRange(const AngleRange& range)
{
    AngleS = range.start;
    AngleE = range.end;
}

void ArcShape::SortAlongArc(CDPArray* points) const
{
    if (!points)
        return;
    const AngleRange range = Range().Normalized();
    using Keyed = std::pair<double, CDPoint>;
    std::vector<Keyed> keyed;
    for (const CDPoint* p : *points) {
        const double angle = AngleOf(*p);
        // With a range from 5 to 1, a point at 0.5 gets the key 6.78 and so follows one at 6.
        const bool pastZero = range.start > range.end && angle <= range.end;
        keyed.emplace_back(pastZero ? angle + kTwoPi : angle, *p);
    }
    std::ranges::stable_sort(keyed, {}, &Keyed::first);
    auto next = keyed.begin();
    for (CDPoint* p : *points)
        *p = (next++)->second;
}

CMyObList* ArcShape::PiecesBetween(const CDPArray& cuts) const
{
    std::vector<double> ends = CutAngles(cuts);
    const AngleRange range = Range();
    if (Kind != kFullTurn) {
        ends.insert(ends.begin(), range.start);
        ends.push_back(range.end);
    } else if (ends.size() >= 2) {
        // Closes the ring: cuts at 1 and 4 give the pieces 1 to 4 and 4 to 1, across zero. A ring
        // that opens at the start of the range closes at its end, so that the last piece still
        // rises.
        ends.push_back(ends.front() == range.start ? range.end : ends.front());
    } else {
        return nullptr;
    }
    OwnedList pieces;
    for (std::size_t i = 1; i < ends.size(); ++i)
        pieces.Add(Piece(ends[i - 1], ends[i]));
    return pieces.release();
}

// Two cuts in one place would leave a piece with equal angles, which passes for a whole turn.
std::vector<double> ArcShape::CutAngles(const CDPArray& cuts) const
{
    const AngleRange range = Range();
    const CDPoint start = PointAt(range.start);
    const CDPoint end = PointAt(range.end);
    std::vector<double> angles;
    bool cutAtAnEnd = false;
    for (const CDPoint* cut : cuts) {
        const double angle = AngleOf(*cut);
        const CDPoint place = PointAt(angle);
        // On an open arc such a cut is dropped, as it would part off an empty piece. On a full
        // turn both ends are one place, and any number of cuts there count as one.
        if (place == start || place == end)
            cutAtAnEnd = true;
        else if (range.HoldsInside(angle) && (angles.empty() || place != PointAt(angles.back())))
            angles.push_back(angle);
    }
    if (cutAtAnEnd && Kind == kFullTurn)
        angles.insert(angles.begin(), range.start);
    return angles;
}

// Null tells that `index` is past the end. For a range from 0 to 1 and a bounded step of 0.4,
// index 2 runs from 0.8 to 1, and index 3 gives null.
CVect* ArcShape::Chord(int index, int count, double step) const
{
    const AngleRange range = Range().Rising();
    const double angle = range.BoundedStep(step);
    // Counted from the start, because a huge start angle would swallow the steps.
    if (!(index * angle < range.Sweep()))
        return nullptr;
    const double from = range.start + index * angle;
    // Added as doubles, because index + count could overflow an int.
    const double to =
        std::min(range.start + (static_cast<double>(index) + count) * angle, range.end);
    return std::make_unique<CVect>(PointAt(from), PointAt(to)).release();
}
