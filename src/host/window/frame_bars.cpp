/*
 * Fills the tool bars and the status bar from the shown drawing, and carries what the user picks
 * in the combos back into it. Create builds the bars and lists the usual scales, Show switches to
 * another drawing and refills everything, and ShowSelectionOf refills only what depends on the
 * selection. OnComboCommand leads the other way, from a combo to the shown drawing. One list of
 * scales serves all drawings, and a drawing with an unlisted scale extends it.
 */
#include "host/window/frame_bars.h"

#include <algorithm>
#include <cmath>

#include "host/window/edited_drawing.h"
#include "host/window/resources.h"
#include "platform/base/items_as.h"

namespace host {
namespace {

constexpr int kUsualScales[] = {1, 10, 20, 50, 100, 200, 500, 1000, 2500, 5000};

bool CreateBar(CMyToolBar& bar, CWnd* frame, UINT resource, const CString& title)
{
    return bar.MyCreate(frame, resource, title, resource, WS_CHILD | WS_VISIBLE | CBRS_TOP) != 0;
}

/// The value that all the selected objects have, or `forNew` when there are none.
std::optional<int> SharedProperty(const CMyObList& selection, UINT property, int forNew)
{
    // The first object gives the value that the others must match: layers 2, 2 give 2, while 2, 2,
    // 5 give nothing.
    const CStroke* first = selection.GetFirstStroke();
    const int value = first ? first->GetProperty(property) : forNew;
    for (const CStroke* object : selection) {
        if (object->GetProperty(property) != value)
            return std::nullopt;
    }
    return value;
}

}  // namespace

// The list holds plain pointers that IndexOfScale released into it, so its entries are deleted
// here.
FrameBars::~FrameBars()
{
    for (const CCombo1Info* scale : ItemsAs<CCombo1Info>(scales_))
        std::default_delete<const CCombo1Info>()(scale);
}

bool FrameBars::Create(CWnd* frame)
{
    const bool isCreated =
        CreateBar(pointBar_, frame, kPointToolBar, "点の指定"_sjis) && pointBar_.CreateCombo1() &&
        CreateBar(lineTypeBar_, frame, kLineTypeToolBar, "線種とレイヤ"_sjis) &&
        lineTypeBar_.CreateCombo() &&
        CreateBar(scaleBar_, frame, kScaleToolBar, "縮尺と用紙"_sjis) && scaleBar_.CreateCombo1() &&
        scaleBar_.CreateCombo2() && status_.Create(frame);
    status_.AddPanes({140, 110, 260});
    // The list is filled before `Show(nullptr)`, so the scale combo offers the usual scales even
    // before a drawing is open.
    for (const int denominator : kUsualScales)
        IndexOfScale(denominator);
    Show(nullptr);
    return isCreated;
}

// `shown_` is set first because both fill functions read it. The position on display came from the
// previous drawing, so its pane is emptied.
void FrameBars::Show(EditedDrawing* drawing)
{
    shown_ = drawing;
    FillLineTypeBar();
    FillScaleBar();
    status_.SetPaneText(kPositionPane, "");
}

void FrameBars::ShowSelectionOf(const EditedDrawing& drawing)
{
    if (&drawing == shown_)
        FillLineTypeBar();
}

void FrameBars::FillLineTypeBar()
{
    const int count = shown_ ? shown_->Selection().GetCount() : 0;
    status_.SetPaneText(kSelectionPane,
                        count > 0 ? CString::Formatted("%d 個を選択"_sjis, count) : CString());
    if (!shown_) {
        lineTypeBar_.UpdateLTypeCombo(CB_ERR, nullptr);
        lineTypeBar_.UpdateLayerCombo(CB_ERR, nullptr);
        return;
    }
    const CMyObList& selection = shown_->Selection();
    const auto lineType = SharedProperty(selection, kPropLineType, shown_->NewLineType);
    const auto layer = SharedProperty(selection, kPropLayer, shown_->Layers.GetActive());
    // The combo places are one higher than the line type numbers: type 3 is at place 4, and
    // OnComboCommand subtracts the 1 again. Objects with different line types pass CB_ERR.
    lineTypeBar_.UpdateLTypeCombo(lineType ? SaturatingAdd(*lineType, 1) : CB_ERR,
                                  &shown_->LineTypes);
    lineTypeBar_.UpdateLayerCombo(layer.value_or(CB_ERR), &shown_->Layers);
}

void FrameBars::FillScaleBar()
{
    CUserFieldArray sheets;
    if (shown_)
        sheets.Add(std::make_unique<CPaperSpec>(shown_->Sheet).release());
    // IndexOfScale may add the drawing's scale to the list, so this comes before the combo is
    // filled from it.
    scales_.SetCurrent(shown_ ? IndexOfScale(shown_->Scale) : CB_ERR);
    scaleBar_.UpdateScaleCombo(&scales_, &sheets);
}

int FrameBars::IndexOfScale(int denominator)
{
    // This entry is first only a probe for the search. If the scale is known, the probe is deleted
    // on return and the old place is given; otherwise `release` hands it to the list, which keeps
    // it until the destructor.
    auto scale = std::make_unique<CCombo1Info>(CString::Formatted("1:%d", denominator),
                                               CCombo1Info::kScaleKind, denominator);
    const int known = scales_.FindScale(scale.get());
    return known >= 0 ? known : scales_.Add(scale.release());
}

// An x of -0.0002 rounds to -0.0, which would be printed as -0.000; with 0 added it shows as
// 0.000.
void FrameBars::ShowPosition(const CDPoint& position)
{
    // Adding 0 turns a negative zero into a plain one.
    const auto rounded = [](double metres) { return std::round(metres * 1000) / 1000 + 0.0; };
    status_.SetPaneText(
        kPositionPane,
        CString::Formatted("X %.3f m   Y %.3f m", rounded(position.x), rounded(position.y)));
}

void FrameBars::OnComboCommand(UINT command)
{
    // The bars take typed text first, and do so even without a drawing. TakeScale depends on this
    // order, as it asks the scale bar for its current scale afterwards.
    if (command == kPointModeTypedCommand)
        pointBar_.OnKeyEnter();
    if (command == kScaleTypedCommand)
        scaleBar_.OnKeyEnter();
    if (!shown_)
        return;
    if (command == kScaleTypedCommand || command == kScaleChosenCommand)
        TakeScale();
    if (const int item = lineTypeBar_.GetLTypeSelection();
        command == kLineTypeChosenCommand && item != CB_ERR)
        shown_->ApplyLineType(item - 1);
    if (command == kLayerChosenCommand)
        shown_->ApplyLayer(lineTypeBar_.GetLayerSelection());
}

// Needs a shown drawing, which OnComboCommand has checked. The scale is cut to a whole number of
// at least 1: 250.7 becomes 250, and 0.5 becomes 1.
void FrameBars::TakeScale()
{
    if (scaleBar_.OnChangeCurrentScale() != CB_ERR)
        shown_->ChangeScale(std::max(TruncateToInt(scales_.GetCurrentScale()), 1));
}

}  // namespace host
