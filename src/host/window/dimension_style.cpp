/*
 * Edits the overshoot, line type and end marks of dimensions through one dialog. A style is filled
 * from the first selected dimension, or from the class-wide defaults, and the dialog writes the
 * choices of its pickers straight into it. The overshoot takes another way: the dialog sends it to
 * the view, from which it is read once the dialog is confirmed. The finished style then goes to
 * the selected dimensions as one change, or becomes the default.
 */
#include "host/window/dimension_style.h"

#include <cstdlib>

#include "host/window/edited_drawing.h"
#include "host/window/editing_view.h"
#include "host/window/resources.h"
#include "platform/windows/data_exchange.h"
#include "quenda2/annotations/dimensions/dimension.h"
#include "quenda2/annotations/end_mark.h"
#include "quenda2/core/host_link/view_messages.h"
#include "quenda2/ui/dimensions/dimension_type_combo.h"
#include "quenda2/ui/dimensions/value_dialog.h"
#include "quenda2/ui/pickers/arrow_combo.h"

namespace host {
namespace {

struct DimensionStyle {
    /// In paper millimetres.
    double overshoot = CSizeObj::defSubExt;
    // A picker that shows none of its items gives -1.
    int line = CSizeObj::defDirectType;
    // Without its sign, as in `Of`, because the picker takes an index, and -1 stands for no
    // choice.
    int endMark = std::abs(CSizeObj::defMarkEType);

    // Only the mark at the end is read. Where the two marks differ, the dialog shows that one, and
    // a choice confirmed there goes to both.
    static DimensionStyle Of(const CSizeObj& dimension)
    {
        return {dimension.SubExt, dimension.DirectType,
                dimension.MarkE ? std::abs(dimension.MarkE->MarkType) : kEndNone};
    }

    // The overshoot is written in any case, but a picker left without a choice changes nothing, so
    // each dimension then keeps its own line type or marks.
    void ApplyTo(CSizeObj& dimension) const
    {
        dimension.SubExt = overshoot;
        if (line != CB_ERR)
            dimension.DirectType = line;
        for (CMarkPoint* mark : {dimension.MarkS, dimension.MarkE}) {
            if (mark && endMark != CB_ERR)
                mark->ChangeMarkType(endMark);
        }
        dimension.MarkRefresh();
    }

    void MakeDefault() const
    {
        CSizeObj::defSubExt = overshoot;
        CSizeObj::defDirectType = line;
        CSizeObj::defMarkSType = CSizeObj::defMarkEType = endMark;
    }
};

/// The value dialog with the two pickers. The value itself goes to the view.
class StyleDialog : public CSizeInput1 {
public:
    StyleDialog(DimensionStyle& style, int scale)
        : CSizeInput1(nullptr, "補助線の突出"_sjis), style_(style), scale_(scale)
    {}

    BOOL OnCommand(UINT id, UINT code) override
    {
        const BOOL handled = CSizeInput1::OnCommand(id, code);
        if (id == value_dialog::kUnit && code == CBN_SELCHANGE)
            ShowReference();
        return handled;
    }

private:
    BOOL OnInitDialog() override
    {
        // The pickers get their items before the base class initialises the dialog, since the data
        // exchange selects by index, and an empty list has nothing to select.
        linePicker_.SubclassDlgItem(kDimensionLinePicker, this);
        markPicker_.SubclassDlgItem(kEndMarkPicker, this);
        linePicker_.SetComboItems();
        markPicker_.SetComboItems();
        CSizeInput1::OnInitDialog();
        SetDefault(style_.overshoot, scale_, kNoUnit);
        ShowReference();
        return TRUE;
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        // Runs in both directions: the style sets the pickers when the dialog opens, and the
        // pickers set the style when it is confirmed.
        DDX_CBIndex(dx, kDimensionLinePicker, style_.line);
        DDX_CBIndex(dx, kEndMarkPicker, style_.endMark);
        CSizeInput1::DoDataExchange(dx);
    }

    void ShowReference()
    {
        // `SendMessage` returns only after the message was handled, so the address stays good for
        // as long as it is in use.
        SendMessage(WM_DISPPARAM, reinterpret_cast<WPARAM>(&style_.overshoot), scale_);
    }

    DimensionStyle& style_;
    int scale_;
    CSizeTypeComboBox linePicker_;
    CArrowComboBox markPicker_;
};

const CSizeObj* FirstDimensionOf(const CMyObList& objects)
{
    for (const CStroke* object : objects) {
        if (const auto* dimension = dynamic_cast<const CSizeObj*>(object))
            return dimension;
    }
    return nullptr;
}

}  // namespace

void EditDimensionStyle(EditingView& view)
{
    EditedDrawing& drawing = view.Drawing();
    const CSizeObj* selected = FirstDimensionOf(drawing.Selection());
    DimensionStyle style = selected ? DimensionStyle::Of(*selected) : DimensionStyle();
    if (StyleDialog(style, drawing.Scale).DoModal() != IDOK)
        return;
    // The view has already converted this to paper millimetres: 100 real millimetres at a scale of
    // 50 arrive as 2.
    style.overshoot = view.EnteredLength();
    if (!selected) {
        style.MakeDefault();
        return;
    }
    // Objects of other kinds in the selection are replaced by unchanged copies.
    drawing.ChangeSelection([&](CStroke& object) {
        if (auto* dimension = dynamic_cast<CSizeObj*>(&object))
            style.ApplyTo(*dimension);
    });
}

}  // namespace host
