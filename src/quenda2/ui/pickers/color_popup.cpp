/*
 * Runs the colour popup as a modal dialog that holds the mouse capture. Presses therefore reach
 * the dialog itself, which passes them to the button under the pointer or cancels when they fall
 * outside. The button's command comes back through `OnCommand`, and a pick sets `ColorIndex`
 * before the dialog ends, for the owner to read. Picking a cell also updates the ranks that all
 * colour buttons share, and picking from the colour dialog may replace a shared colour.
 */
#include "quenda2/ui/pickers/color_popup.h"

#include <algorithm>

#include "platform/graphics/scoped_selection.h"
#include "platform/windows/common_dialogs.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/pickers/color_button.h"

namespace {

bool IsCell(int id)
{
    return id >= kFirstColorCell && id < kFirstColorCell + CColorBtn::kCellCount;
}

void MarkAsUsedLast(int cell)
{
    BYTE& picked = CColorBtn::MruRanks[static_cast<std::size_t>(cell)];
    // Only ranks below the picked one move up, so they stay free of duplicates: with 1, 2, 3, 4,
    // picking the third gives 2, 3, 1, 4. `picked` refers into the table and must keep its old
    // value until the loop is done.
    for (BYTE& rank : CColorBtn::MruRanks) {
        if (rank < picked)
            ++rank;
    }
    picked = 1;
}

/// The first cell that has the colour; else the one unused for longest, which is given it.
int CellFor(COLORREF colour)
{
    CColorBtn::ColorTable& colours = CColorBtn::Colors;
    const CColorBtn::RankTable& ranks = CColorBtn::MruRanks;
    auto cell = std::ranges::find(colours, colour) - colours.begin();
    if (cell == CColorBtn::kCellCount) {
        // The ranks are unique, so this is the cell with rank 20. Its rank stays as it is here;
        // `PickCell` then makes it 1.
        cell = std::ranges::max_element(ranks) - ranks.begin();
        colours[static_cast<std::size_t>(cell)] = colour;
    }
    return static_cast<int>(cell);
}

}  // namespace

CColorBtnDlg::CColorBtnDlg(CWnd* parentButton) : CDialog(kColorPopup), ParentButton(parentButton) {}

BOOL CColorBtnDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (ParentButton)
        MoveNextToButton();
    // The capture is how it learns of a press outside.
    SetCapture();
    return TRUE;
}

void CColorBtnDlg::MoveNextToButton()
{
    CRect button;
    ParentButton->GetWindowRect(&button);
    CRect popup;
    GetWindowRect(&popup);
    popup = {{button.left, button.bottom}, popup.Size()};
    // Moves the popup above the button if it would pass the screen's lower edge. With a button
    // from 1000 to 1020, a popup 200 high and a screen of 1080, the bottom of 1220 shifts by -220,
    // to 1000.
    if (popup.bottom > GetSystemMetrics(SM_CYSCREEN))
        popup.OffsetRect(0, button.top - popup.bottom);
    MoveWindow(popup);
}

void CColorBtnDlg::OnLButtonDown(UINT /*flags*/, CPoint point)
{
    CRect popup;
    GetWindowRect(&popup);
    CPoint onScreen = point;
    // With the capture, the point can lie outside the client area, even at negative coordinates,
    // so it is compared in screen coordinates.
    ClientToScreen(&onScreen);
    if (popup.PtInRect(onScreen))
        PushButtonAt(point);
    else
        OnCancel();
}

void CColorBtnDlg::OnLButtonUp(UINT /*flags*/, CPoint point)
{
    // A release outside finds no child and does nothing; only a press there cancels.
    PushButtonAt(point);
}

/// While the popup has the capture, its buttons get no press of their own.
void CColorBtnDlg::PushButtonAt(CPoint point)
{
    CWnd* button = ChildWindowFromPoint(point);
    // Between the buttons the dialog itself is returned. Sending it the message would lead
    // straight back into `OnLButtonDown`.
    if (button && button != this)
        button->SendMessage(WM_LBUTTONDOWN);
}

void CColorBtnDlg::OnDrawItem(int id, DRAWITEMSTRUCT* item)
{
    CDC* dc = item->dc;
    if (IsCell(id)) {
        const auto cell = static_cast<std::size_t>(id - kFirstColorCell);
        dc->FillSolidRect(item->rcItem, CColorBtn::Colors[cell]);
    } else if (id == kNoColorButton) {
        const ScopedSelection restoreMode(dc);
        dc->SetBkMode(TRANSPARENT);
        dc->TextOut(item->rcItem.left, item->rcItem.top, "     NULL");
    }
}

BOOL CColorBtnDlg::OnCommand(UINT id, UINT code)
{
    const int button = static_cast<int>(id);
    if (IsCell(button))
        PickCell(button - kFirstColorCell);
    else if (button == kOtherColorButton)
        PickOtherColor();
    else if (button == kNoColorButton)
        PickNoColor();
    else
        return CDialog::OnCommand(id, code);
    return TRUE;
}

void CColorBtnDlg::PickCell(int cell)
{
    ColorIndex = cell;
    MarkAsUsedLast(cell);
    Close(IDOK);
}

void CColorBtnDlg::PickOtherColor()
{
    // The colour dialog needs the mouse for itself. If it is cancelled the popup stays open and
    // takes the capture back, so that it notices presses outside again.
    ReleaseCapture();
    CColorDialog dialog(InitialColor, CC_FULLOPEN);
    if (dialog.DoModal() == IDOK)
        PickCell(CellFor(dialog.GetColor()));
    else
        SetCapture();
}

void CColorBtnDlg::PickNoColor()
{
    ColorIndex = kNoCell;
    InitialColor = kNoColor;
    Close(IDOK);
}

void CColorBtnDlg::Close(int result)
{
    // Picks and cancelling all end here, so the capture never outlasts the dialog.
    ReleaseCapture();
    EndDialog(result);
}
