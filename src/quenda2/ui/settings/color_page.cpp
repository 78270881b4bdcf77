#include "quenda2/ui/settings/color_page.h"

#include "platform/windows/controls.h"
#include "platform/windows/data_exchange.h"
#include "platform/windows/window_dc.h"
#include "quenda2/resources/host_resource_ids.h"
#include "quenda2/ui/settings/color_preview.h"

IMPLEMENT_DYNCREATE(CMyPropertyPage1, CPropertyPage)

using namespace color_page;

CMyPropertyPage1::CMyPropertyPage1() : CPropertyPage(kTemplate) {}

std::array<CMyPropertyPage1::ColorChoice, 4> CMyPropertyPage1::Choices()
{
    return {{{kBackColor, backCombo_, Config.BackColor},
             {kGridColor, gridCombo_, Config.GridColor},
             {kRubberBandColor, rubberBandCombo_, Config.RubberBandColor},
             {kSnapColor, snapCombo_, Config.SnapColor}}};
}

void CMyPropertyPage1::DoDataExchange(CDataExchange* dx)
{
    DDX_Check(dx, kFlag1, Config.Flag1);
    DDX_Check(dx, kFlag2, Config.Flag2);
}

BOOL CMyPropertyPage1::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    for (const ColorChoice& choice : Choices()) {
        choice.combo.SubclassDlgItem(choice.id, this);
        choice.combo.SetColorItems(static_cast<int>(choice.colour));
    }
    return TRUE;
}

BOOL CMyPropertyPage1::OnCommand(UINT id, UINT code)
{
    if (code == BN_CLICKED && (id == kFlag1 || id == kFlag2)) {
        UpdateData(TRUE);
        DrawPreview();
        return TRUE;
    }
    for (const ColorChoice& choice : Choices()) {
        const int item = choice.combo.GetCurSel();
        if (id == choice.id && code == CBN_SELENDOK && item != CB_ERR) {
            choice.colour = static_cast<COLORREF>(choice.combo.GetItemData(item));
            DrawPreview();
            return TRUE;
        }
    }
    return CPropertyPage::OnCommand(id, code);
}

void CMyPropertyPage1::OnPaint()
{
    CPropertyPage::OnPaint();
    DrawPreview();
}

void CMyPropertyPage1::DrawPreview()
{
    if (CWnd* frame = GetDlgItem(kPreview)) {
        CRect area;
        frame->GetClientRect(&area);
        CClientDC dc(frame);
        DrawColorPreview(&dc, area, Config, ShowRulers != 0);
    }
}
