/*
 * Moves values between a dialog's controls and its fields, in the direction that
 * `m_bSaveAndValidate` gives, and checks what was typed. `PrepareCtrl` remembers the control it
 * looked up last, and the range checks and `Fail` refer to that one, so no other exchange may come
 * between a value and its check. A refusal is thrown out of the whole pass: fields read before it
 * are already changed, later ones are not.
 */
#include "platform/windows/data_exchange.h"

#include <QRadioButton>
#include <cmath>

#include "platform/graphics/private/qt_bridge.h"
#include "platform/windows/controls.h"
#include "platform/windows/list_controls.h"
#include "platform/windows/message_box.h"
#include "platform/windows/private/native_window.h"

namespace {

CString NumberText(double value)
{
    // A double reliably holds fifteen significant digits, so 0.1 appears as `0.1`, without a tail
    // of rounding error.
    return CString::Formatted("%.15g", value);
}

/// An input method may have left the digits full-width.
QString TypedNumber(const CString& text)
{
    return ToQString(text).normalized(QString::NormalizationForm_KC);
}

// Null for a missing control and also for one of another class, so callers test just one pointer.
template <class Control>
Control* Prepare(CDataExchange* dx, int id)
{
    return dynamic_cast<Control*>(dx->PrepareCtrl(id));
}

void CheckRange(const CDataExchange* dx, double value, double lowest, double highest,
                const CString& noun)
{
    // Put as a negated "inside the range", so that a NaN, for which every comparison is false, is
    // refused too.
    if (dx->IsChecking() && !(lowest <= value && value <= highest)) {
        dx->Fail(CString::Formatted("%s から %s までの%sを入力してください。"_sjis,
                                    NumberText(lowest), NumberText(highest), noun));
    }
}

}  // namespace

CWnd* CDataExchange::PrepareCtrl(int id)
{
    return lastControl_ = m_pDlgWnd->GetDlgItem(id);
}

bool CDataExchange::IsChecking() const
{
    return m_bSaveAndValidate && lastControl_ && lastControl_->IsWindowEnabled();
}

void CDataExchange::Fail(const CString& message) const
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // The focus moves once the message box is closed. Selecting an edit's text lets the user type
    // straight over the refused value.
    if (lastControl_)
        lastControl_->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(lastControl_))
        edit->SetSel(0, -1);
    throw Refusal();
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control)
{
    // `DoDataExchange` runs again for every pass, and an object that is already bound must be left
    // alone.
    if (!control.IsCreated())
        control.SubclassDlgItem(static_cast<UINT>(id), dx->m_pDlgWnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value)
{
    CWnd* control = dx->PrepareCtrl(id);
    if (control && dx->m_bSaveAndValidate)
        value = control->GetWindowText();
    else if (control)
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* dx, int id, int& value)
{
    // Starts as the old value, so if the control is missing, the text parses back to the same
    // number.
    CString text = NumberText(value);
    DDX_Text(dx, id, text);
    if (!dx->m_bSaveAndValidate)
        return;
    bool isNumber = false;
    const int number = TypedNumber(text).toInt(&isNumber);
    // Neither `12a` nor a number too large for `int` parses. In a disabled control such a text is
    // passed over silently.
    if (isNumber)
        value = number;
    else if (dx->IsChecking())
        dx->Fail("整数を入力してください。"_sjis);
}

void DDX_Text(CDataExchange* dx, int id, double& value)
{
    // A third is shown as `0.333333333333333`, and parsing that would give a slightly different
    // number. A showing pass never changes `text`, so it ends at the comparison as well.
    const CString shown = NumberText(value);
    CString text = shown;
    DDX_Text(dx, id, text);
    // A value that the user has left alone keeps the digits that were not shown.
    if (text == shown)
        return;
    bool isNumber = false;
    const double number = TypedNumber(text).toDouble(&isNumber);
    if (isNumber && std::isfinite(number))
        value = number;
    else if (dx->IsChecking())
        dx->Fail("数値を入力してください。"_sjis);
}

void DDX_Check(CDataExchange* dx, int id, int& value)
{
    auto* button = Prepare<CButton>(dx, id);
    if (button && dx->m_bSaveAndValidate)
        value = button->GetCheck();
    else if (button)
        button->SetCheck(value);
}

void DDX_Radio(CDataExchange* dx, int firstId, int& value)
{
    CWnd* control = dx->PrepareCtrl(firstId);
    // Stands if no button is checked. In a showing pass, a value of -1 matches no place and so
    // unchecks the whole group.
    if (control && dx->m_bSaveAndValidate)
        value = -1;
    for (int place = 0; control;) {
        // Asks the widget, because push buttons and check boxes are `CButton` objects too. Other
        // controls within the group are stepped over without being counted.
        if (auto* radio =
                WidgetOf<QRadioButton>(control) ? dynamic_cast<CButton*>(control) : nullptr) {
            if (!dx->m_bSaveAndValidate)
                radio->SetCheck(place == value);
            else if (radio->GetCheck())
                value = place;
            ++place;
        }
        // The style is tested only after stepping on, so the `WS_GROUP` of the first control does
        // not end its own group.
        control = control->GetWindow(GW_HWNDNEXT);
        if (control && (control->GetStyle() & WS_GROUP) != 0)
            return;
    }
}

void DDX_CBIndex(CDataExchange* dx, int id, int& index)
{
    auto* combo = Prepare<CComboBox>(dx, id);
    if (combo && dx->m_bSaveAndValidate)
        index = combo->GetCurSel();
    else if (combo)
        combo->SetCurSel(index);
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int lowest, int highest)
{
    CheckRange(dx, value, lowest, highest, "整数"_sjis);
}

void DDV_MinMaxDouble(CDataExchange* dx, double value, double lowest, double highest)
{
    CheckRange(dx, value, lowest, highest, "数値"_sjis);
}
