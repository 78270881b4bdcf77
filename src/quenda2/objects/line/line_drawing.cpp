#include <vector>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/line/line.h"
#include "quenda2/objects/line/point_run.h"

namespace {

void MarkVertices(CDC* dc, const CViewInfo* view, PointRun vertices)
{
    if (CStroke::IsShowVertex() != 1)
        return;
    for (int i = 0; i < vertices.size(); ++i)
        MyVertexMark(dc, view, vertices[i].x, vertices[i].y);
}

void DrawDragged(CDC* dc, const CViewInfo* view, const CDPArray& vertices, const CDPoint& offset,
                 bool whole)
{
    std::vector<CDPoint> dragged;
    dragged.reserve(static_cast<std::size_t>(vertices.GetSize()));
    for (const CDPoint* vertex : vertices)
        dragged.push_back(whole || vertex->flag != 0 ? *vertex + offset : *vertex);
    MarkVertices(dc, view, dragged);
    DrawPolyline(dc, view, dragged);
}

template <class Mapping>
void DrawMapped(CDC* dc, const CViewInfo* view, PointRun vertices, Mapping mapped)
{
    if (!dc || !view || vertices.size() < 2)
        return;
    dc->MoveTo(view->PapToView(mapped(vertices.front())));
    for (int i = 1; i < vertices.size(); ++i)
        dc->LineTo(view->PapToView(mapped(vertices[i])));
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

    if (const CLineType2* lineType = GetLineTypeObj(view))
        lineType->_DrawChainLine(&Points, dc, viewInfo);
    else
        DrawPolyline(dc, viewInfo, Points);
    MarkVertices(dc, viewInfo, Points);
    DrawZText(dc, view, mode, offset, whole);
}

void CLine::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    DrawMapped(dc, GetViewInfo(view), Points,
               [&](const CDPoint& vertex) { return Rotated(vertex, angle, *centre); });
}

void CLine::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    DrawMapped(dc, GetViewInfo(view), Points,
               [&](const CDPoint& vertex) { return Mirrored(vertex, *axis); });
}

void CLine::Fill(CDC* dc, CWnd* view)
{
    if (!dc || FillColor == kNoColor || IsPolygon() != 1)
        return;
    const ScopedSelection selection(dc, CBrush(FillColor), NULL_PEN);
    DrawPolygon(dc, GetViewInfo(view), Points);
}

void CLine::DrawZText(CDC* /*dc*/, CWnd* /*view*/, int /*mode*/, const CDPoint* /*offset*/,
                      int /*whole*/)
{}
