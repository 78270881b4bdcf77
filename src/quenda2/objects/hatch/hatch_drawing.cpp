/*
 * Draws the hatch and its previews. A drag preview shows the boundary alone, while any other mode
 * draws the lines, over the boundary when vertex marks are on.
 */
#include "quenda2/objects/block/members.h"
#include "quenda2/objects/hatch/hatch.h"

void CHatch::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int whole)
{
    if (mode == kDrawPreview && !whole)
        Boundary->SetPolyPointFlag();
    if (mode == kDrawPreview || IsShowVertex())
        Boundary->Draw(dc, view, mode, offset, whole);
    if (mode != kDrawPreview)
        members::Draw(*HatchLines, dc, view, offset, mode);
}

// A list has a limit of its own, above which it previews the box that it last measured.

void CHatch::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int whole)
{
    // With the initial limit, 200 lines are still previewed as lines, and 201 switch to the
    // boundary, which costs far less to draw.
    if (HatchLines->GetCount() > GetRectCount()) {
        Boundary->DrawRot(dc, view, centre, angle, whole);
    } else {
        HatchLines->SetMinMax();
        HatchLines->DrawRot(dc, view, centre, angle);
    }
}

void CHatch::DrawMirror(CDC* dc, CWnd* view, const CVect* axis, int whole)
{
    if (HatchLines->GetCount() > GetRectCount()) {
        Boundary->DrawMirror(dc, view, axis, whole);
    } else {
        HatchLines->SetMinMax();
        HatchLines->DrawMirror(dc, view, axis);
    }
}
