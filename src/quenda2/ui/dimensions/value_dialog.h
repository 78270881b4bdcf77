#pragma once

#include "platform/windows/controls.h"
#include "platform/windows/dialog.h"
#include "quenda2/export.h"

/// The units of the value dialog, in the order of its combo.
enum ValueUnit : int {
    kNoUnit = -1,
    kRealMillimetres,
    kRealMetres,
    kPaperMillimetres,
    kPaperMetres,
};

/// Asks for one value from 0 to 99999 and its unit, modal or modeless. OK sends both to the current
/// view with `WM_SIZEVALUE`. The host shows a reference value in it by sending it `WM_DISPPARAM`.
class QUENDA2_API CSizeInput1 : public CDialog {
public:
    /// The unit last chosen in any of these dialogs, with which the next one starts.
    static int sTanni;

    CEdit ValueEdit;
    CStatic ParamStatic;
    double Value = 0;
    int Tanni = kRealMillimetres;  ///< A `ValueUnit`.
    CString Caption;               ///< The name of what is asked for.
    int ComboEnabled = 1;
    int CloseOnOK = 1;

    explicit CSizeInput1(CWnd* parent = nullptr, CString caption = "値"_sjis);

    void SetValCaption(const CString& caption);
    /// Without the choice of unit, OK sends `kNoUnit` and reference values are shown as they come.
    void EnableCombo(int on);
    /// With 0 the dialog stays open, and each OK sends the value again.
    void ReaveClose(int on) { CloseOnOK = on; }
    /// Activates the dialog and shows `value`, selected so that typing replaces it.
    void SetFocusValue(double value);
    /// Shows a length in paper millimetres in `unit`, or with -1 in the unit last chosen, to five
    /// decimals. `scale` is the denominator of the drawing's scale.
    void SetDefault(double length, double scale, int unit);

    // Each first reads the controls.
    double GetValue();
    int GetTanni();

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnShowWindow(BOOL show, UINT status) override;
    void OnSelchangeTanniCombo();
    LRESULT OnDispParam(WPARAM wParam, LPARAM lParam);
};
