#pragma once

#include "quenda2/core/object_list.h"

class CCombo1Info;
class CLayerActivation;
class CLTypeArray;

/// The objects of one document, with their selection, their undo, and the list of those in view.
///
/// Operations are numbered from 1, and each object is stamped with the one that added it and the
/// one that deleted it. The host drives the counters. It makes an operation in this order:
///
///     store.DelUpperCount();
///     store.ResetDelCount(store.GetSubOpCount() + 1);
///     store.EraseSnapedStroke(redraw, 0, 0);  // and AddTail or AddTailList, as often as it likes
///     store.CountOneUp();
///
/// It undoes with `OnUndo` and then `AddUndoCount`, and redoes with `OnRedo` and `SubUndoCount`.
///
/// The flags named `redraw`, `count`, `keepSelected` and `filter` are on when they are 1.
class QUENDA2_API CObjManage : public CObject {
public:
    DECLARE_SERIAL(CObjManage)

    /// How many operations can be undone in a row.
    static int nMaxUndoTimes;
    /// Kept for the host.
    static double printBai;

    /// The document's objects in drawing order; owned.
    CMyObList StrokeList;
    /// The objects that were deleted, and those whose adding was undone; owned.
    CMyObList UndoList;
    /// Those of `StrokeList` that the view shows.
    CMyObList RgnList;
    /// The last operation that can no longer be undone.
    int UndoFloor = 0;
    /// The number of selection steps that are stacked.
    int SnapLev = 0;
    int OpCount = 0;
    /// The number of operations undone since the last new one.
    int UndoCount = 0;

    CObjManage() = default;
    ~CObjManage() override;

    /// Only `StrokeList` is stored, so nothing that is loaded can be undone.
    void Serialize(CArchive& ar) override;
    CMyObList* GetStrokeList() { return &StrokeList; }
    CMyObList* GetRgnList() { return &RgnList; }

    // Adding and erasing. An `operation` of 0 is the one under way.

    /// Takes over the object and shows it. Returns its place in `StrokeList`.
    POSITION AddTail(CStroke* stroke, int operation = 0);
    /// Takes over the objects but not the list, and tells the view, which is to show them.
    void AddTailList(CMyObList* list, int operation = 0);
    /// Moves the selected objects to the undo list. With `count` that is an operation in itself.
    void EraseSnapedStroke(int redraw, int count, int keepSelected);

    // Counters. Those that count return the new value, and never go below 0.

    int GetOpCount() const { return OpCount; }
    void SetOpCount(int count) { OpCount = count; }
    int AddOpCount();
    int SubOpCount();
    int GetUndoCount() const { return UndoCount; }
    void SetUndoCount(int count) { UndoCount = count; }
    int AddUndoCount();
    int SubUndoCount();
    /// The current operation: the last that is done and not undone.
    int GetSubOpCount() const;
    /// Ends the operation under way. What was undone before it can no longer be redone.
    void CountOneUp();
    /// Marks the current view's document as modified when `operation` is above 0, else as not.
    static void SetModifiedFlag(int operation);

    // Undo

    static int GetMaxUndoTimes() { return nMaxUndoTimes; }
    void SetMaxUndoTimes(int times);
    int CanUndo() const;
    int CanRedo() const;
    /// Both return whether any object moved, and leave the counters alone.
    int OnUndo();
    int OnRedo();
    /// Destroys the objects whose adding was undone and those deleted too long ago to come back.
    void DelUpperCount();
    /// Forgets that `operation`, since undone, deleted anything.
    void ResetDelCount(int operation);
    /// Makes the drawing as it is the start of its history.
    void ClearUndoList();

    // Selecting. The first three select at `level` what lies on layers open to editing, draw it
    // highlighted and return how much it is. With `filter` only classes that offer snap points
    // count.

    int SetSnapArrow(CDC* dc, int level, const CVect* segment, int filter);
    int SetSnapRect(CDC* dc, int level, CVect* box, int whole, int filter);
    int SetSnapPolygon(CDC* dc, int level, CLine* polygon, int whole, int filter);
    /// Selects just the first object of each name. Returns how many of the names were found.
    int SetSnapFromName(const CStringArray* names);
    int GetSnapLev() const { return SnapLev; }
    void SetSnapLev(int level) { SnapLev = level; }
    int IsSnaped() const;
    /// Makes `out` share the selected objects, and returns their number.
    int GetSnapedList(CMyObList* out) const;
    /// A new list of the selected objects themselves; with `copy`, of copies that the caller owns.
    CMyObList* MakeGroupFromSnap(const CDPoint* displacement, int copy) const;
    void ResetSnapAll(int redraw);
    /// Takes back the last selection step.
    void ResetSnapOnece(int redraw);
    /// Unselects the objects of a `StrokeKind`; with `invert`, those of every other kind.
    void ResetSnapByType(UINT kind, int invert, int redraw);

    // Picking among the visible objects

    /// The object nearest to `p`, with the nearest point on it; a text or hatch that holds `p` wins
    /// at once. With `filter` it skips locked layers, and the classes that offer no snap points or,
    /// when `kinds` is given, whose entry there, by `StrokeKind`, is 0.
    CStroke* GetSnapedStroke(const CDPoint* p, CDPoint& nearest, double& distance,
                             int includeSelected, int filter, const int* kinds) const;
    /// Moves `p` onto the nearest object by the rule of a point-mode entry; to (0, 0), returning 0,
    /// when there is none.
    int GetOnlinePoint(CDPoint* p, const CCombo1Info* mode) const;
    /// The same for the nearest defining point.
    int GetOldPoint(CDPoint* p) const;

    // Groups and line types

    /// Counts the objects kept for undo too, so that a new group is apart from theirs.
    int GetMaxGroupID() const;
    /// Renumbers the groups from 1 without gaps, in their order. The objects kept for undo keep
    /// groups of their own, and come back in them.
    void TidyGroupID();
    /// Protects from deletion exactly the line types that the document uses. An object whose line
    /// type is not in the table gets its layer's.
    void UsedLineType(CLTypeArray* lineTypes);

    // Drawing

    /// Rebuilds the visible list from the objects that lie on shown `layers` and meet `box`; either
    /// may be null, and without `layers` all are taken. With a box it dispatches messages and can
    /// be interrupted, like drawing. Returns 0 when the list is complete, else 1.
    int SetWndRgnList(const CVect* box, CLayerActivation* layers, CWnd* view);
    /// Draws the visible list as `CMyObList::Draw` does. Printing cannot be interrupted.
    int Draw(CDC* dc, CWnd* view, const CDPoint* offset);
    int CanClose() const { return RgnList.CanClose(); }
    void SetCanClose(int canClose) { RgnList.SetCanClose(canClose); }
    void SetStop(int canStop) { RgnList.SetStop(canStop); }

    /// Copies of the parts of the drawing inside `boundary`, which the caller owns.
    CMyObList* MakeClipList(CLine* boundary) const;

private:
    int NextOperation() const;
    /// Once the operation count nears the last number that a stamp holds, numbers the operations
    /// that can still be undone or redone from 2 again, and all before them 1.
    void KeepStampsInRange();
    bool CollectVisible(const CVect* box, const CLayerActivation* layers, const CWnd& view);

    unsigned rebuilds_ = 0;
};
