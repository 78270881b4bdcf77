/*
 * Closes a spline by letting its last control point stand for the first. KnotCount and Knot
 * present the points that way to the base class, which does the tracing, while MakeTable and
 * Spline make the calculation periodic.
 */
#include "quenda2/objects/curve/closed_spline.h"

#include <cmath>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/curve/cubic_spline.h"

namespace {

// Two points and the closing one make only a segment, there and back.
constexpr int kKnotsOfSegment = 3;

}  // namespace

IMPLEMENT_SERIAL(CClosedSpline, CSpline, 1)

CClosedSpline::CClosedSpline(const CSpline* source)
{
    // Three points become four, the last a copy of the first. An empty source adds none.
    for (const CDPoint* point : source->Vertices())
        AddPt(*point);
    if (const CDPoint* first = source->GetFirstPoint())
        AddPt(*first);
    CStroke::SetProperty(source);
}

int CClosedSpline::GetSplineType() const
{
    return kClosedSpline;
}

int CClosedSpline::IsPolygon() const
{
    return 1;
}

int CClosedSpline::KnotCount() const
{
    // The closing point is set aside while a repeated end is dropped: A B C C A gives the 4 knots
    // A B C A.
    return GetSize() > kKnotsOfSegment ? CountWithoutRepeatedEnd(GetSize() - 1) + 1 : GetSize();
}

const CDPoint& CClosedSpline::Knot(int index, int count) const
{
    const bool closing = count >= kKnotsOfSegment && index == count - 1;
    // Reading point 0 matters when a repeat was dropped, since the index would then meet that
    // repeat instead of the closing point.
    return *GetPt(closing ? 0 : index);
}

void CClosedSpline::SetLocusArray(const CDPoint* offset, int whole)
{
    // This changes the stored vertex itself; the locus would close without it, as Knot reads the
    // first point.
    if (KnotCount() > kKnotsOfSegment)
        GetLastPoint()->SetXY(GetPt(0)->x, GetPt(0)->y);
    CSpline::SetLocusArray(offset, whole);
}

void CClosedSpline::MakeTable(const double* x, const double* y, double* p, double* a,
                              double* b) const
{
    FillTables(x, y, p, a, b, cubic_spline::Ends::kPeriodic);
}

CDPoint CClosedSpline::Spline(const double* x, const double* y, double t, const double* p,
                              const double* a, const double* b) const
{
    // For example, -0.25 becomes 0.75. Values above 1 pass through, and the base class holds them
    // at 1.
    return CSpline::Spline(x, y, t < 0 ? t - std::floor(t) : t, p, a, b);
}

bool CClosedSpline::IsDrawable() const
{
    return GetSize() >= kKnotsOfSegment;
}

void CClosedSpline::Fill(CDC* dc, CWnd* view)
{
    if (FillColor == kNoColor || !IsDrawable())
        return;
    // The polygon is filled from the locus, so edits must reach it first.
    SetLocusArray(&kOrigin, 1);
    const ScopedSelection fill(dc, CBrush(FillColor), NULL_PEN);
    DrawPolygon(dc, GetViewInfo(view), Locus());
}
