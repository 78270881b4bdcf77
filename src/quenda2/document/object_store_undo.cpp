#include <algorithm>
#include <limits>
#include <vector>

#include "platform/base/numbers.h"
#include "quenda2/core/host_link/current_view.h"
#include "quenda2/document/object_store.h"
#include "quenda2/document/repaint.h"

namespace {

/// A later operation leaves a stamp that cannot be told from an earlier one's.
constexpr int kLastStampedOperation = std::numeric_limits<WORD>::max();
/// The operations are numbered anew once the count comes this close to the last stamp, which leaves
/// room for the host to stamp the next one itself.
constexpr int kStampHeadroom = 256;
/// However many operations may be undone, a long session keeps room for no more than these.
constexpr int kMostStampsKept = 1 << 15;

// An object that one operation both added and erased is in the drawing neither before nor after it.

bool IsDeletionOf(int operation, const CStroke& stroke)
{
    return stroke.GetDelID() == operation && stroke.GetAddID() != operation;
}

bool IsAdditionOf(int operation, const CStroke& stroke)
{
    return stroke.GetAddID() == operation && stroke.GetDelID() != operation;
}

/// Moves the objects that match to the tail of `to`, and returns their number.
template <class Predicate>
int Move(CMyObList& from, CMyObList& to, Predicate matches)
{
    return from.RemoveIf([&](CStroke* stroke) {
        const bool moves = matches(*stroke);
        if (moves)
            to.AddTail(stroke);
        return moves;
    });
}

/// Removes the entries whose objects have been deleted, here or by the host.
void ForgetDeleted(CObList& list)
{
    for (POSITION next = list.GetHeadPosition(); next;) {
        POSITION at = next;
        if (!CStroke::IsAlive(list.GetNext(next)))
            list.RemoveAt(at);
    }
}

/// Takes the objects that match out of the drawing and out of sight. Returns their number.
template <class Predicate>
int Retire(CObjManage& store, Predicate matches)
{
    ForgetDeleted(store.RgnList);
    store.RgnList.RemoveIf([&](const CStroke* stroke) { return matches(*stroke); });
    return Move(store.StrokeList, store.UndoList, matches);
}

/// Deletes the objects of the undo list that match.
template <class Predicate>
void Destroy(CObjManage& store, Predicate matches)
{
    if (store.UndoList.DeleteIf(matches) > 0)
        ForgetDeleted(store.RgnList);
}

/// What the operation has deleted, in the order that it had in the drawing.
std::vector<CStroke*> DeletionsOf(int operation, const CMyObList& undoList)
{
    std::vector<CStroke*> deleted;
    std::copy_if(undoList.begin(), undoList.end(), std::back_inserter(deleted),
                 [&](const CStroke* stroke) { return IsDeletionOf(operation, *stroke); });
    const auto byPlace = [](const CStroke* a, const CStroke* b) {
        return a->GetIndex() < b->GetIndex();
    };
    if (!std::is_sorted(deleted.begin(), deleted.end(), byPlace))
        std::stable_sort(deleted.begin(), deleted.end(), byPlace);
    return deleted;
}

/// Puts what the operation deleted back in its places, and returns how much it is.
int RestoreDeletions(CObjManage& store, int operation)
{
    CMyObList& live = store.StrokeList;
    POSITION next = live.GetHeadPosition();
    int place = 0;
    for (CStroke* stroke : DeletionsOf(operation, store.UndoList)) {
        for (; next && place < stroke->GetIndex(); ++place)
            live.GetNext(next);
        if (next)
            live.InsertBefore(next, stroke);
        else
            live.AddTail(stroke);
        ++place;
    }
    return store.UndoList.RemoveIf(
        [&](const CStroke* stroke) { return IsDeletionOf(operation, *stroke); });
}

/// Tells each selected object its place in the drawing as it was before the operation. What the
/// operation has erased already still counts, so that undoing can put all back in one pass.
void NotePlacesOfSelection(const CObjManage& store, int operation)
{
    const std::vector<CStroke*> erased = DeletionsOf(operation, store.UndoList);
    auto gap = erased.begin();
    int place = 0;
    for (CStroke* stroke : store.StrokeList) {
        for (; gap != erased.end() && (*gap)->GetIndex() <= place; ++gap)
            ++place;
        if (stroke->GetSnap() != 0)
            stroke->SetIndex(place);
        ++place;
    }
}

int Increment(int& counter)
{
    return counter = SaturatingAdd(counter, 1);
}

/// The number of `operation` once those up to `forgotten` are all taken as 1, the one before the
/// oldest that can be undone, and the later ones follow from 2.
int Renumbered(int operation, int forgotten)
{
    if (operation <= 0)
        return operation;
    return operation <= forgotten ? 1 : operation - forgotten + 1;
}

int DecrementToZero(int& counter)
{
    return counter > 0 ? --counter : 0;
}

}  // namespace

int CObjManage::AddOpCount()
{
    Increment(OpCount);
    KeepStampsInRange();
    return OpCount;
}

int CObjManage::SubOpCount()
{
    return DecrementToZero(OpCount);
}

int CObjManage::AddUndoCount()
{
    return Increment(UndoCount);
}

int CObjManage::SubUndoCount()
{
    return DecrementToZero(UndoCount);
}

