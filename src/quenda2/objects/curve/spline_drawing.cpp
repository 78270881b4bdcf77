/*
 * Draws a spline as the polyline of its locus. Draw and Draw2 both go through PrepareToDraw, which
 * selects the pen, looks up the view and sets the locus for the offset, so it has to run before
 * they read Locus(). The turned and mirrored pictures skip that step and take their points from
 * PreviewOf.
 */
#include "quenda2/objects/curve/spline.h"
#include "quenda2/objects/line/run_drawing.h"

namespace {

/// Up to two control points need no locus.
PointRun PreviewOf(const CSpline& curve)
{
    return curve.GetSize() > 2 ? PointRun(curve.Locus()) : PointRun(curve.Vertices());
}

}  // namespace

bool CSpline::IsDrawable() const
{
    return KnotCount() >= 2;
}

const CViewInfo* CSpline::PrepareToDraw(CDC* dc, CWnd* view, int mode, const CDPoint& offset,
                                        int whole)
{
    // Null tells the callers to draw nothing, either because there are fewer than two knots or
    // because the view has no info.
    if (!IsDrawable())
        return nullptr;
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    // The offset goes into the locus itself, which is why the callers draw Locus() without passing
    // the offset on.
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
    MarkVertices(dc, info, Points);
    DrawInLineType(dc, info, lineType, Locus());
}

void CSpline::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    DrawRotated(dc, GetViewInfo(view), PreviewOf(*this), *centre, angle);
}

void CSpline::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    DrawMirrored(dc, GetViewInfo(view), PreviewOf(*this), *axis);
}
