#pragma once

#include "platform/windows/list_controls.h"
#include "quenda2/ui/bars/scale_array.h"
#include "quenda2/ui/bars/tool_bar.h"

class CUserFieldArray;

/// The tool bar with the drawing's scale, which the user may also type, and its sheets.
class QUENDA2_API CScaleToolBar : public CMyToolBar {
public:
    // After `MyCreate`: the scale combo and the paper combo, both empty. Each returns 0 on failure.
    int CreateCombo1();
    int CreateCombo2();

    /// Lists `scales`, none of them selected. The array stays the host's, and must live until
    /// another one, or null, is handed over.
    void InitComboInfo(CCombo1Array* scales);
    /// The same, and lists the sheets; the current scale and the active sheet are selected.
    void UpdateScaleCombo(CCombo1Array* scales, const CUserFieldArray* sheets);
    /// For the host to call when the scale combo notifies `kComboTextEntered`. A new scale joins
    /// the array as its current one. A known one is only selected: `OnChangeCurrentScale` follows.
    void OnKeyEnter();

    /// The caption of the selected scale; empty without one.
    CString GetComboStr() const;
    /// Makes the selected scale the array's current one and returns its index. Without a selection
    /// the current one stays and the result is -1.
    int OnChangeCurrentScale();
    /// The index of the selected sheet, or -1.
    int OnChangeActivePaper() const { return paperCombo_.GetCurSel(); }

private:
    void SelectCurrentScale();

    CComboBox scaleCombo_;
    CComboBox paperCombo_;
    CCombo1Array* scales_ = nullptr;
};
