#include "quenda2/ui/bars/point_tool_bar.h"

#include "platform/windows/message_box.h"
#include "quenda2/resources/host_resource_ids.h"

namespace {

constexpr std::size_t kMostEntries = 30;
/// Also what the combo falls back on when a typed text is not taken.
constexpr int kEndPointItem = 1;

bool UserAgreesToReset()
{
    return AfxMessageBox("設定可能な個数を越えました。\n"
                         "線上切り替えｺﾝﾎﾞﾎﾞｯｸｽを初期状態にします。"_sjis,
                         MB_OKCANCEL | MB_ICONINFORMATION) == IDOK;
}

}  // namespace

int CPointToolBar::CreateCombo1()
{
    if (!CreateComboOver(combo_, kPointModeCombo, CBS_DROPDOWN, "WWWWWWWWWW"))
        return 0;
    InitComboInfo();
    combo_.SetCurSel(0);
    return 1;
}

void CPointToolBar::InitComboInfo()
{
    entries_.clear();
    combo_.ResetContent();
    Append("端点＋交点"_sjis, kPickEndPointOrIntersection, 0);
    Append("端点"_sjis, kPickEndPoint, 0);
    Append("交点"_sjis, kPickIntersection, 0);
    Append("線上 ﾌﾘｰ"_sjis, kPickFree, 0);
    Append("垂直"_sjis, kPickPerpendicular, 0);
    Append("/2", kPickDivision, 2);
    Append("/4", kPickDivision, 4);
}

int CPointToolBar::Append(const CString& caption, int kind, double value)
{
    entries_.push_back(std::make_unique<CCombo1Info>(caption, kind, value));
    return combo_.AddString(caption);
}

void CPointToolBar::OnKeyEnter()
{
    const CString text = combo_.GetWindowText();
    if (entries_.size() >= kMostEntries) {
        if (!UserAgreesToReset()) {
            combo_.SetCurSel(kEndPointItem);
            return;
        }
        InitComboInfo();
    }
    combo_.SetCurSel(FindOrAppend(text));
}

int CPointToolBar::FindOrAppend(const CString& text)
{
    // Item 0 comes last, or it would hide the end-point entry, whose caption begins its own.
    if (const int found = combo_.FindString(0, text); found != CB_ERR)
        return found;
    if (CCombo1Info typed(text, kPickDivision, 0); typed.TranseCaption())
        return Append(typed.Caption, typed.Kind, typed.Value);
    AfxMessageBox("「"_sjis + text + "」 認識できない形式です"_sjis, MB_OK | MB_ICONQUESTION);
    return kEndPointItem;
}

CString CPointToolBar::GetComboStr() const
{
    return combo_.GetText(combo_.GetCurSel());
}

int CPointToolBar::OnChangeOnlineMode() const
{
    constexpr int kEndPointMode = 2;
    constexpr int kOnLineMode = 3;
    return combo_.GetCurSel() == kEndPointItem ? kEndPointMode : kOnLineMode;
}

CCombo1Info* CPointToolBar::GetComboInfo() const
{
    const int item = combo_.GetCurSel();
    if (item < 0 || item >= std::ssize(entries_))
        return nullptr;
    return entries_[static_cast<std::size_t>(item)].get();
}