int CObjManage::GetSubOpCount() const
{
    return std::max(SaturatingSubtract(OpCount, UndoCount), 0);
}

int CObjManage::NextOperation() const
{
    return SaturatingAdd(GetSubOpCount(), 1);
}

void CObjManage::CountOneUp()
{
    OpCount = NextOperation();
    UndoCount = 0;
    SetModifiedFlag(OpCount);
    KeepStampsInRange();
}

void CObjManage::KeepStampsInRange()
{
    const int current = GetSubOpCount();
    if (OpCount < kLastStampedOperation - kStampHeadroom || current <= 1)
        return;
    // Those at and above the oldest operation that can be undone keep their distance from each
    // other, so undo and redo go on exactly as before. Nothing comes back from those below it.
    const int undoable = std::max(nMaxUndoTimes, 0);
    const int oldest =
        std::min(std::max({UndoFloor, current - undoable, current - kMostStampsKept}), current);
    const int forgotten = oldest - 1;
    if (forgotten < 1)
        return;
    for (CMyObList* list : {&StrokeList, &UndoList}) {
        for (CStroke* stroke : *list) {
            stroke->SetAddID(Renumbered(stroke->GetAddID(), forgotten));
            stroke->SetDelID(Renumbered(stroke->GetDelID(), forgotten));
        }
    }
    OpCount -= forgotten - 1;
    UndoFloor = Renumbered(oldest, forgotten);
}

void CObjManage::SetMaxUndoTimes(int times)
{
    UndoFloor = std::max(UndoFloor, SaturatingSubtract(OpCount, nMaxUndoTimes));
    nMaxUndoTimes = times;
}

int CObjManage::CanUndo() const
{
    const int current = GetSubOpCount();
    // What the oldest operation deleted is kept, so it can be undone too.
    return UndoCount < nMaxUndoTimes && current > 0 && current >= UndoFloor &&
           current <= kLastStampedOperation;
}

int CObjManage::CanRedo() const
{
    return UndoCount != 0;
}

void CObjManage::EraseSnapedStroke(int redraw, int count, int keepSelected)
{
    const CRect area = AreaToRedraw(redraw, StrokeList, 0);
    if (IsSnaped()) {
        const int operation = NextOperation();
        DelUpperCount();
        ResetDelCount(operation);
        NotePlacesOfSelection(*this, operation);

        const int erased = Retire(*this, [](const CStroke& s) { return s.GetSnap() != 0; });
        POSITION at = UndoList.GetTailPosition();
        for (int i = 0; i < erased; ++i) {
            auto* stroke = static_cast<CStroke*>(UndoList.GetPrev(at));
            stroke->SetSnap(keepSelected == 1 ? 1 : 0);
            stroke->SetDelID(operation);
        }
        if (count == 1) {
            OpCount = operation;
            UndoCount = 0;
            KeepStampsInRange();
        }
    }
    if (redraw == 1 && _GetCurrentView()) {
        RgnList.SetStop(0);
        Repaint(area);
        RgnList.SetStop(1);
    }
    SnapLev = 0;
}

int CObjManage::OnUndo()
{
    const int operation = GetSubOpCount();
    if (operation == 0)
        return 0;

    const CRect area = StrokeList.GetInvalidateArea(kSetAddedBy, operation) |
                       UndoList.GetInvalidateArea(kSetDeletedBy, operation);
    const int retired = Retire(*this, [&](const CStroke& s) { return s.GetAddID() == operation; });
    const int restored = RestoreDeletions(*this, operation);
    Repaint(area);
    SetModifiedFlag(operation - 1);
    return retired > 0 || restored > 0;
}

int CObjManage::OnRedo()
{
    if (UndoCount == 0)
        return 0;

    const int operation = NextOperation();
    const CRect area = StrokeList.GetInvalidateArea(kSetDeletedBy, operation) |
                       UndoList.GetInvalidateArea(kSetAddedBy, operation);
    const int retired = Retire(*this, [&](const CStroke& s) { return s.GetDelID() == operation; });
    const int restored =
        Move(UndoList, StrokeList, [&](const CStroke& s) { return IsAdditionOf(operation, s); });
    Repaint(area);
    SetModifiedFlag(operation);
    return retired > 0 || restored > 0;
}

void CObjManage::DelUpperCount()
{
    const int current = GetSubOpCount();
    const int underWay = NextOperation();
    UndoFloor = std::max(UndoFloor, current - std::max(nMaxUndoTimes, 0));
    Destroy(*this, [&](const CStroke* stroke) {
        const int added = stroke->GetAddID();
        const int deleted = stroke->GetDelID();
        const bool isUnstamped = added == 0 && deleted == 0;
        const bool canComeBack = added <= current && UndoFloor <= deleted && deleted <= current;
        return !isUnstamped && !canComeBack && deleted != underWay;
    });
}

void CObjManage::ResetDelCount(int operation)
{
    for (CStroke* stroke : StrokeList) {
        if (stroke->GetDelID() == operation)
            stroke->SetDelID(0);
    }
}

void CObjManage::ClearUndoList()
{
    OpCount = UndoCount = UndoFloor = 0;
    for (CStroke* stroke : StrokeList) {
        stroke->SetAddID(0);
        stroke->SetDelID(0);
    }
    Destroy(*this, [](const CStroke*) { return true; });
}
