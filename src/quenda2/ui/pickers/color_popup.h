#pragma once

#include "platform/windows/dialog.h"

/// The popup of a `CColorBtn`: the shared colours, a button for no colour, and one for the colour
/// dialog. It ends with `IDOK` only when one of them was picked. A press outside it cancels it.
class CColorBtnDlg : public CDialog {
public:
    static constexpr int kNoCell = -1;

    /// The button that it opens under.
    CWnd* ParentButton;
    /// The cell of `CColorBtn::Colors` that was picked; `kNoCell` for no colour.
    int ColorIndex = kNoCell;
    /// The colour that the colour dialog starts with.
    COLORREF InitialColor = kWhite;

    explicit CColorBtnDlg(CWnd* parentButton);

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    BOOL OnInitDialog() override;
    /// Enter picks nothing.
    void OnOK() override { OnCancel(); }
    void OnCancel() override { Close(IDCANCEL); }
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnDrawItem(int id, DRAWITEMSTRUCT* item) override;

private:
    void MoveNextToButton();
    void PushButtonAt(CPoint point);
    void PickCell(int cell);
    void PickOtherColor();
    void PickNoColor();
    void Close(int result);
};
