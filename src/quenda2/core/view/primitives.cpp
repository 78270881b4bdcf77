#include "quenda2/core/view/primitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/view/shown_paper.h"
#include "quenda2/core/view/view_info.h"

namespace {

/// A segment with an end this far from the device's origin, in device units, is clipped on the
/// paper before it is converted: beyond the range of int each coordinate of an end would saturate
/// on its own, and turn the line.
constexpr double kFarUnits = 1 << 30;

bool IsFar(CPoint p)
{
    return std::abs(static_cast<double>(p.x)) >= kFarUnits ||
           std::abs(static_cast<double>(p.y)) >= kFarUnits;
}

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

/// The ends on the device of the part of the segment that shows, if any does.
std::optional<std::array<CPoint, 2>> ShownPart(const CDC& dc, const CViewInfo& view,
                                               const CDPoint& a, const CDPoint& b)
{
    const CPoint from = view.PapToView(a);
    const CPoint to = view.PapToView(b);
    if ((!IsFar(from) && !IsFar(to)) || !dc.GetSafeHdc())
        return std::array{from, to};
    const auto shown = PaperSegment(a, b).ClippedTo(ShownPaper(dc, view));
    if (!shown)
        return {};
    return std::array{view.PapToView(shown->first), view.PapToView(shown->second)};
}

/// A polyline with far points: the segments between near ones stay joined, and the others are
/// clipped one by one.
void DrawClipped(CDC& dc, const CViewInfo& view, PointRun points, std::span<const CPoint> converted)
{
    std::vector<CPoint> joined;
    const auto drawJoined = [&] {
        if (joined.size() > 1)
            dc.Polyline(joined);
        joined.clear();
    };
    for (int i = 1; i < points.size(); ++i) {
        if (!IsFar(converted[i - 1]) && !IsFar(converted[i])) {
            if (joined.empty())
                joined.push_back(converted[i - 1]);
            joined.push_back(converted[i]);
            continue;
        }
        drawJoined();
        if (const auto shown = ShownPart(dc, view, points[i - 1], points[i]))
            dc.Polyline(*shown);
    }
    drawJoined();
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
    if (const auto shown = ShownPart(*dc, *view, {x1, y1}, {x2, y2})) {
        dc->MoveTo((*shown)[0]);
        dc->LineTo((*shown)[1]);
    }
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
    if (!view)
        return;
    const std::span<const CPoint> converted = OnDevice(*view, points);
    if (dc->GetSafeHdc() && std::ranges::any_of(converted, IsFar))
        DrawClipped(*dc, *view, points, converted);
    else
        dc->Polyline(converted);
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
