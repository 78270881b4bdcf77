/*
 * Cuts the right-angled corners off a polygon in three passes that pass their results on through
 * the flags of its vertices. The first marks the corners that qualify by their angle, the second
 * drops the marks of those whose edges are too short, and the third writes the new outline. The
 * order matters: the first pass still reads the flags that the vertices came with, and both
 * marking passes overwrite them all.
 */
#include <cmath>
#include <vector>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_run.h"
#include "quenda2/core/nearest_point.h"
#include "quenda2/objects/line/line.h"

namespace {

/// The flag of a vertex whose corner is cut.
constexpr INT_PTR kCutCorner = -1;
constexpr double kRightAngleToleranceDegrees = 5;
constexpr double kLengthMargin = 0.01;

/// A vertex of a polygon whose last vertex repeats its first, with its two neighbours.
struct Corner {
    const CDPoint& previous;
    const CDPoint& at;
    const CDPoint& next;

    static Corner Of(PointRun polygon, int index)
    {
        // The last vertex repeats the first, so a neighbour is sought one step beyond it: in a
        // square of five vertices, 0 and 4 both lie between 3 and 1.
        const int last = polygon.size() - 1;
        return {polygon[index > 0 ? index - 1 : last - 1], polygon[index],
                polygon[index < last ? index + 1 : 1]};
    }

    bool IsRightAngle() const
    {
        const double degrees = std::abs(ToDegrees(GetSubAngle(&at, &previous, &next)));
        return std::abs(degrees - 90) < kRightAngleToleranceDegrees ||
               std::abs(degrees - 270) < kRightAngleToleranceDegrees;
    }
    bool HasEdgeShorterThan(double length) const
    {
        return std::min(Hypot(at, previous), Hypot(at, next)) - length < -kLengthMargin;
    }
    /// Each edge keeps at least `length` between the cuts at its two ends.
    bool HasRoomFor(double length) const
    {
        const auto leavesEnough = [&](const CDPoint& neighbour) {
            const double takenThere = neighbour.flag == kCutCorner ? length : 0;
            // With a `length` of 10, an edge needs 20.01 when only this corner is cut, and 30.01
            // when the neighbour is marked too.
            return length <= Hypot(at, neighbour) - length - kLengthMargin - takenThere;
        };
        return leavesEnough(previous) && leavesEnough(next);
    }
    CDPoint Towards(const CDPoint& neighbour, double length) const
    {
        const CVect edge(at, neighbour);
        CDPoint end;
        OnLineP(&edge, length, end);
        return end;
    }
};

bool LiesOn(CLine& line, const CDPoint& p)
{
    return NearestPointOn(line, p).distance < kLengthMargin;
}

/// Flags the corners for which `isToBeCut` holds. It judges all by the flags that they had before.
template <class Rule>
void MarkCorners(const CDPArray& vertices, Rule isToBeCut)
{
    // The verdicts are complete before any flag changes, because a rule may read a neighbour's
    // flag. Two marked corners whose common edge is too short for both cuts therefore both lose
    // their marks.
    std::vector<bool> marks;
    for (int i = 0; i < vertices.GetSize(); ++i)
        marks.push_back(isToBeCut(Corner::Of(vertices, i)));
    auto mark = marks.begin();
    for (CDPoint* vertex : vertices)
        vertex->flag = *mark++ ? kCutCorner : 0;
}

}  // namespace

CLine* CLine::CreateKado(double length, CLine* reference, double span, double allowance)
{
    if (GetSize() < 3)
        return CopyOf(*this).release();

    MarkCorners(Points, [&](const Corner& corner) {
        const bool isSpared = reference && corner.at.flag != 0 && LiesOn(*reference, corner.at) &&
                              corner.HasEdgeShorterThan(span - allowance);
        return corner.IsRightAngle() && !isSpared;
    });
    MarkCorners(Points, [&](const Corner& corner) {
        return corner.at.flag == kCutCorner && corner.HasRoomFor(length);
    });

    auto result = std::make_unique<CLine>();
    for (int i = 0; i < GetSize() - 1; ++i) {
        const Corner corner = Corner::Of(Points, i);
        if (corner.at.flag == kCutCorner)
            result->AddPoints(
                {corner.Towards(corner.previous, length), corner.Towards(corner.next, length)});
        else
            result->AddPt(corner.at);
    }
    // If the first corner was cut, the outline began at its cut towards the previous vertex, and
    // has to close there instead of at the old corner.
    result->AddPt(GetFirstPoint()->flag == kCutCorner ? *result->GetFirstPoint() : *GetLastPoint());
    return result.release();
}
