/*
 * Answers questions about a line's shape, about the place nearest to a point, and about its
 * relation to boxes, polygons and other objects. Most of the geometry is left to functions that
 * work on a run of points; the methods here add the conventions for short lines and missing
 * results. The region tests do more than answer: without `whole`, they rewrite the flag of each
 * vertex, which decides what a later drag moves.
 */
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_geometry.h"

namespace {

/// Captures the vertices for which `isInside` holds and lets go of the others. Returns whether it
/// captured any.
template <class Region>
bool CaptureInside(const CDPArray& vertices, Region isInside)
{
    bool any = false;
    // By index, because a line that is its own region may close itself meanwhile.
    for (int i = 0; i < vertices.GetSize(); ++i) {
        CDPoint* vertex = vertices.GetPt(i);
        vertex->flag = isInside(vertex);
        // Has no early exit, unlike `AllInside`, because each vertex needs its new flag.
        any = any || vertex->flag != 0;
    }
    return any;
}

template <class Region>
bool AllInside(const CDPArray& vertices, Region isInside)
{
    for (int i = 0; i < vertices.GetSize(); ++i) {
        if (!isInside(vertices.GetPt(i)))
            return false;
    }
    return true;
}

}  // namespace

double CLine::GetLength() const
{
    return LengthOf(Points, GetSize());
}

int CLine::IsSameLine(const CLine* other) const
{
    if (!other || other->GetSize() != GetSize())
        return 0;
    const PointRun mine(Points);
    const PointRun theirs(other->Points);
    bool forwards = true;
    bool backwards = true;
    // Both directions are tried in one pass, which ends as soon as neither can match. Two empty
    // lines count as the same.
    for (int i = 0; i < mine.size() && (forwards || backwards); ++i) {
        forwards = forwards && mine[i] == theirs[i];
        backwards = backwards && mine[i] == theirs[mine.size() - 1 - i];
    }
    return forwards || backwards;
}

CVect CLine::GetMinMax()
{
    return ExtentOf(Points).Box();
}

CDPoint CLine::GetMidPoint() const
{
    return GetSize() < 2 ? CDPoint(kFarAway, kFarAway) : Midpoint(*GetPt(0), *GetPt(1));
}

int CLine::GetOnlineAtDistance(double distance, CDPoint* out) const
{
    return PlaceAtLength(Points, distance, *out);
}

double CLine::GetLengthAtPoint(const CDPoint* p)
{
    return LengthUpTo(Points, *p);
}

CDPoint CLine::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                             CVect* segment, int& index)
{
    return AnswerOnlineNear(Points, *p, hit, distance, onSegment, segment, index);
}

CDPoint CLine::GetOldPoint(const CDPoint* p, int& index, double& distance)
{
    // With fewer than two vertices, `index` is -1 and `distance` keeps the caller's value.
    index = -1;
    if (GetSize() < 2)
        return *p;

    distance = kFarAway;
    for (int i = 0; i < GetSize(); ++i) {
        // On a tie the lower index wins, so a closed polygon reports its first vertex and not the
        // last, which equals it.
        if (const double toVertex = Hypot(p, GetPt(i)); toVertex < distance) {
            distance = toVertex;
            index = i;
        }
    }
    return index < 0 ? *p : *GetPt(index);
}

CObject* CLine::SectionPicup(const CDPoint* p)
{
    const std::optional<NearestPlace> nearest = NearestPlaceOn(Points, *p);
    if (!nearest || !nearest->isFoot)
        return nullptr;
    return std::make_unique<CVect>(*GetPt(nearest->segment), *GetPt(nearest->segment + 1))
        .release();
}

int CLine::IsStrokeCross(const CVect* segment, double tolerance) const
{
    return Crosses(Points, *segment, tolerance);
}

int CLine::IsStrokeRgnRect(CVect* box, int whole)
{
    const auto isInside = [&](const CDPoint* vertex) { return box->VectRgn(vertex) != 0; };
    // With `whole` the flags stay untouched, and a line without vertices counts as inside.
    return whole ? AllInside(Points, isInside) : CaptureInside(Points, isInside);
}

int CLine::IsStrokeRgnPoly(CLine* polygon, int whole)
{
    const auto isInside = [&](const CDPoint* vertex) { return polygon->PolyRgn(vertex) != 0; };
    if (whole)
        return AllInside(Points, isInside);
    // One vertex inside is enough. Otherwise the line may still pass through the polygon with all
    // its vertices outside, so the edges are tried next.
    if (CaptureInside(Points, isInside))
        return 1;

    // Taken only after the vertices were tested: `PolyRgn` closes an open polygon by appending a
    // vertex, and the closing edge has to be among those tried.
    const PointRun outline(polygon->Points);
    for (int i = 0; i < outline.Segments(); ++i) {
        const CVect edge(outline[i], outline[i + 1]);
        if (IsStrokeCross(&edge, kPointTolerance) == 1)
            return 1;
    }
    return 0;
}

CDPArray* CLine::MakeCrossPointArray(CStroke* other)
{
    if (!other)
        return nullptr;
    const CVect otherBox = other->GetMinMax();
    // Objects whose boxes lie apart give null, whereas boxes that meet without a crossing can give
    // an empty array.
    if (GetMinMax().IsRectOuter(&otherBox))
        return nullptr;

    const std::unique_ptr<CLine> edge(other->GetEdgeLine());
    // Without an edge line to compare with, the other object has to find the crossings itself,
    // with the roles exchanged.
    if (!edge)
        return other->MakeCrossPointArray(this);
    OwnedPoints crossings = CrossingsOf(Points, edge->Points);
    if (crossings->GetSize() > 1)
        SortPoints(crossings.get());
    return crossings.release();
}

void CLine::SortPoints(CDPArray* points)
{
    // A line without a segment leaves the points and their flags as they were.
    if (points && GetSize() >= 2)
        SortAlong(Points, *points);
}
