#pragma once

#include "platform/base/dynamic_creation.h"
#include "platform/windows/controls.h"
#include "platform/windows/property_sheet.h"

/// The settings page with two limits that can be switched off, a slider and an optional value.
class CMyPropertyPage3 : public CPropertyPage {
public:
    DECLARE_DYNCREATE(CMyPropertyPage3)

    static constexpr int kDefaultFirstLimit = 10;
    static constexpr int kDefaultSecondLimit = 50;

    int FirstLimit = kDefaultFirstLimit;
    int SecondLimit = kDefaultSecondLimit;
    int FirstUnlimited = 0;
    int SecondUnlimited = 0;
    int ValueSwitch = 0;
    int Value = 0;
    int Check = 0;
    int SliderPosition = 0;

    CMyPropertyPage3();

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnApply() override;

private:
    void EnableEdits();
    void RestoreDefaults();

    CSliderCtrl slider_;
};
