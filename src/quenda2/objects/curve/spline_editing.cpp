#include <algorithm>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/curve/curve_locus.h"
#include "quenda2/objects/curve/spline.h"

namespace {

std::unique_ptr<CSpline> SplineThrough(std::span<const CDPoint> points, const CStroke& model)
{
    auto spline = std::make_unique<CSpline>();
    spline->SetProperty(&model);
    spline->AddPoints(points);
    spline->SetLocusArray(&kOrigin, 1);
    return spline;
}

/// The index of the last control point that the spline passes before `cut`, on the segment of its
/// locus that `finder` tells.
int ControlPointBefore(const CSpline& spline, const SegmentFinder& finder, const CDPoint& cut)
{
    const auto locus = spline.Locus();
    if (locus.size() < 2)
        return 0;
    const int segment = finder.SegmentOf(cut);
    // Control points fall between the points of the locus, and so maybe on this very segment.
    const CDPoint& from = locus[segment];
    const INT_PTR latest = std::min<INT_PTR>(locus[segment + 1].flag, spline.GetSize() - 1);
    int index = static_cast<int>(std::min(from.flag, latest));
    while (index < latest && Hypot(from, *spline.GetPt(index + 1)) < Hypot(from, cut))
        ++index;
    return index;
}

}  // namespace

void CSpline::Offset(const CDPoint* displacement, int whole)
{
    const CDPoint by = *displacement;  // It may be one of the control points.
    CLine::Offset(&by, whole);
    if (whole)
        locus_->Apply([&](const CDPoint& p) { return p - by; });
}

template <class Transform>
std::unique_ptr<CSpline> CSpline::TransformedCopy(Transform transform) const
{
    std::unique_ptr<CSpline> copy(static_cast<CSpline*>(GetRuntimeClass()->CreateObject()));
    copy->SetProperty(this);
    for (const CDPoint* point : Points)
        copy->AddPt(transform(*point));
    if (LocusArray) {
        *copy->locus_ = *locus_;
        copy->locus_->Apply(transform);
        copy->LocusArray = copy->locus_->Points().data();
    } else {
        copy->UpdateLocus(kOrigin, 1);
    }
    return copy;
}

CStroke* CSpline::Copy(const CDPoint* displacement) const
{
    Locus();
    return TransformedCopy([&](const CDPoint& p) { return p - *displacement; }).release();
}

CStroke* CSpline::CopyMagnify(CDPoint factor, const CDPoint* base, int /*adapt*/) const
{
    auto copy = TransformedCopy([&](const CDPoint& p) { return Magnified(p, factor, *base); });
    // Unequal factors change the chord lengths, and with them the spline through the new points.
    copy->locus_->ForgetKnots();
    return copy.release();
}

CObject* CSpline::SectionPicup(const CDPoint* /*p*/)
{
    return Copy(&kOrigin);
}

CMyObList* CSpline::Cut(CDPArray* points)
{
    OwnedList pieces;
    if (points && !points->IsEmpty() && GetSize() >= 2) {
        SortPoints(points);
        const SegmentFinder finder(Locus());
        std::vector<RunCut> cuts;
        // The flag of a cut tells an interval, but would capture it as a control point.
        for (const CDPoint* cut : *points)
            cuts.push_back({ControlPointBefore(*this, finder, *cut), {cut->x, cut->y}});
        for (const std::vector<CDPoint>& piece : PiecesOf(Points, cuts))
            pieces.Add(SplineThrough(piece, *this));
    }
    if (pieces->IsEmpty())
        pieces.Add(CopyOf(*this));
    return pieces.release();
}

CMyObList* CSpline::CutLocus(CDPArray* points)
{
    const std::unique_ptr<CLine> edge(GetEdgeLine());
    edge->SetProperty(this);
    return edge->Cut(points);
}
