/*
 * Carries out the user's changes to a drawing and keeps the store's undo history, the selection
 * list and the step count in line. An edit changes copies of the selected objects, which
 * `ReplaceSelection` then swaps for the originals as one operation. Undo and redo walk that
 * history, and the step follows them. A new scale or line type table lies outside the history, so
 * it forgets the saved step instead. `EndChange` closes each of these by reading the selection
 * again and updating the views.
 */
#include "host/window/edited_drawing.h"

#include <algorithm>

#include "platform/base/code_page.h"
#include "quenda2/objects/text/text.h"
#include "quenda2/ui/line_type_dialogs/line_type_list_dialog.h"

namespace host {

CString EditedDrawing::Name() const
{
    return CString(sjis::FromUtf8(file_.filename().native()));
}

void EditedDrawing::MarkSavedAs(std::filesystem::path file)
{
    file_ = std::move(file);
    savedStep_ = step_;
    UpdateAllViews();
}

// Resets both the marks in the store and the list made from them. The views are not told, which is
// left to the caller.
void EditedDrawing::ClearSelection()
{
    Store.ResetSnapAll(1);
    selection_.RemoveAll();
}

void EditedDrawing::DeleteSelection()
{
    ReplaceSelection({});
}

// `change` gets copies only, so the originals go into the undo history as they were. If the counts
// differ, nothing happens at all.
void EditedDrawing::ChangeSelection(const std::function<void(CStroke&)>& change)
{
    OwnedList copies(Store.MakeGroupFromSnap(&kOrigin, 1));
    // An object that gave no copy would be lost.
    if (copies->GetCount() != selection_.GetCount())
        return;
    for (CStroke* copy : copies) {
        change(*copy);
        // Read after the change, which may have moved the copy to a hidden or locked layer. The
        // mark set here decides whether `NoteSelection` finds it again.
        const int layer = copy->GetProperty(kPropLayer);
        copy->SetSnap(Layers.IsVisible(layer) && Layers.IsEnable(layer) ? 1 : 0);
    }
    ReplaceSelection(std::move(copies));
}

void EditedDrawing::MoveSelection(const CDPoint& by)
{
    // `Offset` takes what is to be subtracted: a move by (10, 0) passes (-10, 0).
    const CDPoint subtracted = -by;
    ChangeSelection([&](CStroke& object) { object.Offset(&subtracted, 1); });
}

void EditedDrawing::ApplyLineType(int lineType)
{
    if (selection_.IsEmpty()) {
        NewLineType = lineType;
        return;
    }
    ChangeSelection([&](CStroke& object) {
        object.SetProperty(kPropLineType, lineType);
        if (auto* text = dynamic_cast<CText*>(&object))
            std::ranges::fill(text->MultitextLTypes, lineType);
    });
}

void EditedDrawing::ApplyLayer(int layer)
{
    if (layer < 0 || layer >= CLayerActivation::kMaxLayers)
        return;
    if (!selection_.IsEmpty()) {
        ChangeSelection([&](CStroke& object) { object.SetProperty(kPropLayer, layer); });
        return;
    }
    // The active layer is shown even when it is hidden.
    Layers.SetActive(layer);
    UpdateAllViews();
}

// With the file saved at step 5 and two steps undone, a new edit leads to step 4, and a later step
// 5 is another drawing. So the saved step is forgotten here.
void EditedDrawing::ReplaceSelection(OwnedList replacements)
{
    if (selection_.IsEmpty())
        return;
    // What was undone, the saved state among it, can no longer be redone.
    if (savedStep_ > step_)
        savedStep_.reset();
    // From here to `CountOneUp` the calls make up one operation, which `step_` must count exactly
    // once.
    Store.DelUpperCount();
    Store.ResetDelCount(Store.GetSubOpCount() + 1);
    Store.EraseSnapedStroke(0, 0, 0);
    // The store takes over the copies, and the list is emptied so that it does not own them too.
    Store.AddTailList(replacements.get());
    replacements->RemoveAll();
    Store.CountOneUp();
    ++step_;
    EndChange();
}

void EditedDrawing::Undo()
{
    if (!Store.CanUndo())
        return;
    // Comes first, so that the list holds no object that the undo takes out of the drawing.
    ClearSelection();
    Store.OnUndo();
    Store.AddUndoCount();
    --step_;
    EndChange();
}

void EditedDrawing::Redo()
{
    if (!Store.CanRedo())
        return;
    ClearSelection();
    Store.OnRedo();
    Store.SubUndoCount();
    ++step_;
    EndChange();
}

void EditedDrawing::ChangeScale(int denominator)
{
    if (std::exchange(Scale, denominator) == denominator)
        return;
    // No undo leads back over a change of scale. Even choosing the old scale again leaves the
    // drawing unsaved.
    savedStep_.reset();
    EndChange();
}

void EditedDrawing::TakeLineTypes(const CLtypeListDlg& dialog)
{
    CLTypeArray* table = &LineTypes;
    dialog.GetLTypeArray(table);
    LineTypes.SetSequentialID();
    dialog.RenumLinetypeId(&Store.StrokeList);
    // An undo would otherwise bring back objects whose old numbers name other line types in the
    // new table.
    dialog.RenumLinetypeId(&Store.UndoList);
    for (int index = 0; index < Layers.GetCount(); ++index) {
        CLayer& layer = *Layers.GetLayer(index);
        // A layer whose line type has no new index, which shows as a negative one, falls back to
        // 0.
        layer.DependLinetypeId = std::max(dialog.GetNewLTypeIndex(layer.DependLinetypeId), 0);
    }
    for (int* lineType : {&NewLineType, &AnnotationLineType, &AnnotationTextLineType})
        *lineType = dialog.GetNewLTypeIndex(*lineType);
    savedStep_.reset();
    EndChange();
}

void EditedDrawing::EndChange()
{
    // Before the views, because their update shows the selection in the bars.
    NoteSelection();
    UpdateAllViews();
}

}  // namespace host
