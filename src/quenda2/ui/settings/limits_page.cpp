#include "quenda2/ui/settings/limits_page.h"

#include "platform/windows/data_exchange.h"
#include "quenda2/resources/host_resource_ids.h"

IMPLEMENT_DYNCREATE(CMyPropertyPage3, CPropertyPage)

using namespace limits_page;

CMyPropertyPage3::CMyPropertyPage3() : CPropertyPage(kTemplate) {}

void CMyPropertyPage3::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, kSlider, slider_);
    // The switches go first, so that the edits follow them even when a number is refused.
    DDX_Check(dx, kFirstUnlimited, FirstUnlimited);
    DDX_Check(dx, kSecondUnlimited, SecondUnlimited);
    DDX_Check(dx, kValueSwitch, ValueSwitch);
    DDX_Check(dx, kCheck, Check);
    DDX_Text(dx, kFirstLimit, FirstLimit);
    DDV_MinMaxInt(dx, FirstLimit, 0, 999);
    DDX_Text(dx, kSecondLimit, SecondLimit);
    DDV_MinMaxInt(dx, SecondLimit, 1, 9999);
    DDX_Text(dx, kValue, Value);
    DDV_MinMaxInt(dx, Value, 1, 30);
}

BOOL CMyPropertyPage3::OnInitDialog()
{
    constexpr int kSliderSteps = 10;
    CPropertyPage::OnInitDialog();
    slider_.SetRange(0, kSliderSteps);
    slider_.SetSelection(0, kSliderSteps);
    slider_.SetTicFreq(1);
    slider_.SetPos(SliderPosition);
    EnableEdits();
    return TRUE;
}

BOOL CMyPropertyPage3::OnApply()
{
    SliderPosition = slider_.GetPos();
    return CPropertyPage::OnApply();
}

BOOL CMyPropertyPage3::OnCommand(UINT id, UINT code)
{
    switch (id) {
        case kFirstUnlimited:
        case kSecondUnlimited:
        case kValueSwitch:
            UpdateData(TRUE);
            EnableEdits();
            return TRUE;
        case kDefaults: RestoreDefaults(); return TRUE;
        default: return CPropertyPage::OnCommand(id, code);
    }
}

void CMyPropertyPage3::EnableEdits()
{
    const auto enable = [this](int id, bool on) {
        if (CWnd* edit = GetDlgItem(id))
            edit->EnableWindow(on);
    };
    enable(kFirstLimit, FirstUnlimited == 0);
    enable(kSecondLimit, SecondUnlimited == 0);
    enable(kValue, ValueSwitch != 0);
}

void CMyPropertyPage3::RestoreDefaults()
{
    SliderPosition = 5;
    FirstLimit = kDefaultFirstLimit;
    SecondLimit = kDefaultSecondLimit;
    FirstUnlimited = 0;
    SecondUnlimited = 0;
    ValueSwitch = 1;
    Value = 10;
    Check = 0;

    slider_.SetPos(SliderPosition);
    EnableEdits();
    UpdateData(FALSE);
}
