#include "host/window/edited_drawing.h"

#include "host/drawing_view.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/application.h"
#include "support/polylines.h"

namespace {

using host::EditedDrawing;

/// A drawing of one selected line from (0, 0) to (0, 10), as it was opened, with a view of its own
/// that is the current one.
class SavedDrawing {
public:
    SavedDrawing()
    {
        application_.AddDocTemplate(&documents_);
        documents_.AddDocument(&drawing);
        auto line = LineOf({{0, 0}, {0, 10}});
        line->SetSnap(1);
        drawing.Store.StrokeList.AddTail(line.release());
        drawing.NoteSelection();
    }

    /// Moves the line one millimetre to the right, `times` times, each time as an operation.
    void Move(int times)
    {
        for (int i = 0; i < times; ++i)
            drawing.MoveSelection({1, 0});
    }
    double X() const { return PathsOf(drawing.Store.StrokeList).front().front().x; }

private:
    CWinApp application_;
    CDocTemplate documents_;
    ScopedValue<int> undoable_{CObjManage::nMaxUndoTimes, 10};

public:
    EditedDrawing drawing{"plan.qnd"};

private:
    host::DrawingView view_{drawing};
};

TEST(SavedDrawing, IsToldFromItsFileWhenTheStoreHasNumberedItsOperationsAnew)
{
    const struct {
        const char* name;
        int movesBeforeSaving;
        int movesAfterSaving;
        int undos;
        int redos;
        bool isChanged;
    } cases[] = {
        {"saved long before, out of reach", 5, 65'274, 7, 0, true},
        {"undone to where it was saved", 65'275, 7, 7, 0, false},
        {"and redone from there", 65'275, 7, 7, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SavedDrawing saved;
        saved.Move(c.movesBeforeSaving);
        saved.drawing.MarkSavedAs("plan.qnd");
        saved.Move(c.movesAfterSaving);
        // The store has numbered its operations anew, as it does from 65,279 on.
        ASSERT_LT(saved.drawing.Store.GetOpCount(), c.movesBeforeSaving + c.movesAfterSaving);
        for (int i = 0; i < c.undos; ++i)
            saved.drawing.Undo();
        for (int i = 0; i < c.redos; ++i)
            saved.drawing.Redo();

        EXPECT_EQ(saved.X(), c.movesBeforeSaving + c.movesAfterSaving - c.undos + c.redos);
        EXPECT_EQ(saved.drawing.HasUnsavedChanges(), c.isChanged);
    }
}

}  // namespace
