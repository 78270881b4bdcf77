#include "quenda2/core/view/primitives.h"

#include <vector>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/view/view_info.h"

namespace {

/// The points in device units, valid until the next call.
std::span<const CPoint> OnDevice(const CViewInfo& view, PointRun points)
{
    // One buffer serves every line of a drawing.
    thread_local std::vector<CPoint> buffer;
    const auto size = static_cast<std::size_t>(points.size());
    if (buffer.size() < size)
        buffer.resize(size);
    const std::span<CPoint> converted(buffer.data(), size);
    for (int i = 0; CPoint & point : converted)
        point = view.PapToView(points[i++]);
    return converted;
}

}  // namespace

void MyLine(CDC* dc, const CViewInfo* view, const CVect* segment)
{
    MyLine(dc, view, &segment->StartPoint, &segment->EndPoint);
}

void MyLine(CDC* dc, const CViewInfo* view, const CDPoint* a, const CDPoint* b)
{
    MyLine(dc, view, a->x, a->y, b->x, b->y);
}

void MyLine(CDC* dc, const CViewInfo* view, double x1, double y1, double x2, double y2)
{
    if (!view)
        return;
    dc->MoveTo(view->PapToView(x1, y1));
    dc->LineTo(view->PapToView(x2, y2));
}

void MyCircle(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius)
{
    if (!view)
        return;
    {
        const CDPoint half(radius, radius);
        const ScopedSelection hollow(dc, NULL_BRUSH);
        dc->Ellipse({view->PapToView(*centre - half), view->PapToView(*centre + half)});
    }
    if (CStroke::IsShowVertex())
        MyVertexMark(dc, view, centre->x, centre->y);
}

void MyRect(CDC* dc, const CViewInfo* view, const CDPoint* a, const CDPoint* b)
{
    if (!view)
        return;
    CRect box(view->PapToView(a), view->PapToView(b));
    box.NormalizeRect();
    box.InflateRect(0, 0, 1, 1);
    dc->Rectangle(box);
}

void MyRect2(CDC* dc, const CViewInfo* view, const CDPoint* centre, double halfSide)
{
    const CDPoint half(halfSide, halfSide);
    const CDPoint lowerLeft = *centre - half;
    const CDPoint upperRight = *centre + half;
    MyRect(dc, view, &lowerLeft, &upperRight);
}

void MyTriangle(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius)
{
    const CDPoint top = *centre + CDPoint(0, 2 * radius);
    const CDPoint left = *centre + CDPoint(-kSqrt3 * radius, -radius);
    const CDPoint right = *centre + CDPoint(kSqrt3 * radius, -radius);
    MyLine(dc, view, &top, &left);
    MyLine(dc, view, &left, &right);
    MyLine(dc, view, &right, &top);
}

void DrawPolyline(CDC* dc, const CViewInfo* view, PointRun points)
{
    if (view)
        dc->Polyline(OnDevice(*view, points));
}

void DrawPolygon(CDC* dc, const CViewInfo* view, PointRun points)
{
    if (view)
        dc->Polygon(OnDevice(*view, points));
}

void XORmode(CDC* dc)
{
    dc->SetROP2(R2_XORPEN);
}

void PSETmode(CDC* dc)
{
    dc->SetROP2(R2_COPYPEN);
}
