/*
 * Runs a dialog that takes a number with a unit and passes it to the current view. Controls and
 * members meet in `DoDataExchange`: the getters and OK read the controls through it, `SetDefault`
 * and `SetFocusValue` write them. The chosen unit is also kept in the static `sTanni`, which a new
 * dialog copies before its controls are loaded. Reference values come in by message and go to a
 * label without touching the entered value.
 */
#include "quenda2/ui/dimensions/value_dialog.h"

#include <cmath>
#include <utility>

#include "platform/windows/data_exchange.h"
#include "platform/windows/list_controls.h"
#include "quenda2/core/geometry/constants.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/resources/host_resource_ids.h"

int CSizeInput1::sTanni = kRealMillimetres;

namespace {

constexpr double kLargestValue = 99999;

// 50 mm on paper at a scale of 1/100 is 5000 in real millimetres, 5 in real metres and 0.05 in
// paper metres. `kNoUnit` falls to the default and leaves the length as it is.
double InUnit(double paperLength, double scale, int unit)
{
    switch (unit) {
        case kRealMillimetres: return paperLength * scale;
        case kRealMetres: return paperLength * scale / kMillimetresPerMetre;
        case kPaperMetres: return paperLength / kMillimetresPerMetre;
        default: return paperLength;
    }
}

double ToFiveDecimals(double value)
{
    const double step = std::pow(0.1, 5);
    double whole = 0;
    // 2.345678 splits into 2 and 0.345678; the fraction makes 34567.8 steps, rounds to 34568 and
    // gives 2.34568.
    const double fraction = std::modf(value, &whole);
    return std::trunc(fraction / step + 0.5) * step + whole;
}

}  // namespace

CSizeInput1::CSizeInput1(CWnd* parent, CString caption)
    : CDialog(value_dialog::kTemplate, parent), Caption(std::move(caption))
{}

void CSizeInput1::SetValCaption(const CString& caption)
{
    Caption = caption;
    SetDlgItemText(value_dialog::kValueLabel, Caption + "＝"_sjis);
    SetDlgItemText(value_dialog::kReferenceLabel, "現在の"_sjis + Caption);
    SetWindowText(Caption + "の入力"_sjis);
}

void CSizeInput1::EnableCombo(int on)
{
    ComboEnabled = on;
    if (CWnd* combo = GetDlgItem(value_dialog::kUnit))
        combo->EnableWindow(on);
}

void CSizeInput1::SetFocusValue(double value)
{
    SetActiveWindow();
    // Reads the unit first, as the write below sends all members back and would undo a unit just
    // chosen.
    UpdateData(TRUE);
    Value = value;
    UpdateData(FALSE);
    ValueEdit.SetSel(0, -1);
}

void CSizeInput1::SetDefault(double length, double scale, int unit)
{
    Tanni = unit == kNoUnit ? sTanni : unit;
    Value = ToFiveDecimals(InUnit(length, scale, Tanni));
    UpdateData(FALSE);
}

double CSizeInput1::GetValue()
{
    UpdateData(TRUE);
    return Value;
}

int CSizeInput1::GetTanni()
{
    UpdateData(TRUE);
    return Tanni;
}

BOOL CSizeInput1::OnCommand(UINT id, UINT code)
{
    if (id != value_dialog::kUnit || code != CBN_SELCHANGE)
        return CDialog::OnCommand(id, code);
    OnSelchangeTanniCombo();
    return TRUE;
}

LRESULT CSizeInput1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_DISPPARAM ? OnDispParam(wParam, lParam)
                                   : CDialog::WindowProc(message, wParam, lParam);
}

void CSizeInput1::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, value_dialog::kValue, ValueEdit);
    DDX_Control(dx, value_dialog::kReference, ParamStatic);
    // The unit goes first, so that it is read even when the value is refused.
    DDX_CBIndex(dx, value_dialog::kUnit, Tanni);
    DDX_Text(dx, value_dialog::kValue, Value);
    DDV_MinMaxDouble(dx, Value, 0, kLargestValue);
}

BOOL CSizeInput1::OnInitDialog()
{
    // Set before the base call, which loads the members into the controls.
    Tanni = sTanni;
    CDialog::OnInitDialog();
    SetValCaption(Caption);
    EnableCombo(ComboEnabled);
    return TRUE;
}

void CSizeInput1::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (CWnd* view = _GetCurrentView()) {
        // `SendMessage` returns only once the view has handled the message, so the pointer to
        // `Value` holds for the whole call.
        view->SendMessage(WM_SIZEVALUE, reinterpret_cast<WPARAM>(&Value),
                          ComboEnabled == 1 ? Tanni : kNoUnit);
    }
    if (CloseOnOK)
        CDialog::OnOK();
}

void CSizeInput1::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show) {
        ValueEdit.SetFocus();
        ValueEdit.SetSel(0, -1);
    }
}

void CSizeInput1::OnSelchangeTanniCombo()
{
    sTanni = GetTanni();
}

LRESULT CSizeInput1::OnDispParam(WPARAM wParam, LPARAM lParam)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    if (const auto* length = reinterpret_cast<const double*>(wParam)) {
        // `OnSelchangeTanniCombo` keeps `Tanni` up to date, so the controls need no reading here.
        const int unit = ComboEnabled ? Tanni : kNoUnit;
        ParamStatic.SetWindowText(
            CString::Formatted("%lf", InUnit(*length, static_cast<double>(lParam), unit)));
    }
    return 0;
}
