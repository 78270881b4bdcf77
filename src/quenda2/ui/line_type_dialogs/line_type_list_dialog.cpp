/*
 * Edits a table of line types on a copy and renumbers drawing objects to match the result.
 * `SetLTypeArray` copies the table, numbers the entries and adds a null entry as the end row; list
 * rows and table indices agree from then on. Adding, deleting and changing work on that copy, and
 * `GetLTypeArray` hands out fresh copies without the end row. `RenumLinetypeId` uses the numbers,
 * which still tell the old indices, to move objects to the new ones.
 */
#include "quenda2/ui/line_type_dialogs/line_type_list_dialog.h"

#include <algorithm>

#include "platform/windows/data_exchange.h"
#include "quenda2/core/object_list.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/resources/resource_ids.h"
#include "quenda2/ui/line_type_dialogs/line_type_dialog.h"

namespace {

/// The `Id` of a line type that had no index before.
constexpr int kNewLineTypeId = -1;

void AppendCopies(CLTypeArray& to, const CLTypeArray* from, int count)
{
    for (int index = 0; index < count; ++index)
        to.Adopt(std::make_unique<CLineType2>(from->At(index)));
}

void RenumberLinesOf(CText& text, const CLtypeListDlg& dialog)
{
    for (int& lineType : text.MultitextLTypes) {
        if (lineType >= 0)
            lineType = dialog.GetNewLTypeIndex(lineType);
    }
}

/// Returns whether the user confirmed.
bool Edit(CLineType2& lineType, CWnd* owner)
{
    CLTypeSetDlg3 dialog(owner);
    dialog.SetTargetLineType(&lineType);
    return dialog.DoModal() == IDOK;
}

}  // namespace

CLtypeListDlg::CLtypeListDlg(CWnd* parent) : CDialog(kLineTypeListDialog, parent) {}

CLtypeListDlg::~CLtypeListDlg()
{
    if (Work)
        Work->InitLType();
}

void CLtypeListDlg::SetLTypeArray(const CLTypeArray* table)
{
    if (Work)
        Work->InitLType();
    else
        Work = std::make_unique<CLTypeArray>();
    SourceCount = table ? table->GetSize() : 0;
    AppendCopies(*Work, table, SourceCount);
    // Numbered before any edit, each `Id` keeps the old index. After row 1 is deleted, old index 2
    // is found at row 1.
    Work->SetSequentialID();
    Work->Add(nullptr);
    Sel = Work->Current;
}

void CLtypeListDlg::GetLTypeArray(CLTypeArray*& out) const
{
    if (!Work)
        return;
    // A table made here belongs to the caller; one passed in loses its earlier entries.
    if (out)
        out->InitLType();
    else
        out = std::make_unique<CLTypeArray>().release();
    AppendCopies(*out, Work.get(), EndRow());
}

int CLtypeListDlg::GetNewLTypeIndex(int old) const
{
    if (old < 0)
        return kByLayer;
    return Work ? Work->SerchIndex(old, 0) : old;
}

// Run it once for each set of objects: a second run would take the new indices for old ones.
void CLtypeListDlg::RenumLinetypeId(CMyObList* objects) const
{
    if (!objects)
        return;
    for (CStroke* object : *objects) {
        // Read before the first property is set, so that it is still the old index whatever that
        // call does.
        const int second = object->Get2ndProperty(kPropLineType);
        object->SetProperty(kPropLineType, GetNewLTypeIndex(object->GetProperty(kPropLineType)));
        if (second >= 0)
            object->Set2ndProperty(kPropLineType, GetNewLTypeIndex(second));
        if (auto* text = dynamic_cast<CText*>(object))
            RenumberLinesOf(*text, *this);
    }
}

BOOL CLtypeListDlg::OnInitDialog()
{
    if (!Work)
        SetLTypeArray(nullptr);
    CDialog::OnInitDialog();
    // The null end row is listed too, as a place to insert behind the last line type.
    for (int row = 0; row <= EndRow(); ++row)
        List.AddItemPtr(Work->At(row));
    Select(Sel);
    return TRUE;
}

void CLtypeListDlg::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, kLineTypeList, List);
    DDX_Check(dx, kUseForNewDrawingsCheck, UseForNewDrawings);
}

BOOL CLtypeListDlg::OnCommand(UINT id, UINT code)
{
    if (id == kAddLineTypeButton)
        AddLineType();
    else if (id == kDeleteLineTypeButton)
        DeleteLineType();
    else if (id == kChangeLineTypeButton || (id == kLineTypeList && code == LBN_DBLCLK))
        ChangeLineType();
    else if (id == kLineTypeList && code == LBN_SELCHANGE)
        FollowSelection();
    else
        return CDialog::OnCommand(id, code);
    return TRUE;
}

int CLtypeListDlg::EndRow() const
{
    return Work->GetSize() - 1;
}

void CLtypeListDlg::Select(int row)
{
    List.SetCurSel(row);
    FollowSelection();
}

void CLtypeListDlg::FollowSelection()
{
    if (!List.IsCreated())
        return;
    Sel = List.GetCurSel();
    const CLineType2* selected = Work->At(Sel);
    if (CWnd* button = GetDlgItem(kChangeLineTypeButton))
        button->EnableWindow(selected != nullptr);
    if (CWnd* button = GetDlgItem(kDeleteLineTypeButton))
        button->EnableWindow(selected && !selected->NoDelete);
}

void CLtypeListDlg::AddLineType()
{
    auto lineType =
        std::make_unique<CLineType2>("名称"_sjis, kStyleSolid, 1, kBlack, kWhite, kNewLineTypeId);
    if (!Edit(*lineType, this))
        return;
    // The new entry goes before the selected row, or before the end row without a selection, so
    // null stays last.
    const int row = List.GetCurSel() == LB_ERR ? EndRow() : List.GetCurSel();
    // The slot is made first, so `lineType` owns the entry until there is a place for it.
    Work->InsertAt(row, nullptr);
    Work->SetAt(row, lineType.release());
    List.InsertItemPtr(row, Work->At(row));
    Select(row);
}

void CLtypeListDlg::DeleteLineType()
{
    const int row = std::min(List.GetCurSel(), EndRow() - 1);
    if (!Work->At(row) || Work->At(row)->NoDelete)
        return;
    // Frees the line type at the end of the function, when neither the table nor the list points
    // to it.
    const std::unique_ptr<CLineType2> deleted(Work->At(row));
    Work->RemoveAt(row);
    List.DeleteString(row);
    Select(row);
}

void CLtypeListDlg::ChangeLineType()
{
    if (CLineType2* selected = Work->At(List.GetCurSel())) {
        // The answer is ignored, since cancelling leaves the entry as it was.
        Edit(*selected, this);
        List.Invalidate();
    }
}
