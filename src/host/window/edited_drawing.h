#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "host/drawing_document.h"

class CLtypeListDlg;

namespace host {

/// A drawing in the window: its file, its selection, and the changes that the user can make.
///
/// Its view must be the current one. Every change ends with `UpdateAllViews`.
class EditedDrawing : public DrawingDocument {
public:
    explicit EditedDrawing(std::filesystem::path file) : file_(std::move(file)) {}

    /// The file that it was read from, or last saved as.
    const std::filesystem::path& File() const { return file_; }
    CString Name() const;
    /// Not the store's modified flag, which counts from the opening and not from the last save.
    bool HasUnsavedChanges() const { return savedStep_ != step_; }
    void MarkSavedAs(std::filesystem::path file);

    /// The selected objects, as of the last `NoteSelection`.
    CMyObList& Selection() { return selection_; }
    /// To be called after selecting in the store.
    void NoteSelection() { Store.GetSnapedList(&selection_); }
    void ClearSelection();

    // Each of these is one operation that can be undone.

    void DeleteSelection();
    /// Replaces the selected objects by changed copies, which stay selected unless they end on a
    /// layer that is closed to editing.
    void ChangeSelection(const std::function<void(CStroke&)>& change);
    void MoveSelection(const CDPoint& by);
    /// Without a selection, these two choose what new objects get.
    void ApplyLineType(int lineType);
    void ApplyLayer(int layer);

    void Undo();
    void Redo();

    // These cannot be undone.

    void ChangeScale(int denominator);
    /// Takes the table of a dialog that was confirmed, and renumbers all that names a line type.
    void TakeLineTypes(const CLtypeListDlg& dialog);

private:
    void ReplaceSelection(OwnedList replacements);
    void EndChange();

    std::filesystem::path file_;
    CMyObList selection_;
    /// How far the drawing has come from its opening: one up for each operation and each redo, one
    /// down for each undo. It is counted here because the store numbers its operations anew in a
    /// long session, and a number that it gave the saved state could come round again.
    std::int64_t step_ = 0;
    /// The step at which the drawing is the file's. None when no undo or redo leads there.
    std::optional<std::int64_t> savedStep_ = 0;
};

}  // namespace host
