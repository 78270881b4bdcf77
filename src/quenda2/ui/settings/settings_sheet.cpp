#include "quenda2/ui/settings/settings_sheet.h"

#include "quenda2/resources/host_resource_ids.h"
#include "quenda2/ui/settings/color_page.h"
#include "quenda2/ui/settings/grid_page.h"
#include "quenda2/ui/settings/limits_page.h"

IMPLEMENT_DYNAMIC(CMyPropertySheet, CPropertySheet)

int CMyPropertySheet::Page = 0;

struct CMyPropertySheet::Pages {
    CMyPropertyPage1 colours;
    CMyPropertyPage2 grid;
    CMyPropertyPage3 limits;
};

CMyPropertySheet::CMyPropertySheet(CWnd* parent)
    : CPropertySheet(kSettingsCaptionString, parent), pages_(std::make_unique<Pages>())
{
    AddPage(&pages_->colours);
    AddPage(&pages_->grid);
    AddPage(&pages_->limits);
}

CMyPropertySheet::~CMyPropertySheet() = default;

void CMyPropertySheet::SetConfig(const CONFIGPARAMS* config)
{
    if (config)
        pages_->colours.Config = *config;
}

void CMyPropertySheet::GetConfig(CONFIGPARAMS* config) const
{
    if (config)
        *config = pages_->colours.Config;
}

void CMyPropertySheet::SetGridSettings(double firstDistance, double secondDistance, int firstRadio,
                                       int secondRadio, int check)
{
    CMyPropertyPage2& page = pages_->grid;
    page.FirstDistance = firstDistance;
    page.SecondDistance = secondDistance;
    page.FirstRadio = firstRadio;
    page.SecondRadio = secondRadio;
    page.Check = check;
}

void CMyPropertySheet::GetGridSettings(double& firstDistance, double& secondDistance,
                                       int& firstRadio, int& secondRadio, int& check) const
{
    const CMyPropertyPage2& page = pages_->grid;
    firstDistance = page.FirstDistance;
    secondDistance = page.SecondDistance;
    firstRadio = page.FirstRadio;
    secondRadio = page.SecondRadio;
    check = page.Check;
}

void CMyPropertySheet::SetPage3Settings(int firstLimit, int secondLimit, int sliderPosition,
                                        int valueSwitch, int value, int check)
{
    CMyPropertyPage3& page = pages_->limits;
    page.FirstUnlimited = firstLimit == kUnlimited;
    page.FirstLimit = page.FirstUnlimited ? CMyPropertyPage3::kDefaultFirstLimit : firstLimit;
    page.SecondUnlimited = secondLimit == kUnlimited;
    page.SecondLimit = page.SecondUnlimited ? CMyPropertyPage3::kDefaultSecondLimit : secondLimit;
    page.SliderPosition = sliderPosition;
    page.ValueSwitch = valueSwitch;
    page.Value = value;
    page.Check = check;
}

void CMyPropertySheet::GetPage3Settings(int& firstLimit, int& secondLimit, int& sliderPosition,
                                        int& valueSwitch, int& value, int& check) const
{
    const CMyPropertyPage3& page = pages_->limits;
    firstLimit = page.FirstUnlimited ? kUnlimited : page.FirstLimit;
    secondLimit = page.SecondUnlimited ? kUnlimited : page.SecondLimit;
    sliderPosition = page.SliderPosition;
    valueSwitch = page.ValueSwitch;
    value = page.Value;
    check = page.Check;
}

void CMyPropertySheet::OnDestroy()
{
    Page = GetActiveIndex();
    CPropertySheet::OnDestroy();
}

void CMyPropertySheet::OnShowWindow(BOOL show, UINT status)
{
    CPropertySheet::OnShowWindow(show, status);
    if (show == TRUE)
        SetActivePage(Page);
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->ShowWindow(SW_HIDE);
}
