/*
 * Draws a line from its current vertices, either as it is or as an edit in progress would leave
 * it. In a preview, `Draw` displaces copies of the vertices and connects them with a plain
 * polyline; in other modes it applies the line type. The rotated and mirrored views also leave the
 * line unchanged.
 */
#include "platform/graphics/scoped_selection.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/run_drawing.h"

namespace {

void DrawDragged(CDC* dc, const CViewInfo* view, PointRun vertices, const CDPoint& offset,
                 bool whole)
{
    const std::vector<CDPoint> dragged = MappedPoints(vertices, [&](const CDPoint& vertex) {
        // The same choice as in `CLine::Offset`: without `whole`, only flagged vertices move, and
        // the segments next to them stretch.
        return whole || vertex.flag != 0 ? vertex + offset : vertex;
    });
    MarkVertices(dc, view, dragged);
    DrawPolyline(dc, view, dragged);
}

}  // namespace

void CLine::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    if (!dc || GetSize() < 2)
        return;
    SelectPen(dc, view, mode);
    const CViewInfo* viewInfo = GetViewInfo(view);
    if (!viewInfo)
        return;
    if (mode == kDrawPreview) {
        DrawDragged(dc, viewInfo, Points, offset ? *offset : kOrigin, whole != 0);
        return;
    }

    DrawInLineType(dc, viewInfo, GetLineTypeObj(view), Points);
    MarkVertices(dc, viewInfo, Points);
    DrawZText(dc, view, mode, offset, whole);
}

void CLine::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    DrawRotated(dc, GetViewInfo(view), Points, *centre, angle);
}

void CLine::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    DrawMirrored(dc, GetViewInfo(view), Points, *axis);
}

void CLine::Fill(CDC* dc, CWnd* view)
{
    if (!dc || FillColor == kNoColor || IsPolygon() != 1)
        return;
    // The null pen keeps the fill from adding an outline of its own.
    const ScopedSelection selection(dc, CBrush(FillColor), NULL_PEN);
    DrawPolygon(dc, GetViewInfo(view), Points);
}

void CLine::DrawZText(CDC* /*dc*/, CWnd* /*view*/, int /*mode*/, const CDPoint* /*offset*/,
                      int /*whole*/)
{}
