#include "quenda2/ui/pickers/line_type_list_box.h"

#include "platform/windows/application.h"
#include "platform/windows/message_box.h"
#include "quenda2/core/tables/line_type.h"
#include "quenda2/ui/pickers/item_drawing.h"

namespace {

constexpr CSize kNameOffset(2, 3);
constexpr COLORREF kInUseColour = RGB(255, 0, 0);

}  // namespace

void CLTypeListBox::DrawItem(DRAWITEMSTRUCT* item)
{
    if (!picker::HasChild(AfxGetMainWnd()) || !picker::BeginItem(*item))
        return;
    if (const auto* lineType = picker::ObjectOf<CLineType2>(*item)) {
        picker::DrawLineSample(*item, *lineType);
        picker::DrawCaption(*item, kNameOffset, lineType->Name,
                            lineType->NoDelete ? kInUseColour : kBlack);
    }
}

void CLTypeListBox::MeasureItem(MEASUREITEMSTRUCT* item)
{
    if (item)
        item->itemHeight = picker::kItemHeight;
    else
        AfxMessageBox("NULLだよ"_sjis);
}
