// The SPLINE entity, of which only the fit points are read, and the export of curves.

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "platform/drawing_db/database.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/exchange/dxf/entity_attributes.h"
#include "quenda2/exchange/dxf/group_reader.h"
#include "quenda2/objects/curve/spline.h"

namespace {

constexpr int kFitPoint = dxf::kSecondPoint;

double DistanceToSegment(const CDPoint& p, const CDPoint& from, const CDPoint& to)
{
    const CDPoint along = to - from;
    const double squaredLength = Dot(along, along);
    const double share =
        squaredLength > 0 ? std::clamp(Dot(p - from, along) / squaredLength, 0.0, 1.0) : 0.0;
    return Hypot(p, from + along * share);
}

/// The points of a locus that its polyline needs: each one left out lies within the point
/// tolerance of the polyline. A locus has hundreds of points between two control points, most of
/// them on what is a straight line at the paper's precision. Each stretch keeps its point farthest
/// from the chord that spans it, while that is out of tolerance, and so splits in two.
std::vector<CDPoint> Thinned(std::span<const CDPoint> locus)
{
    if (locus.size() < 3 || !std::ranges::all_of(locus, IsFinite))
        return {locus.begin(), locus.end()};
    std::vector<bool> isKept(locus.size());
    isKept.front() = isKept.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stretches{{0, locus.size() - 1}};
    while (!stretches.empty()) {
        const auto [first, last] = stretches.back();
        stretches.pop_back();
        std::size_t farthest = first;
        double distance = kPointTolerance;
        for (std::size_t i = first + 1; i < last; ++i) {
            if (const double d = DistanceToSegment(locus[i], locus[first], locus[last]);
                d > distance) {
                farthest = i;
                distance = d;
            }
        }
        if (farthest != first) {
            isKept[farthest] = true;
            stretches.emplace_back(first, farthest);
            stretches.emplace_back(farthest, last);
        }
    }
    std::vector<CDPoint> kept;
    for (std::size_t i = 0; i < locus.size(); ++i) {
        if (isKept[i])
            kept.emplace_back(locus[i].x, locus[i].y);
    }
    return kept;
}

}  // namespace

int CSpline::SetFromDxf(CStdioFile* file, dxfLTypes* tables, CString& keyword)
{
    bool closed = false;
    CDPoint fitPoint;
    int coordinates = 0;
    dxf::EntityAttributes attributes(*this, tables);
    for (dxf::GroupReader group(file, keyword, GetScale()); group.NextOfEntity();) {
        if (attributes.Take(group))
            continue;
        if (group.Code() == dxf::kFlags) {
            closed = (group.Int() & dxf::kClosedFlag) != 0;
        } else if (group.TakePoint(kFitPoint, fitPoint) && ++coordinates == 2) {
            AddPt(fitPoint);
            coordinates = 0;
        }
    }
    if (GetSize() < 2)
        return kDxfNoSpline;
    attributes.ApplyLineTypeIfGiven();
    return closed ? kDxfClosedSpline : kDxfOpenSpline;
}

void CSpline::WriteDxf(OdSmartPtr<OdDbDatabase> database, double scale, const CDPoint* origin,
                       const CDPoint* base, const CString& layer, CPen* pen, CLineType2* lineType)
{
    // The control points would be the curve only where they lie on it.
    LineThrough(Thinned(TracedAnew()), *this)
        ->WriteDxf(database, scale, origin, base, layer, pen, lineType);
}
