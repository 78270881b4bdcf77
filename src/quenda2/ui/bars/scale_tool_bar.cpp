/*
 * Keeps two combos of a tool bar in step with an array of scales and a list of sheets that the
 * host owns. `InitComboInfo` and `UpdateScaleCombo` fill them, and the array pointer kept there
 * serves the later calls for typed or chosen scales. Captions are added in array order, so a combo
 * row is also an array index.
 */
#include "quenda2/ui/bars/scale_tool_bar.h"

#include <memory>

#include "platform/base/items_as.h"
#include "platform/windows/message_box.h"
#include "quenda2/core/view/paper.h"
#include "quenda2/resources/host_resource_ids.h"

int CScaleToolBar::CreateCombo1()
{
    if (!CreateComboOver(scaleCombo_, kScaleCombo, CBS_DROPDOWN, "1/10000000000"))
        return 0;
    InitComboInfo(nullptr);
    return 1;
}

int CScaleToolBar::CreateCombo2()
{
    return CreateComboOver(paperCombo_, kPaperCombo, CBS_DROPDOWNLIST, " 用紙名用紙名用紙名 "_sjis);
}

void CScaleToolBar::InitComboInfo(CCombo1Array* scales)
{
    scales_ = scales;
    scaleCombo_.ResetContent();
    if (!scales)
        return;
    for (const CCombo1Info* scale : ItemsAs<CCombo1Info>(*scales))
        scaleCombo_.AddString(scale->Caption);
}

void CScaleToolBar::UpdateScaleCombo(CCombo1Array* scales, const CUserFieldArray* sheets)
{
    paperCombo_.ResetContent();
    if (sheets) {
        for (const CPaperSpec* sheet : ItemsAs<CPaperSpec>(*sheets))
            paperCombo_.AddString(sheet->Name);
        paperCombo_.SetCurSel(sheets->GetActiveId());
    }
    InitComboInfo(scales);
    SelectCurrentScale();
}

void CScaleToolBar::SelectCurrentScale()
{
    if (scales_)
        scaleCombo_.SetCurSel(scales_->GetCurrent());
}

void CScaleToolBar::OnKeyEnter()
{
    if (!scales_)
        return;
    const CString text = scaleCombo_.GetWindowText();
    auto typed = std::make_unique<CCombo1Info>(text, 0, 0);
    if (!typed->TranseCaption2()) {
        AfxMessageBox("「"_sjis + text + "」 この縮尺は指定できません。"_sjis,
                      MB_OK | MB_ICONQUESTION);
        // A refused text gives way to the caption of the current scale.
        SelectCurrentScale();
    } else if (const int known = scales_->FindScale(typed.get()); known >= 0) {
        scaleCombo_.SetCurSel(known);
    } else {
        // The array gets the pointer before `typed` lets go of it, so the entry is still freed if
        // `Add` throws. The new row and the new index agree because both lists grow at the end.
        scales_->SetCurrent(scales_->Add(typed.get()));
        scaleCombo_.AddString(typed.release()->Caption);
        SelectCurrentScale();
    }
}

CString CScaleToolBar::GetComboStr() const
{
    return scaleCombo_.GetText(scaleCombo_.GetCurSel());
}

int CScaleToolBar::OnChangeCurrentScale()
{
    const int item = scaleCombo_.GetCurSel();
    if (scales_ && item != CB_ERR)
        scales_->SetCurrent(item);
    return item;
}
