/*
 * Draws the grid and moves points onto it, both in paper coordinates. OnPaper first brings a
 * spacing to paper size, Multiples then finds the grid coordinates within the client area, and
 * DrawSpacing paints them as dots or lines. DrawGrid runs this for the minor spacing and then for
 * the major one, so the major marks lie on top.
 */
#include "host/window/grid.h"

#include <cmath>
#include <vector>

#include "platform/graphics/device_context.h"
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/view/view_info.h"

namespace host {
namespace {

constexpr double kFewestPixelsApart = 8;

double OnPaper(double spacing, const CViewInfo& view, const Grid& grid)
{
    // A real spacing shrinks with the scale: 10 at 1:500 is 0.02 on paper.
    return grid.measure == kGridInRealSize ? spacing / view.Scale : spacing;
}

/// The multiples of `spacing` that cover `pixels` from the paper coordinate `start` on.
std::vector<double> Multiples(double spacing, double start, int pixels, const CViewInfo& view)
{
    const double pixelsApart = spacing * view.ZoomRate;
    // Written as a negation so that NaN is turned away too. A spacing of 0 must not get past this
    // line, as the loop below would never end.
    if (!(pixelsApart >= kFewestPixelsApart))
        return {};
    std::vector<double> multiples;
    // With a start of 12 and a spacing of 5, ceil(2.4) is 3, so the values run 15, 20, 25. Each is
    // computed from its own whole factor, so rounding errors do not add up.
    for (int step = 0; step * pixelsApart <= pixels; ++step)
        multiples.push_back((std::ceil(start / spacing) + step) * spacing);
    return multiples;
}

void DrawSpacing(CDC& dc, const CViewInfo& view, int style, double spacing, bool isMajor,
                 COLORREF colour)
{
    const CSize client = view.ClientSize;
    const std::vector<double> columns = Multiples(spacing, view.Origin.x, client.cx, view);
    const std::vector<double> rows = Multiples(spacing, view.Origin.y, client.cy, view);
    if (style == kGridDots) {
        for (const double x : columns) {
            for (const double y : rows) {
                CRect dot(view.PapToView(x, y), CSize(1, 1));
                // `isMajor` counts as 0 or 1 here: a minor dot stays one pixel, and a major one
                // grows to 3 by 3.
                dot.InflateRect(isMajor, isMajor);
                dc.FillSolidRect(dot, colour);
            }
        }
        return;
    }
    const ScopedSelection pen(&dc, CPen(isMajor ? PS_SOLID : PS_DOT, 1, colour));
    for (const double x : columns) {
        dc.MoveTo(view.PapToView(x, 0).x, 0);
        dc.LineTo(view.PapToView(x, 0).x, client.cy);
    }
    for (const double y : rows) {
        dc.MoveTo(0, view.PapToView(0, y).y);
        dc.LineTo(client.cx, view.PapToView(0, y).y);
    }
}

}  // namespace

void DrawGrid(CDC& dc, const CViewInfo& view, const Grid& grid, COLORREF colour)
{
    if (grid.style != kGridDots && grid.style != kGridLines)
        return;
    DrawSpacing(dc, view, grid.style, OnPaper(grid.minor, view, grid), false, colour);
    DrawSpacing(dc, view, grid.style, OnPaper(grid.major, view, grid), true, colour);
}

// The minor spacing counts, or the major one if there is no minor. The style and the visibility of
// the grid play no part. With a spacing of 5, 12.4 goes to 10 and 12.6 to 15.
CDPoint NearestGridPoint(const CDPoint& p, const CViewInfo& view, const Grid& grid)
{
    const double spacing = OnPaper(grid.minor > 0 ? grid.minor : grid.major, view, grid);
    if (!(spacing > 0))
        return p;
    return {std::round(p.x / spacing) * spacing, std::round(p.y / spacing) * spacing};
}

}  // namespace host
