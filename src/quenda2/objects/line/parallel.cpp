#include "quenda2/objects/line/parallel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_geometry.h"

namespace {

/// The vertices without those that repeat the one before, between which there is no direction.
std::vector<CDPoint> CornersOf(const CLine& line)
{
    std::vector<CDPoint> corners;
    for (const CDPoint* vertex : line.Vertices()) {
        if (corners.empty() || *vertex != corners.back())
            corners.push_back(*vertex);
    }
    return corners;
}

/// The unit vector to the left of a segment.
CDPoint NormalOf(PointRun run, int segment)
{
    const CDPoint along = run[segment + 1] - run[segment];
    return CDPoint(-along.y, along.x) / Hypot(along, kOrigin);
}

/// The way from a corner to the crossing of the parallels, at distance 1, of the segments with
/// these normals. Where the line turns straight back they never cross, and the first one ends.
CDPoint Mitre(const CDPoint& before, const CDPoint& after)
{
    constexpr double kReversalTolerance = 1e-12;
    const CDPoint sum = before + after;
    const double square = Dot(sum, sum);
    return square > kReversalTolerance ? sum * (2 / square) : before;
}

CDPoint MitreAt(PointRun corners, int index, bool isClosed)
{
    const int last = corners.Segments();
    if (last == 0)
        return {0, 1};
    if (0 < index && index < last)
        return Mitre(NormalOf(corners, index - 1), NormalOf(corners, index));
    if (isClosed)
        return Mitre(NormalOf(corners, last - 1), NormalOf(corners, 0));
    return NormalOf(corners, index == 0 ? 0 : last - 1);
}

/// One point, without a flag, for each vertex.
std::vector<CDPoint> ParallelOf(const CLine& line, double distance)
{
    const std::vector<CDPoint> corners = CornersOf(line);
    const PointRun run(corners);
    const bool isClosed = line.GetSize() > 2 && *line.GetFirstPoint() == *line.GetLastPoint();

    std::vector<CDPoint> parallel;
    int corner = 0;
    for (const CDPoint* vertex : line.Vertices()) {
        if (!parallel.empty() && *vertex != run[corner])
            ++corner;
        parallel.push_back(MitreAt(run, corner, isClosed) * distance + *vertex);
    }
    if (isClosed)
        parallel.back() = parallel.front();
    return parallel;
}

double DistanceFromLineOf(PointRun run, int segment, const CDPoint& p)
{
    return GetDistLP(&run[segment], &run[segment + 1], &p);
}

/// The segment by which the side of `p` is judged. Off an inner corner it is the one whose line is
/// farther: the nearer line may have `p` on its other side.
int DecidingSegment(PointRun run, const NearestPlace& nearest, const CDPoint& p)
{
    const int after = nearest.segment;
    if (nearest.isFoot || after == 0 || !ExactlyEqual(nearest.point, run[after]))
        return after;
    return DistanceFromLineOf(run, after, p) < DistanceFromLineOf(run, after - 1, p) ? after - 1
                                                                                     : after;
}

std::optional<double> DistanceOfParallel(const CLine& source, const CDPoint* through,
                                         const CVect* reference, const double* distance)
{
    if (!through && !distance)
        return {};
    if (!reference)
        return through ? LeftOrRight(&source, through) : *distance;

    const CDPoint& start = reference->StartPoint;
    const CDPoint& end = reference->EndPoint;
    const double size = distance ? std::abs(*distance) : GetDistLP(&start, &end, through);
    return through && TriangleArea(*through, start, end) < 0 ? -size : size;
}

}  // namespace

double LeftOrRight(const CLine* line, const CDPoint* p)
{
    const std::vector<CDPoint> corners = CornersOf(*line);
    const PointRun run(corners);
    const std::optional<NearestPlace> nearest = NearestPlaceOn(run, *p);
    if (!nearest)
        return 0;

    const int segment = DecidingSegment(run, *nearest, *p);
    const double distance = DistanceFromLineOf(run, segment, *p);
    return TriangleArea(*p, run[segment], run[segment + 1]) > 0 ? distance : -distance;
}

int ConnectPara(double distance, const CLine* source, CLine* target)
{
    if (source->GetSize() < 2)
        return 0;
    for (int i = 0; const CDPoint& p : ParallelOf(*source, distance))
        target->SetPoint(i++, &p);
    return 1;
}

void CLine::MakePara(CStroke* source, const CDPoint* through, CObject* reference,
                     const double* distance)
{
    const auto* line = dynamic_cast<const CLine*>(source);
    if (!line)
        return;
    if (const auto found =
            DistanceOfParallel(*line, through, dynamic_cast<const CVect*>(reference), distance))
        ConnectPara(*found, line, this);
}

CLine* CLine::CreateHari(double width)
{
    constexpr INT_PTR kEndCorner = -1;
    const int count = GetSize();
    auto band = std::make_unique<CLine>();
    if (count == 0)
        return band.release();

    // A single vertex has no direction to take a side of: both sides stay on it.
    const auto side = [&](double distance) {
        return count < 2 ? std::vector<CDPoint>(1, {GetPt(0)->x, GetPt(0)->y})
                         : ParallelOf(*this, distance);
    };
    band->AddPoints(side(width / 2));
    std::vector<CDPoint> right = side(-width / 2);
    std::ranges::reverse(right);
    band->AddPoints(right);
    band->AddPt(*band->GetFirstPoint());

    for (const int corner : {0, count - 1, count, 2 * count - 2, 2 * count - 1})
        band->GetPt(corner)->flag = kEndCorner;
    return band.release();
}
