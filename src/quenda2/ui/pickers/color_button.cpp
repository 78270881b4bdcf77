/*
 * Paints an owner-drawn colour button and runs the popup that changes its colour. A click arrives
 * as a reflected `BN_CLICKED`; `OnClicked` then hands the current colour to the popup, waits for
 * it, and turns the picked cell into a colour through the shared table. `Invalidate` leads back to
 * `DrawItem`, which paints from the back to the front: face, bevel, separator, arrow, swatch and
 * focus dots.
 */
#include "quenda2/ui/pickers/color_button.h"

#include "platform/graphics/scoped_selection.h"
#include "platform/graphics/system_colors.h"
#include "quenda2/ui/pickers/color_popup.h"

namespace {

constexpr COLORREF kShadow = RGB(128, 128, 128);

// Stops one pixel short at both ends, since those two corners belong to `DrawBottomAndRight`. In a
// box from 0 to 10 the top row covers x from 0 to 8, and the right column covers x = 9.
void DrawTopAndLeft(CDC* dc, const CRect& box, COLORREF colour)
{
    dc->FillSolidRect({box.left, box.top, box.right - 1, box.top + 1}, colour);
    dc->FillSolidRect({box.left, box.top, box.left + 1, box.bottom - 1}, colour);
}

void DrawBottomAndRight(CDC* dc, const CRect& box, COLORREF colour)
{
    dc->FillSolidRect({box.left, box.bottom - 1, box.right, box.bottom}, colour);
    dc->FillSolidRect({box.right - 1, box.top, box.right, box.bottom}, colour);
}

// Two rings, each one pixel wide. When pushed, the inner ring gets no bottom and right edge and
// keeps the face colour there.
void DrawBevel(CDC* dc, const CRect& outer, bool pushed)
{
    CRect inner = outer;
    inner.DeflateRect(1, 1);
    if (pushed) {
        DrawTopAndLeft(dc, outer, kShadow);
        DrawBottomAndRight(dc, outer, kWhite);
        DrawTopAndLeft(dc, inner, kBlack);
    } else {
        DrawBottomAndRight(dc, outer, kBlack);
        DrawBottomAndRight(dc, inner, kShadow);
        DrawTopAndLeft(dc, inner, kWhite);
    }
}

void DrawSeparator(CDC* dc, const CRect& face)
{
    const CSize line(1, face.Height() - 8);
    dc->FillSolidRect({{face.right - 11, face.top + 4}, line}, kShadow);
    dc->FillSolidRect({{face.right - 10, face.top + 4}, line}, kWhite);
}

/// Three rows that widen upwards from the tip.
void DrawArrow(CDC* dc, const CRect& face, bool enabled)
{
    const CPoint tip(face.right - 6, face.CenterPoint().y + 1);
    for (int row = 0; row < 3; ++row) {
        // Row r runs from tip.x - r to tip.x + r, so the widths are 1, 3 and 5. The white pixel of
        // a disabled arrow replaces the row's right end and must be set after the fill.
        dc->FillSolidRect({tip - CSize(row, row), CSize(2 * row + 1, 1)},
                          enabled ? kBlack : kShadow);
        if (!enabled)
            dc->SetPixel(tip.x + row, tip.y - row, kWhite);
    }
}

void DrawSwatch(CDC* dc, const CRect& face, COLORREF colour)
{
    // Ends 15 pixels from the right, which keeps it clear of the separator at 11 and 10 and of the
    // arrow beyond.
    const CRect swatch(face.left + 5, face.top + 4, face.right - 15, face.bottom - 4);
    const ScopedSelection tools(dc, CBrush(colour), BLACK_PEN);
    dc->SetBkMode(TRANSPARENT);
    if (colour == kNoColor)
        dc->TextOut(swatch.left, swatch.top, "　（　無し　）"_sjis);
    else if (colour == CColorBtn::kUndefinedColor)
        dc->TextOut(swatch.left, swatch.top, "　---"_sjis);
    else
        dc->Rectangle(swatch);
}

void DrawFocusDots(CDC* dc, const CRect& face)
{
    // The loops include `right` and `bottom`, hence the 4 there against the 3 here: on a face from
    // 0 to 40 the dots stand at 3 and 36, with three pixels free on either side.
    const CRect dots(face.left + 3, face.top + 3, face.right - 4, face.bottom - 4);
    for (int x = dots.left; x <= dots.right; x += 2) {
        dc->SetPixel(x, dots.top, kBlack);
        dc->SetPixel(x, dots.bottom, kBlack);
    }
    for (int y = dots.top; y <= dots.bottom; y += 2) {
        dc->SetPixel(dots.left, y, kBlack);
        dc->SetPixel(dots.right, y, kBlack);
    }
}

}  // namespace

CColorBtn::CColorBtn() : popup_(std::make_unique<CColorBtnDlg>(this)) {}

// Defined here, where `CColorBtnDlg` is a complete type, as `unique_ptr` needs it to delete the
// popup.
CColorBtn::~CColorBtn() = default;

void CColorBtn::OnClicked()
{
    // Set before each run because the popup object is reused and `PickNoColor` overwrites the
    // value.
    popup_->InitialColor = CurrentColor;
    if (popup_->DoModal() != IDOK)
        return;
    // The table is read after the popup has closed, since picking another colour may have
    // rewritten a cell. `kNoCell` is -1 and must be sorted out before it is used as an index. The
    // button keeps a copy of the colour, so a later change to the cell does not alter it.
    const int cell = popup_->ColorIndex;
    CurrentColor =
        cell == CColorBtnDlg::kNoCell ? kNoColor : Colors[static_cast<std::size_t>(cell)];
    Invalidate();
}

BOOL CColorBtn::OnReflectedCommand(UINT code)
{
    if (code != BN_CLICKED)
        return FALSE;
    OnClicked();
    return TRUE;
}

void CColorBtn::DrawItem(DRAWITEMSTRUCT* item)
{
    CDC* dc = item->dc;
    const bool pushed = (item->itemState & ODS_SELECTED) != 0;
    const bool enabled = (item->itemState & ODS_DISABLED) == 0;

    CRect face = item->rcItem;
    dc->FillSolidRect(face, GetSysColor(COLOR_BTNFACE));
    DrawBevel(dc, face, pushed);
    // After the bevel, so that the frame stays in place and just the contents move when the button
    // is pushed.
    if (pushed)
        face.OffsetRect(1, 1);
    DrawSeparator(dc, face);
    DrawArrow(dc, face, enabled);
    if (enabled)
        DrawSwatch(dc, face, CurrentColor);
    if ((item->itemState & ODS_FOCUS) != 0)
        DrawFocusDots(dc, face);
}
