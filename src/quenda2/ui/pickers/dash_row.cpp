/*
 * Repeats a dash pattern along a horizontal line and cuts it at the end.
 */
#include "quenda2/ui/pickers/dash_row.h"

#include "platform/graphics/device_context.h"

void DashRow::Draw(CDC* dc, CPoint start, int endX) const
{
    for (int x = start.x; x < endX; x += period) {
        for (const Dash& dash : dashes) {
            // Returning here relies on the dashes being in ascending order.
            if (x + dash.from >= endX)
                return;
            dc->MoveTo(x + dash.from, start.y);
            dc->LineTo(std::min(x + dash.to, endX), start.y);
        }
    }
}
