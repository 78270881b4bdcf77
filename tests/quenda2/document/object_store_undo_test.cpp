/*
 * Holds undo and redo in CObjManage against what a plain list of snapshots would give, and checks
 * the numbering of operations at its limits. StoreDriver wraps each change in the calls that a
 * host makes around it, and names objects by their x, so that a drawing compares as a list of
 * integers. RandomEditor drives a store through it while keeping its own history as the judge. The
 * StoreHistory tests build a bare store; the StoreUndo tests take that of a TestHost, whose window
 * and modified flag they can watch as well.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "host/drawing_document.h"
#include "platform/base/scoped_value.h"
#include "platform/windows/window.h"
#include "quenda2/document/object_store.h"
#include "support/polylines.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A drawing as the numbers of its objects, in drawing order.
using Numbers = std::vector<int>;

/// Drives a store as a host does. Each object is a line whose x is its number.
class StoreDriver {
public:
    explicit StoreDriver(CObjManage& store) : store_(store) {}

    // An added object is stamped with GetSubOpCount() + 1, so the count goes up only after the
    // changes. Whatever `changes` does shares one number and is undone in one go.
    void Operate(const std::function<void()>& changes)
    {
        store_.DelUpperCount();
        store_.ResetDelCount(store_.GetSubOpCount() + 1);
        changes();
        store_.CountOneUp();
    }
    // Numbers start at 1 and are not used again after an undo, so an object added later cannot
    // pass for the one it replaces. Outside Operate this adds an object without counting an
    // operation.
    int Add()
    {
        const double x = ++last_;
        store_.AddTail(LineOf({{x, 0}, {x, 1}}).release());
        return last_;
    }
    void AddAsOperations(int count)
    {
        for (int i = 0; i < count; ++i)
            Operate([&] { Add(); });
    }
    // With `count` 1 the erasure is an operation by itself; with 0 it belongs to the Operate
    // around it. Every object's mark is set or cleared, so no earlier selection is erased along
    // with it.
    void Erase(const Numbers& numbers, int count = 0)
    {
        for (CStroke* stroke : store_.StrokeList)
            stroke->SetSnap(std::count(numbers.begin(), numbers.end(), NumberOf(stroke)) > 0);
        store_.EraseSnapedStroke(0, count, 0);
    }
    // OnUndo changes the drawing, and AddUndoCount then notes that one more operation is undone. A
    // caller asks CanUndo first, since the count goes up whatever OnUndo returns.
    void Undo()
    {
        store_.OnUndo();
        store_.AddUndoCount();
    }
    // Ends where the store refuses, which may be well short of an empty drawing.
    void UndoFully()
    {
        while (store_.CanUndo())
            Undo();
    }
    void Redo()
    {
        store_.OnRedo();
        store_.SubUndoCount();
    }
    Numbers Drawing() const
    {
        Numbers numbers;
        for (const CStroke* stroke : store_.StrokeList)
            numbers.push_back(NumberOf(stroke));
        return numbers;
    }

private:
    // Both ends of the line have the same x, so that of its midpoint is the number itself.
    static int NumberOf(const CStroke* stroke) { return TruncateToInt(stroke->GetMidPoint().x); }

    CObjManage& store_;
    int last_ = 0;
};

/// Makes random changes to a store, and the same to a plain list of snapshots.
class RandomEditor {
public:
    explicit RandomEditor(unsigned seed) : random_(seed) {}

    // Half of the steps are operations of one to six changes; undoing, redoing and an erasure
    // outside Operate get a sixth each. `now_` moves only when the store agrees to go back or
    // forward, so a refusal that comes too early shows up in the checks after the step.
    void Step()
    {
        const int times = 1 + Below(6);
        switch (Below(6)) {
            case 0:
                for (int i = 0; i < times && store.CanUndo(); ++i, --now_)
                    driver.Undo();
                break;
            case 1:
                for (int i = 0; i < times && store.CanRedo(); ++i, ++now_)
                    driver.Redo();
                break;
            case 2:
                // An erasure that picks nothing counts as no operation in the store, so it leaves
                // no snapshot either.
                if (Numbers drawing = Expected(); EraseSome(drawing, 1))
                    Record(drawing);
                break;
            default: Operate(times);
        }
    }
    const Numbers& Expected() const { return history_.at(now_); }
    bool ExpectsRedo() const { return now_ + 1 < history_.size(); }
    // Tells when the store must be able to undo. With a limit of 3 and `newest_` at 8, it must at
    // 6, where 2 are undone, but need not at 5.
    bool ExpectsUndo() const
    {
        return now_ > 0 && newest_ - now_ < static_cast<std::size_t>(CObjManage::nMaxUndoTimes);
    }

    // The driver keeps a reference to the store, which is therefore declared before it and
    // destroyed after it.
    CObjManage store;
    StoreDriver driver{store};

private:
    int Below(unsigned limit) { return static_cast<int>(random_() % limit); }
    void Operate(int changes)
    {
        Numbers drawing = Expected();
        driver.Operate([&] {
            for (int i = 0; i < changes; ++i) {
                if (Below(3) == 0)
                    EraseSome(drawing, 0);
                else
                    drawing.push_back(driver.Add());
            }
        });
        // Recorded even if no erasure hit anything, because the driver's Operate counts one
        // operation regardless.
        Record(drawing);
    }
    // Takes each object out with a chance of one in six, from the store and from `drawing` alike.
    // The partition is stable, so the rest keep their drawing order. The erased numbers are copied
    // first, since the next line cuts them off.
    bool EraseSome(Numbers& drawing, int count)
    {
        const auto kept = std::stable_partition(drawing.begin(), drawing.end(),
                                                [&](int) { return Below(6) != 0; });
        const Numbers erased(kept, drawing.end());
        drawing.erase(kept, drawing.end());
        driver.Erase(erased, count);
        return !erased.empty();
    }
    // A new operation discards what could be redone. With `now_` at 2 of five snapshots, the
    // resize keeps 0 to 2 and the new one becomes number 3, the last.
    void Record(const Numbers& drawing)
    {
        history_.resize(++now_);
        history_.push_back(drawing);
        newest_ = std::max(newest_, now_);
    }

    std::mt19937 random_;
    // Starts with one empty snapshot, the drawing before any operation; the index is the number of
    // operations in force.
    std::vector<Numbers> history_{1};
    std::size_t now_ = 0;
    // The furthest that `now_` has ever been. Neither an undo nor a new operation after it lowers
    // this, so the limit is measured from there.
    std::size_t newest_ = 0;
};

TEST(StoreHistory, AgreesWithSnapshotsOverRandomEdits)
{
    for (unsigned seed = 0; seed < 60; ++seed) {
        const ScopedValue depth(CObjManage::nMaxUndoTimes, seed % 2 ? 10 : 3);
        RandomEditor editor(seed);
        for (int step = 0; step < 200; ++step) {
            editor.Step();
            SCOPED_TRACE(testing::Message() << "seed " << seed << ", step " << step);
            ASSERT_EQ(editor.driver.Drawing(), editor.Expected());
            ASSERT_EQ(editor.store.CanRedo() == 1, editor.ExpectsRedo());
            // Checked one way only: the store may go further back than the limit demands, and the
            // snapshots then judge the result.
            ASSERT_TRUE(editor.store.CanUndo() || !editor.ExpectsUndo());
            for (const CStroke* visible : editor.store.RgnList)
                ASSERT_NE(editor.store.StrokeList.Find(visible), nullptr);
        }
    }
}

class StoreUndo : public testing::Test {
protected:
    TestHost host;
    CObjManage& store = host.Store();
    StoreDriver driver{store};
};

// The first operation erases object 1 and adds object 2, and twelve more push it past the limit,
// so that object 1 is destroyed. Undoing that operation would take 2 away without bringing 1 back,
// so the undo has to stop with 2 still drawn.
TEST_F(StoreUndo, NeverReachesAnOperationWhoseObjectsAreDestroyed)
{
    driver.Add();
    store.ClearUndoList();
    driver.Operate([&] {
        driver.Erase({1});
        driver.Add();
    });
    driver.AddAsOperations(12);
    EXPECT_TRUE(store.UndoList.IsEmpty());
    EXPECT_EQ(ObjectsOf(store.RgnList), ObjectsOf(store.StrokeList));

    driver.UndoFully();
    driver.AddAsOperations(1);
    driver.UndoFully();  // down to the first operation, whose erased object is gone
    EXPECT_THAT(driver.Drawing(), ElementsAre(2));

    store.ClearUndoList();
    EXPECT_EQ(store.CanUndo(), 0);
    driver.AddAsOperations(1);
    EXPECT_EQ(store.CanUndo(), 1);
}

TEST_F(StoreUndo, CountsOperationsLessThoseUndone)
{
    store.SetOpCount(5);
    store.SetUndoCount(2);
    driver.Add();
    // 5 operations less 2 undone leave 3, so the next object is stamped 4.
    EXPECT_EQ(store.StrokeList.GetFirstStroke()->GetAddID(), 4);
    store.SetOpCount(1);
    // 1 less 2 is held at 0. SubOpCount stops there too, or AddOpCount would not give 1 below.
    EXPECT_EQ(store.GetSubOpCount(), 0);
    EXPECT_EQ(store.SubOpCount(), 0);
    EXPECT_EQ(store.SubOpCount(), 0);
    EXPECT_EQ(store.AddOpCount(), 1);

    // Erasing nothing is no operation even with a count of 1: both counts stay as they were.
    driver.Erase({}, 1);
    EXPECT_EQ(std::pair(store.GetOpCount(), store.GetUndoCount()), std::pair(1, 2));
}

TEST_F(StoreUndo, ALongerLimitDoesNotReachFurtherBack)
{
    // Ten operations back from 30, and no further: the 20th is undone too, as the 21st to the
    // 30th are.
    const ScopedValue restore(CObjManage::nMaxUndoTimes, 10);
    store.SetOpCount(30);
    // Raised only after the operations were counted, so the old limit has already set how far back
    // the store goes.
    store.SetMaxUndoTimes(50);
    driver.UndoFully();
    EXPECT_EQ(store.GetSubOpCount(), 19);
}

TEST_F(StoreUndo, UndoesTheOldestOperationThatItKeeps)
{
    // Twelve operations of one object each, with room to undo ten: the floor is the second, and
    // what the second erased is still there.
    const ScopedValue depth(CObjManage::nMaxUndoTimes, 10);
    driver.AddAsOperations(1);
    driver.Operate([&] { driver.Erase({1}); });
    driver.AddAsOperations(10);
    store.SetMaxUndoTimes(20);
    EXPECT_EQ(store.UndoFloor, 2);
    driver.UndoFully();
    // Operations 12 down to 2 are undone, eleven in all, which leaves the first in force and
    // object 1 back on the drawing.
    EXPECT_EQ(store.GetSubOpCount(), 1);
    EXPECT_THAT(driver.Drawing(), ElementsAre(1));
}

TEST(StoreHistory, GoesOnPastTheLastNumberThatAStampHolds)
{
    // Stamps hold 16 bits: the numbering starts again near 65,535, and then near it once more.
    // Each operation adds an object, and once there are four erases the oldest.
    const ScopedValue depth(CObjManage::nMaxUndoTimes, 10);
    for (const int start : {0, 65'000, 65'534}) {
        SCOPED_TRACE(start);
        CObjManage store;
        store.SetOpCount(start);
        // No operation precedes those of the loop, so its first is the oldest that could be
        // undone.
        store.UndoFloor = start + 1;
        StoreDriver driver(store);
        const int operations = 2 * 65'536 - start;
        std::vector<Numbers> drawings;
        for (int i = 1; i <= operations; ++i) {
            driver.Operate([&] {
                if (const Numbers drawing = driver.Drawing(); drawing.size() >= 4)
                    driver.Erase({drawing.front()});
                driver.Add();
            });
            // Keeps eleven drawings: the last, at index 10, is the final one, and index 0 is the
            // one ten operations earlier.
            if (operations - i <= 10)
                drawings.push_back(driver.Drawing());
        }
        ASSERT_LE(store.GetOpCount(), 65'535);
        for (int back = 1; back <= 10; ++back) {
            ASSERT_EQ(store.CanUndo(), 1) << back;
            driver.Undo();
            ASSERT_EQ(driver.Drawing(), drawings[10 - back]) << back;
        }
        EXPECT_EQ(store.CanUndo(), 0);
        for (int forward = 9; forward >= 0; --forward) {
            driver.Redo();
            ASSERT_EQ(driver.Drawing(), drawings[10 - forward]) << forward;
        }
        EXPECT_EQ(store.CanRedo(), 0);
        // Nearly every operation erases an object, so without clean-up this list would grow with
        // the operations, up to 131,072 of them.
        EXPECT_LE(store.UndoList.GetCount(), 12);
    }
}

TEST_F(StoreUndo, GivesAnErasedGroupItsOwnNumberBack)
{
    for (int group = 1; group <= 3; ++group)
        driver.Operate([&] { driver.Add(); });
    int group = 0;
    for (CStroke* stroke : store.StrokeList)
        stroke->SetGroupID(++group);

    driver.Operate([&] { driver.Erase({2}); });
    EXPECT_EQ(store.GetMaxGroupID(), 3);
    driver.Operate([&] { driver.Erase({3}); });
    EXPECT_EQ(store.GetMaxGroupID(), 3);  // so a new group is not taken for the erased one's
    // Groups 2 and 3 now exist only among the erased objects. Tidying must leave their numbers
    // free, or the two undos would bring back objects under a number already in use.
    store.TidyGroupID();
    driver.Undo();
    driver.Undo();
    std::vector<int> groups;
    for (const CStroke* stroke : store.StrokeList)
        groups.push_back(stroke->GetGroupID());
    EXPECT_THAT(groups, ElementsAre(1, 2, 3));
}

TEST_F(StoreUndo, RepaintsWhatChangesAndTracksTheModifiedFlag)
{
    const CRect firstLine(8, 988, 14, 1003);
    // Validates the window after reading, so that each call gives only what was invalidated since
    // the one before.
    const auto takeInvalidArea = [&] {
        CRect area;
        host.View()->GetUpdateRect(&area);
        host.View()->Validate();
        return area;
    };
    host.View()->MoveWindow({0, 0, 2000, 2000});
    takeInvalidArea();
    driver.AddAsOperations(1);
    EXPECT_TRUE(host.Document().IsModified());

    driver.Undo();
    EXPECT_FALSE(host.Document().IsModified());
    EXPECT_EQ(takeInvalidArea(), firstLine);
    // Called on the store itself, because the driver would count an undo that did not take place.
    EXPECT_EQ(store.OnUndo(), 0);

    driver.Redo();
    EXPECT_TRUE(host.Document().IsModified());
    EXPECT_EQ(takeInvalidArea(), firstLine);
    EXPECT_EQ(store.OnRedo(), 0);

    store.StrokeList.SetSnapAll(2);
    store.EraseSnapedStroke(1, 1, 1);
    EXPECT_EQ(takeInvalidArea(), firstLine);
    // The object was marked 2 when it was erased, yet it is kept for undo with the mark 1.
    EXPECT_EQ(store.UndoList.GetFirstStroke()->GetSnap(), 1);
}

TEST_F(StoreUndo, AListIsAnnouncedAndLeftForTheViewToShow)
{
    CMyObList list;
    ListOfLines({kSquareOfTen, kSquareOfTen}).MoveTo(list);
    driver.Operate([&] { store.AddTailList(&list, 0); });
    // The store holds the very objects of the list, not copies. Both arrive with one announcement
    // and leave with one undo.
    EXPECT_EQ(ObjectsOf(store.StrokeList), ObjectsOf(list));
    EXPECT_EQ(host.AdditionsAnnounced(), 1);
    EXPECT_TRUE(store.RgnList.IsEmpty());
    driver.Undo();
    EXPECT_THAT(driver.Drawing(), IsEmpty());
}

}  // namespace
