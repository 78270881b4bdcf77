/*
 * Sends a run of points to a device context as a polyline: as it stands, in the pattern of a line
 * type, or with each point turned or mirrored on the way. The mapped points live in a temporary,
 * so a preview leaves the run itself unchanged.
 */
#include "quenda2/objects/line/run_drawing.h"

#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/tables/line_type.h"

namespace {

// The check precedes the mapping, so nothing is copied without a context or a segment.
template <class Mapping>
void DrawMapped(CDC* dc, const CViewInfo* view, PointRun run, Mapping mapped)
{
    if (dc && run.Segments() > 0)
        DrawPolyline(dc, view, MappedPoints(run, mapped));
}

}  // namespace

void DrawInLineType(CDC* dc, const CViewInfo* view, const CLineType2* lineType, PointRun run)
{
    if (lineType)
        lineType->DrawChain(run, dc, view);
    else
        DrawPolyline(dc, view, run);
}

void MarkVertices(CDC* dc, const CViewInfo* view, PointRun vertices)
{
    if (CStroke::IsShowVertex() != 1)
        return;
    for (int i = 0; i < vertices.size(); ++i)
        MyVertexMark(dc, view, vertices[i].x, vertices[i].y);
}

void DrawRotated(CDC* dc, const CViewInfo* view, PointRun run, const CDPoint& centre, double angle)
{
    DrawMapped(dc, view, run, [&](const CDPoint& p) { return Rotated(p, angle, centre); });
}

void DrawMirrored(CDC* dc, const CViewInfo* view, PointRun run, const CVect& axis)
{
    DrawMapped(dc, view, run, [&](const CDPoint& p) { return Mirrored(p, axis); });
}
