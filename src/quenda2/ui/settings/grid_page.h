#pragma once

#include "platform/base/dynamic_creation.h"
#include "platform/windows/property_sheet.h"

/// The settings page of the grid.
class CMyPropertyPage2 : public CPropertyPage {
public:
    DECLARE_DYNCREATE(CMyPropertyPage2)

    double FirstDistance = 100;
    double SecondDistance = 10;
    int FirstRadio = 0;
    int SecondRadio = -1;
    int Check = 0;

    CMyPropertyPage2();

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
