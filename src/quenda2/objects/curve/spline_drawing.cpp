#include <algorithm>
#include <array>

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/curve/spline.h"

namespace {

template <class Transform>
void DrawTransformed(CDC* dc, const CViewInfo* view, const CSpline& curve, Transform transform)
{
    if (curve.GetSize() < 2 || !view)
        return;
    const std::array<CDPoint, 2> firstTwo = {*curve.GetPt(0), *curve.GetPt(1)};
    const std::span<const CDPoint> path = curve.GetSize() > 2 ? curve.Locus() : firstTwo;
    std::vector<CDPoint> moved(path.size());
    std::ranges::transform(path, moved.begin(), transform);
    DrawPolyline(dc, view, moved);
}

}  // namespace

bool CSpline::IsDrawable() const
{
    return KnotCount() >= 2;
}

const CViewInfo* CSpline::PrepareToDraw(CDC* dc, CWnd* view, int mode, const CDPoint& offset,
                                        int whole)
{
    if (!IsDrawable())
        return nullptr;
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    if (info)
        SetLocusArray(&offset, whole);
    return info;
}

void CSpline::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    if (mode != kDrawPreview)
        Draw2(dc, view, GetLineTypeObj(view), mode, offset, whole);
    else if (const CViewInfo* info = PrepareToDraw(dc, view, mode, *offset, whole))
        DrawPolyline(dc, info, Locus());
}

void CSpline::Draw2(CDC* dc, CWnd* view, CLineType2* lineType, int mode, const CDPoint* offset,
                    int whole)
{
    const CViewInfo* info = PrepareToDraw(dc, view, mode, *offset, whole);
    if (!info)
        return;
    if (IsShowVertex() == 1) {
        for (const CDPoint* point : Points)
            MyVertexMark(dc, info, point->x, point->y);
    }
    if (lineType)
        lineType->_DrawChainLine(Locus(), dc, info);
    else
        DrawPolyline(dc, info, Locus());
}

void CSpline::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    DrawTransformed(dc, GetViewInfo(view), *this,
                    [&](const CDPoint& p) { return Rotated(p, angle, *centre); });
}

void CSpline::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    DrawTransformed(dc, GetViewInfo(view), *this,
                    [&](const CDPoint& p) { return Mirrored(p, *axis); });
}
