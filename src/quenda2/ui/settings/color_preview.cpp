#include "quenda2/ui/settings/color_preview.h"

#include "platform/graphics/scoped_selection.h"
#include "quenda2/ui/pickers/item_drawing.h"
#include "quenda2/ui/settings/config_params.h"

namespace {

using picker::DrawLine;

constexpr int kSheetMargin = 5;

void DrawSheet(CDC* dc, const CRect& sheet, const CONFIGPARAMS& config)
{
    const ScopedSelection outline(dc, CPen(PS_SOLID, 1, config.GridColor),
                                  CBrush(config.BackColor));
    dc->Rectangle(sheet);

    const ScopedSelection grid(dc, CPen(PS_DOT, 1, config.GridColor));
    const CPoint middle = sheet.CenterPoint();
    DrawLine(dc, {sheet.left, middle.y}, {sheet.right, middle.y});
    DrawLine(dc, {middle.x, sheet.top}, {middle.x, sheet.bottom});
}

void DrawRulers(CDC* dc, const CRect& area, const CRect& sheet, COLORREF colour)
{
    constexpr int kInset = 8;
    constexpr int kTickLength = 2;
    constexpr int kTickSpacing = 10;
    const ScopedSelection pen(dc, CPen(PS_SOLID, 1, colour));
    const CPoint origin(sheet.left + kInset, sheet.bottom - kInset);

    DrawLine(dc, {area.left, origin.y}, {area.right, origin.y});
    for (int x = origin.x; x < area.right; x += kTickSpacing)
        DrawLine(dc, {x, origin.y}, {x, origin.y + kTickLength});
    DrawLine(dc, {origin.x, area.top}, {origin.x, area.bottom});
    for (int y = origin.y; y > area.top; y -= kTickSpacing)
        DrawLine(dc, {origin.x, y}, {origin.x - kTickLength, y});
}

void DrawRubberBand(CDC* dc, CPoint from, CPoint to, COLORREF colour)
{
    const ScopedSelection pen(dc, CPen(PS_SOLID, 1, colour));
    DrawLine(dc, from, to);
}

void DrawSnappedShapes(CDC* dc, COLORREF colour)
{
    const ScopedSelection tools(dc, CPen(PS_SOLID, 1, colour), HOLLOW_BRUSH);
    dc->Rectangle(10, 10, 50, 30);
    dc->Ellipse(30, 20, 70, 60);
}

void DrawPlainShapeAndCursor(CDC* dc, const CRect& sheet, CPoint cursor, StockObject pen)
{
    constexpr int kArm = 5;
    const ScopedSelection tools(dc, pen, HOLLOW_BRUSH);
    dc->Rectangle(sheet.right - 50, sheet.bottom - 30, sheet.right - 10, sheet.bottom - 10);
    DrawLine(dc, cursor - CSize(kArm, 0), cursor + CSize(kArm, 0));
    DrawLine(dc, cursor - CSize(0, kArm), cursor + CSize(0, kArm));
}

}  // namespace

void DrawColorPreview(CDC* dc, const CRect& area, const CONFIGPARAMS& config, bool withRulers)
{
    const ScopedSelection restoreModes(dc);
    dc->SetBkMode(TRANSPARENT);
    dc->FillSolidRect(area, config.BackColor);

    CRect sheet = area;
    sheet.DeflateRect(kSheetMargin, kSheetMargin);
    DrawSheet(dc, sheet, config);
    if (withRulers)
        DrawRulers(dc, area, sheet, config.GridColor);

    const CPoint cursor(sheet.right - 20, sheet.top + 40);
    DrawRubberBand(dc, {30, sheet.bottom - 10}, cursor, config.RubberBandColor);
    DrawSnappedShapes(dc, config.SnapColor);
    DrawPlainShapeAndCursor(dc, sheet, cursor, config.Flag1 ? WHITE_PEN : BLACK_PEN);
}
