/*
 * Settles which line type and pen an object is drawn with, and redraws it when its selection
 * changes. The table lookups go through `ResolveLineType`, which follows a negative line type to
 * the object's layer. Tables and pens come from the host through the view.
 */
#include "platform/graphics/device_context.h"
#include "platform/graphics/pen.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"

/// A negative line type becomes that of the object's layer, when the view has that layer.
int CStroke::ResolveLineType(int lineType, CWnd* view) const
{
    if (lineType >= 0)
        return lineType;
    CLayerActivation* layers = LayersOf(view);
    const CLayer* layer = layers ? layers->GetLayer(LayerIndex) : nullptr;
    // Without the layer the negative number comes back unchanged, so callers may still receive
    // one.
    return layer ? layer->GetDependLinetypeId() : lineType;
}

int CStroke::GetDependLineTypeId() const
{
    CWnd* view = _GetCurrentView();
    if (!view)
        view = viewpointer_use_for_ocx;
    const CLTypeArray* lineTypes = LineTypesOf(view);
    // The size itself is already past the end: with 10 line types, 9 is kept and 10 goes by layer.
    const bool isPastTable = lineTypes && LineTypeId >= lineTypes->GetSize();
    return ResolveLineType(isPastTable ? kByLayer : LineTypeId, view);
}

CLineType2* CStroke::GetLineTypeObj(CWnd* view) const
{
    CLTypeArray* lineTypes = LineTypesOf(view);
    return lineTypes ? lineTypes->GetLtype(ResolveLineType(LineTypeId, view)) : nullptr;
}

CViewInfo* CStroke::GetViewInfo(CWnd* view) const
{
    return ViewInfoOf(view);
}

void CStroke::SelectPen(CDC* dc, CWnd* view, int mode) const
{
    CPen* pen = PenOf(view, mode, ResolveLineType(LineTypeId, view));
    if (!dc || !pen)
        return;
    dc->SelectObject(pen);
    if (GetStrokeType() == kKindText)
        dc->SetTextColor(pen->Color());
}

void CStroke::Hilight(CDC* dc, CWnd* view, int level)
{
    // The level is set before drawing, so that a `Draw` which looks at it finds the new state.
    SetSnap(level);
    Draw(dc, view, kDrawHighlighted, &kOrigin, 1);
}

void CStroke::CancelHilight(CDC* dc, CWnd* view)
{
    SetSnap(0);
    Draw(dc, view, kDrawNormal, &kOrigin, 1);
}
