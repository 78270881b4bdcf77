/*
 * Grows the device's clip box by the pen's full width, held to 0 to 8192, plus 2 units, and
 * converts it to paper; a pen 5 wide adds 7.
 */
#include "quenda2/core/view/shown_paper.h"

#include <algorithm>

#include "platform/graphics/device_context.h"
#include "quenda2/core/view/view_info.h"

Extent ShownPaper(const CDC& dc, const CViewInfo& view)
{
    constexpr int kRoundingMargin = 2;
    constexpr int kWidestPen = 8192;  // that a device draws
    CRect area = dc.GetSafeHdc()->ClipBox();
    const int margin = std::clamp(dc.GetCurrentPen()->Width(), 0, kWidestPen) + kRoundingMargin;
    area.InflateRect(margin, margin);
    return view.PaperUnder(area);
}
