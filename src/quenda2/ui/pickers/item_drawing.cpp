/*
 * Provides the steps that owner-drawn items are built from. `BeginItem` must come first, because
 * its fill covers the whole item; the sample line follows, and the caption goes on top.
 * `BeginItem` and `DrawCaption` take the background from the same function, so a caption matches
 * its item whether selected or not.
 */
#include "quenda2/ui/pickers/item_drawing.h"

#include "platform/graphics/scoped_selection.h"
#include "platform/windows/window.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/ui/pickers/dash_row.h"

namespace picker {
namespace {

constexpr COLORREF kSelectedBackground = RGB(230, 230, 210);

COLORREF BackgroundOf(const DRAWITEMSTRUCT& item)
{
    return (item.itemState & ODS_SELECTED) != 0 ? kSelectedBackground : kWhite;
}

DashRow SampleOf(int style, int length)
{
    switch (style) {
        // A solid line is one dash as long as the line. The dash-dot pattern shows the others'
        // scheme: a dash of 10, a gap of 4, a dot of 4 and a gap of 4 make the period of 22. An
        // unknown style has no dashes and draws nothing.
        case kStyleSolid: return {length, {{0, length}}};
        case kStyleDashed: return {14, {{0, 10}}};
        case kStyleDotted: return {10, {{0, 5}}};
        case kStyleDashDot: return {22, {{0, 10}, {14, 18}}};
        case kStyleDashDotDot: return {30, {{0, 10}, {14, 18}, {22, 26}}};
        default: return {length, {}};
    }
}

}  // namespace

bool HasChild(const CWnd* window)
{
    return window && window->GetWindow(GW_CHILD);
}

bool BeginItem(const DRAWITEMSTRUCT& item)
{
    if (item.itemID == kNoItem ||
        (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT | ODA_FOCUS)) == 0)
        return false;
    item.dc->FillSolidRect(item.rcItem, BackgroundOf(item));
    if ((item.itemState & ODS_FOCUS) != 0)
        item.dc->DrawFocusRect(item.rcItem);
    return true;
}

void DrawLine(CDC* dc, CPoint from, CPoint to)
{
    dc->MoveTo(from);
    dc->LineTo(to);
}

void DrawCaption(const DRAWITEMSTRUCT& item, CSize offset, const CString& text, COLORREF colour)
{
    if (text.IsEmpty())
        return;
    const ScopedSelection restoreColours(item.dc);
    item.dc->SetTextColor(colour);
    item.dc->SetBkColor(BackgroundOf(item));
    const CPoint at = item.rcItem.TopLeft() + offset;
    item.dc->TextOut(at.x, at.y, text);
}

void DrawLineSample(const DRAWITEMSTRUCT& item, const CLineType2& lineType)
{
    if (!lineType.Pen.IsCreated())
        return;
    const CPoint start(item.rcItem.left + kSampleMargin, item.rcItem.CenterPoint().y);
    const int endX = item.rcItem.right - kSampleMargin;
    const ScopedSelection pen(item.dc, lineType.Pen);
    // An item from 0 to 200 gets a line from 10 to 190, so the length is 180. In an item too
    // narrow for both margins the length is not positive, and `Draw` ends before its first step.
    SampleOf(lineType.Type, endX - start.x).Draw(item.dc, start, endX);
}

}  // namespace picker
