/*
 * Draws a block through placed copies that live only for the call, and a turned one through a
 * temporary duplicate.
 */
#include "quenda2/core/view/primitives.h"
#include "quenda2/objects/block/block.h"
#include "quenda2/objects/block/members.h"

void CBlock::Draw(CDC* dc, CWnd* view, int mode, const CDPoint* offset, int /*whole*/)
{
    members::Draw(*OwnedList(CreateShowStrokes()), dc, view, offset, mode);
    const CViewInfo* viewInfo = GetViewInfo(view);
    // Marks the insertion point, which is stored negated.
    if (dc && viewInfo && IsShowVertex() && mode != kDrawPreview)
        MyVertexMark(dc, viewInfo, -InsertOffset.x, -InsertOffset.y);
}

void CBlock::DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle, int /*whole*/)
{
    // Turning a duplicate leaves the block's own transform alone.
    const auto turned = Duplicate();
    turned->Rot(centre, angle);
    turned->Draw(dc, view, kDrawPreview, &kOrigin, 1);
}
