#include "quenda2/ui/settings/grid_page.h"

#include "platform/windows/data_exchange.h"
#include "quenda2/resources/host_resource_ids.h"

IMPLEMENT_DYNCREATE(CMyPropertyPage2, CPropertyPage)

using namespace grid_page;

CMyPropertyPage2::CMyPropertyPage2() : CPropertyPage(kTemplate) {}

void CMyPropertyPage2::DoDataExchange(CDataExchange* dx)
{
    constexpr double kLargestDistance = 1000;
    DDX_Text(dx, kFirstDistance, FirstDistance);
    DDV_MinMaxDouble(dx, FirstDistance, 0, kLargestDistance);
    DDX_Text(dx, kSecondDistance, SecondDistance);
    DDV_MinMaxDouble(dx, SecondDistance, 0, kLargestDistance);
    DDX_Radio(dx, kFirstRadioGroup, FirstRadio);
    DDX_Radio(dx, kSecondRadioGroup, SecondRadio);
    DDX_Check(dx, kCheck, Check);
}
