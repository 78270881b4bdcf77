/*
 * Draws an arc as it stands, dragged, turned or mirrored, and fills a circle. The moved forms are
 * worked out from a shifted centre and a new angle range, or on a copy, so drawing leaves the
 * arc's own fields as they are.
 */
#include "platform/graphics/scoped_selection.h"
#include "quenda2/core/geometry/geometry.h"
#include "quenda2/core/view/primitives.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/arc_primitives.h"

namespace {

/// The arc in the selected pen, at another centre and with other angles.
void DrawMoved(CDC* dc, const CViewInfo* view, const CArc& arc, const CDPoint& centre,
               const AngleRange& range)
{
    if (arc.Kind == kFullTurn)
        MyCircle(dc, view, &centre, arc.Rad);
    else
        MyArc(dc, view, &centre, arc.Rad, range.start, range.end);
}

}  // namespace

void CArc::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    SelectPen(dc, view, mode);
    const CViewInfo* info = GetViewInfo(view);
    if (!info)
        return;
    const ScopedSelection hollow(dc, NULL_BRUSH);
    CDPoint centre = Ori + *offset;
    if (Kind == kFullTurn) {
        MyCircleLType(dc, info, GetLineTypeObj(view), mode, &centre, Rad);
    } else if (MovesWhole(whole)) {
        MyArcLType(dc, info, GetLineTypeObj(view), mode, &centre, Rad, AngleS, AngleE);
    } else {
        // Here the arc is reshaped rather than shifted, which can move its centre, so a copy takes
        // the change and then supplies the centre to mark. `Offset` subtracts its argument, hence
        // the negated one.
        CArc dragged(this);
        const CDPoint back = -*offset;
        dragged.Offset(&back, 0);
        MyArc(dc, info, &dragged);
        centre = dragged.Ori;
    }
    if (m_bDrawSymbol)
        Symbol(dc, info, &centre, kSymbolDot);
}

void CArc::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    DrawMoved(dc, GetViewInfo(view), *this, Rotated(Ori, angle, *centre), Range().Turned(angle));
}

void CArc::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int /*whole*/)
{
    // Mirroring runs an arc the other way, so `Reflected` swaps the ends to keep it
    // counter-clockwise: 0 to 90 degrees across an axis at 90 becomes 90 to 180.
    DrawMoved(dc, GetViewInfo(view), *this, Mirrored(Ori, *axis),
              Range().Reflected(axis->GetAngle()));
}

void CArc::Fill(CDC* dc, CWnd* view)
{
    if (Kind != kFullTurn || FillColor == kNoColor)
        return;
    const CViewInfo* info = GetViewInfo(view);
    if (!info)
        return;
    const CDPoint toCorner(Rad, Rad);
    const CVect bounds(Ori - toCorner, Ori + toCorner);
    CRect box = info->PapToView(&bounds);
    box.OffsetRect(1, 1);
    const ScopedSelection fill(dc, CBrush(FillColor), NULL_PEN);
    dc->Ellipse(box);
}
