#include <algorithm>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/object_list.h"
#include "quenda2/objects/curve/curve_locus.h"
#include "quenda2/objects/curve/spline.h"

namespace {

/// Collects points into open splines.
class PieceBuilder {
public:
    explicit PieceBuilder(const CSpline& model) : model_(model) {}

    void Add(const CDPoint& point)
    {
        if (points_.empty() || points_.back() != point)
            points_.push_back(point);
    }

    /// Ends the piece at `point`, where the next one starts. A piece of no length is no piece.
    void CutAt(const CDPoint& point)
    {
        Add(point);
        if (points_.size() < 2)
            return;
        CSpline* piece = pieces_.Add(std::make_unique<CSpline>());
        piece->SetProperty(&model_);
        for (const CDPoint& control : points_)
            piece->AddPt(control);
        piece->SetLocusArray(&kOrigin, 1);
        points_.erase(points_.begin(), points_.end() - 1);
    }

    /// With no piece at all, the model is still whole.
    CMyObList* Finish()
    {
        if (pieces_->IsEmpty())
            pieces_.Add(CopyOf(model_));
        return pieces_.release();
    }

private:
    const CSpline& model_;
    std::vector<CDPoint> points_;
    OwnedList pieces_;
};

/// The index of the last control point that the spline passes before `cut`.
int ControlPointBefore(const CSpline& spline, const CDPoint& cut)
{
    const auto locus = spline.Locus();
    const std::optional<NearestPlace> place = NearestPlaceOn(locus, cut);
    if (!place)
        return 0;
    // Control points fall between the points of the locus, and so maybe on this very segment.
    const CDPoint& from = locus[place->segment];
    const INT_PTR latest = std::min<INT_PTR>(locus[place->segment + 1].flag, spline.GetSize() - 1);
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
    PieceBuilder builder(*this);
    if (!points || points->IsEmpty() || GetSize() < 2)
        return builder.Finish();
    SortPoints(points);
    int next = 0;
    const auto addControlPointsUpTo = [&](int index) {
        for (; next <= index; ++next)
            builder.Add(*GetPt(next));
    };
    for (const CDPoint* cut : *points) {
        addControlPointsUpTo(ControlPointBefore(*this, *cut));
        // Its flag tells an interval here, but would capture it as a control point.
        builder.CutAt({cut->x, cut->y});
    }
    addControlPointsUpTo(GetSize() - 1);
    builder.CutAt(*GetLastPoint());
    return builder.Finish();
}

CMyObList* CSpline::CutLocus(CDPArray* points)
{
    const std::unique_ptr<CLine> edge(GetEdgeLine());
    edge->SetProperty(this);
    return edge->Cut(points);
}
