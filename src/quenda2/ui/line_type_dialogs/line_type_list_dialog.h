#pragma once

#include <memory>

#include "platform/windows/dialog.h"
#include "quenda2/ui/pickers/line_type_list_box.h"

class CLTypeArray;
class CMyObList;

/// Lets the user add, delete and change line types, on a copy of the drawing's table:
///
///     CLtypeListDlg dialog;
///     dialog.SetLTypeArray(table);
///     if (dialog.DoModal() == IDOK) {
///         dialog.GetLTypeArray(table);
///         dialog.RenumLinetypeId(objects);  // for each list of the drawing
///     }
///
/// Whatever else names a line type by index, such as a layer, takes `GetNewLTypeIndex`.
class QUENDA2_API CLtypeListDlg : public CDialog {
public:
    /// The check box that asks the host to start new drawings with this table.
    int UseForNewDrawings = 0;
    CLTypeListBox List;
    /// The number of line types that `SetLTypeArray` was given.
    int SourceCount = 0;

    explicit CLtypeListDlg(CWnd* parent = nullptr);
    ~CLtypeListDlg() override;

    /// Copies the table. Call it before the dialog is shown.
    void SetLTypeArray(const CLTypeArray* table);
    /// Replaces the line types of `out` with copies of the edited ones. For null it makes a table,
    /// which the caller owns. Each `Id` is the line type's old index, or -1 for a new one.
    void GetLTypeArray(CLTypeArray*& out) const;

    /// Where the line type that had the index `old` is now; -1, by layer, if it was deleted.
    int GetNewLTypeIndex(int old) const;
    /// Gives the objects the new indices of their line types, also those of the texts and marks of
    /// dimensions and leaders, and of the lines of a text.
    void RenumLinetypeId(CMyObList* objects) const;

    /// The selected row, or -1.
    int GetSel() const { return Sel; }
    void SetSel(int row) { Sel = row; }

    BOOL OnCommand(UINT id, UINT code) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPaint() override { FollowSelection(); }

private:
    /// The last row, which is empty so that a line type can be added after the others.
    int EndRow() const;
    void Select(int row);
    void FollowSelection();
    void AddLineType();
    void DeleteLineType();
    void ChangeLineType();

    /// An element for each row, so the last is null. Null itself until `SetLTypeArray`.
    std::unique_ptr<CLTypeArray> Work;
    int Sel = -1;
};
