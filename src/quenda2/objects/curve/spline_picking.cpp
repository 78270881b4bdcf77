#include <algorithm>
#include <tuple>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/objects/curve/curve_locus.h"
#include "quenda2/objects/curve/spline.h"

CVect CSpline::GetMinMax()
{
    SetLocusArray(&kOrigin, 1);
    return LocusArray ? locus_->Bounds().Box() : CLine::GetMinMax();
}

CDPoint CSpline::GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                               CVect* segment, int& index)
{
    const auto locus = GetSize() >= 2 ? Locus() : std::span<const CDPoint>();
    return AnswerOnlineNear(locus, *p, hit, distance, onSegment, segment, index);
}

double CSpline::GetLengthAtPoint(const CDPoint* p)
{
    const auto locus = Locus();
    const std::optional<NearestPlace> place = NearestPlaceOn(locus, *p);
    return place ? LengthOf(locus, place->segment) + Hypot(locus[place->segment], place->point) : 0;
}

int CSpline::IsStrokeCross(const CVect* segment, double /*tolerance*/) const
{
    return Crosses(Locus(), *segment, 0);
}

CDPArray* CSpline::MakeCrossPointArray(CStroke* other)
{
    return std::unique_ptr<CLine>(GetEdgeLine())->MakeCrossPointArray(other);
}

void CSpline::SortPoints(CDPArray* points)
{
    const auto locus = Locus();
    if (!points || locus.empty())
        return;
    struct Placed {
        std::tuple<int, double> along;
        CDPoint* point;
    };
    std::vector<Placed> placed;
    for (CDPoint* point : *points) {
        const NearestPlace place = NearestPlaceOn(locus, *point).value_or(NearestPlace{});
        const CDPoint& before = locus[place.segment];
        point->flag = before.flag;
        placed.push_back({{place.segment, Hypot(before, place.point)}, point});
    }
    std::ranges::stable_sort(placed, {}, &Placed::along);
    for (int i = 0; i < points->GetSize(); ++i)
        points->SetPt(i, placed[i].point);
}

CVect* CSpline::GetVect(int index, int count) const
{
    const auto locus = Locus();
    if (index < 0 || index >= std::ssize(locus))
        return nullptr;
    const auto end = std::clamp<LONGLONG>(LONGLONG{index} + count, 0, std::ssize(locus) - 1);
    return std::make_unique<CVect>(locus[index], locus[end]).release();
}

CLine* CSpline::GetEdgeLine()
{
    auto edge = std::make_unique<CLine>();
    for (const CDPoint& point : Locus())
        edge->AddPt(point);
    return edge.release();
}
