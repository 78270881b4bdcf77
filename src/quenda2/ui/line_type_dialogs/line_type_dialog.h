#pragma once

#include <vector>

#include "platform/windows/dialog.h"
#include "quenda2/ui/pickers/color_button.h"
#include "quenda2/ui/pickers/line_type_combo.h"

/// Edits the name, colours, width and style of one line type, which changes only on OK.
class CLTypeSetDlg3 : public CDialog {
public:
    explicit CLTypeSetDlg3(CWnd* parent = nullptr);

    /// `lineType` stays the caller's.
    void SetTargetLineType(CLineType2* lineType);

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnDestroy() override;

private:
    void ReadTarget();
    void WriteTarget();
    void FillCombos();
    void TakeWidth();
    void TakeStyle();
    void EditLengths();

    /// What the combos' items point to: the widths, then the styles.
    std::vector<CLineType2> Items;
    int WidthSel = CB_ERR;
    int StyleSel = CB_ERR;
    CLineType2* Target = nullptr;
    /// The width, style and lengths chosen so far.
    CLineType2 Work;
    CColorBtn ColorBtn;
    CColorBtn RevColorBtn;
    CLTypeCombo StyleCombo;
    CLTypeCombo WidthCombo;
    CString Name;
};
