/*
 * Draws arcs and circles given in paper coordinates, small ones by the device's own calls and the
 * rest as a chain of chords. Without a view nothing is drawn; otherwise the arguments go into a
 * short-lived ArcPainter, which draws in the chosen way and then marks the vertices. The path with
 * a line type first drops arcs that are out of sight.
 */
#include "quenda2/objects/arc/arc_primitives.h"

#include <cmath>

#include "platform/graphics/device_context.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/arc_path.h"
#include "quenda2/objects/ellipse/ellipse.h"

namespace {

// A solid arc below this radius, in millimetres, is left to the device.
constexpr double kSmallRadius = 10;
constexpr int kExtraChordsDrawn = 10;
constexpr double kFullTurnTolerance = 0.0001;

bool AreNeighbours(CPoint a, CPoint b)
{
    const CSize apart = a - b;
    return -1 <= apart.cx && apart.cx <= 1 && -1 <= apart.cy && apart.cy <= 1;
}

/// One arc on its way to a device.
struct ArcPainter {
    CDC* dc;
    const CViewInfo& view;
    CDPoint centre;
    double radius;
    AngleRange range;

    CRect Box() const
    {
        // Top left comes first: paper y grows upwards, so the top is at centre.y + radius.
        return {view.PapToView(centre.x - radius, centre.y + radius),
                view.PapToView(centre.x + radius, centre.y - radius)};
    }

    // Without a device there is no clip to ask about, and the arc counts as in sight.
    bool IsOutOfSight() const
    {
        CRect box = Box();
        box.InflateRect(-1, 0, 0, 1);
        return dc->GetSafeHdc() && !dc->RectVisible(box);
    }

    // Equal end points make the device draw a whole turn, so ends that round to neighbouring units
    // are treated apart: a sweep below half a turn becomes a short line, and a longer one, such as
    // from 1 to 7.28, the whole circle.
    void DrawByDevice() const
    {
        const CPoint from = view.PapToView(Polar(centre, radius, range.start));
        const CPoint to = view.PapToView(Polar(centre, radius, range.end));
        const double sweep = range.Sweep();
        if (range.start == 0 && std::abs(range.end - kTwoPi) < kFullTurnTolerance) {
            dc->Ellipse(Box());
        } else if (!AreNeighbours(from, to)) {
            dc->Arc(Box(), from, to);
        } else if (sweep > 0 && sweep < kPi) {
            // From ends this close the device cannot tell a speck from a whole turn.
            dc->MoveTo(from);
            dc->LineTo(to);
        } else {
            dc->Arc(Box(), from, from);
        }
    }

    void DrawAsChords(const CLineType2* lineType) const
    {
        // With `nLocusPoints` at 1 and a radius of 50, a half turn gets 9 + 10 + 5 = 24 chords.
        // The extra 10 keep the divisor above zero when the other two terms are 0.
        ArcPath::OfCircle(centre, radius, range, ChordAngle(radius, kExtraChordsDrawn))
            .Draw(dc, view, lineType);
    }

    void MarkVertices(bool withCentre) const
    {
        if (!CStroke::IsShowVertex())
            return;
        for (const double angle : {range.start, range.end}) {
            const CDPoint end = Polar(centre, radius, angle);
            MyVertexMark(dc, &view, end.x, end.y);
        }
        if (withCentre)
            MyVertexMark(dc, &view, centre.x, centre.y);
    }
};

}  // namespace

void MyArc(CDC* dc, const CViewInfo* view, const CDPoint* centre, double radius, double start,
           double end)
{
    if (!view)
        return;
    const ArcPainter arc{dc, *view, *centre, radius, {start, end}};
    const bool small = radius < kSmallRadius;
    if (small)
        arc.DrawByDevice();
    else
        arc.DrawAsChords(nullptr);
    arc.MarkVertices(small);
}

void MyArc(CDC* dc, const CViewInfo* view, const CArc* arc)
{
    MyArc(dc, view, &arc->Ori, arc->Rad, arc->AngleS, arc->AngleE);
}

void MyArcLType(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                const CDPoint* centre, double radius, double start, double end)
{
    if (!view)
        return;
    const ArcPainter arc{dc, *view, *centre, radius, {start, end}};
    if (arc.IsOutOfSight())
        return;
    // DrawByDevice takes no pattern, so a patterned arc of radius 5 goes as chords. A null line
    // type counts as solid.
    if (radius < kSmallRadius && (!lineType || lineType->Type == kStyleSolid))
        arc.DrawByDevice();
    else
        arc.DrawAsChords(mode == kDrawPreview ? nullptr : lineType);
    arc.MarkVertices(true);
}

void MyCircleLType(CDC* dc, const CViewInfo* view, CLineType2* lineType, int mode,
                   const CDPoint* centre, double radius)
{
    // Starting at exactly 0 lets DrawByDevice recognise the whole turn.
    MyArcLType(dc, view, lineType, mode, centre, radius, 0, kTwoPi);
}

void SetDrawSymbol(int on)
{
    CArc::m_bDrawSymbol = on;
    CEllipse::m_bDrawSymbol = on;
}
