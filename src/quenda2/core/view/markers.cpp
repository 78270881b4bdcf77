// The primitives whose size is fixed in device units.

#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"

namespace {

// Distances from the centre, in device units, so zooming does not change them.
constexpr int kVertexHalfSide = 2;
constexpr int kCrossArm = 3;
constexpr int kCircleRadius = 4;

constexpr COLORREF kOriginColour = RGB(255, 255, 0);
constexpr int kOriginRadius = 10;
constexpr int kOriginCrossArm = 7;
/// An arrow to the right, back to the origin, and an arrow upwards.
constexpr CSize kAxisArrows[] = {{60, 0},  {60, -5}, {80, 0},  {60, 5},   {60, 0}, {0, 0},
                                 {0, -60}, {5, -60}, {0, -80}, {-5, -60}, {0, -60}};

// Centre 10 and half side 4 give 6 to 14. GDI leaves out the right and bottom edges of a box, so
// the drawn figure ends at 13 unless the caller grows the box.
CRect SquareRound(CPoint centre, int halfSide)
{
    return {centre - CSize(halfSide, halfSide), centre + CSize(halfSide, halfSide)};
}

// `LineTo` stops short of its end point: with a pen one unit wide, an arm of {1, 0} at x = 10
// marks 9 and 10, not 11.
void DrawThrough(CDC* dc, CPoint centre, CSize arm)
{
    dc->MoveTo(centre - arm);
    dc->LineTo(centre + arm);
}

void DrawDot(CDC* dc, CPoint centre)
{
    DrawThrough(dc, centre, {1, 0});
    DrawThrough(dc, centre, {0, 1});
}

void DrawCross(CDC* dc, CPoint centre, int arm)
{
    DrawThrough(dc, centre, {arm, arm});
    DrawThrough(dc, centre, {-arm, arm});
}

void DrawCrossedCircle(CDC* dc, CPoint centre)
{
    CRect box = SquareRound(centre, kCircleRadius);
    // One more unit to the right and below makes the circle run from -4 to +4, even on both sides
    // of the centre.
    box.InflateRect(0, 0, 1, 1);
    dc->Ellipse(box);
    DrawCross(dc, centre, kCrossArm);
}

void DrawOrigin(CDC* dc, CPoint centre)
{
    const ScopedSelection selection(dc, CPen(PS_SOLID, 1, kOriginColour), WHITE_BRUSH);
    dc->Ellipse(SquareRound(centre, kOriginRadius));
    dc->MoveTo(centre);
    // Each offset counts from the centre, not from the previous point, so {0, 0} leads back there
    // between the two arrows.
    for (const CSize offset : kAxisArrows)
        dc->LineTo(centre + offset);
    // The cross comes last and in black, so that it stays visible over the disc and the arrows.
    dc->SelectStockObject(BLACK_PEN);
    DrawCross(dc, centre, kOriginCrossArm);
}

}  // namespace

void Symbol(CDC* dc, const CViewInfo* view, const CDPoint* at, UINT kind)
{
    if (!view)
        return;
    const CPoint centre = view->PapToView(at);
    switch (kind) {
        case kSymbolDot: return DrawDot(dc, centre);
        case kSymbolCrossedCircle: return DrawCrossedCircle(dc, centre);
        case kSymbolCross: return DrawCross(dc, centre, kCrossArm);
        case kSymbolOrigin: return DrawOrigin(dc, centre);
        default: return;
    }
}

void MyVertexMark(CDC* dc, const CViewInfo* view, double x, double y)
{
    if (view)
        dc->Rectangle(SquareRound(view->PapToView(x, y), kVertexHalfSide));
}

// The point is already in device units, so this works without a view.
void MyVertexMarkPix(CDC* dc, const CViewInfo* /*unused*/, int x, int y)
{
    dc->Rectangle(SquareRound({x, y}, kVertexHalfSide));
}

void CDPArray::Draw(CDC* dc, const CViewInfo* view) const
{
    for (const CDPoint* p : *this)
        Symbol(dc, view, p, kSymbolCrossedCircle);
}
