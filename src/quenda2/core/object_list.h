#pragma once

#include <array>
#include <memory>

#include "platform/base/array.h"
#include "platform/base/device_geometry.h"
#include "platform/base/items_as.h"
#include "platform/base/list.h"
#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/layer_table.h"

class CProgressDlg;

/// A list of drawing objects, and the operations on all of them at once.
///
/// Destroying the list leaves the objects alive, because lists may share them; their one owner
/// calls `DeleteAll`. A list or array that an operation returns is new and belongs to the caller,
/// with all it holds.
class QUENDA2_API CMyObList : public CObList {
public:
    DECLARE_SERIAL(CMyObList)

    /// The preview of a list with more objects than this is only its box.
    static int ViewRectCount;
    /// Kept for the host.
    static int bBreakDraw;

    static int GetRectCount() { return ViewRectCount; }
    static void SetBreak(int stop) { bBreakDraw = stop; }

    /// The extent as `SetMinMax` last found it and `Offset` has moved it since.
    CVect Box;
    /// Kept for the host; `Copy` carries them over.
    std::array<double, 2> SpareFactors = {1, 1};

    /// Stores the objects in the form that the document version knows, which may leave some out or
    /// break them up. Loading appends objects for the list's owner, and none when it fails.
    void Serialize(CArchive& ar) override;

    auto begin() const { return CastingIterator<CStroke, Iterator>(CObList::begin()); }
    auto end() const { return CastingIterator<CStroke, Iterator>(CObList::end()); }

    // Membership

    /// Shares the objects of `source`, if any. With `del` 1 it deletes `source`, but not them.
    void AddTailList(CMyObList* source, int del);
    /// Deletes the objects and empties the list.
    void DeleteAll();
    /// Takes out the objects for which `matches(CStroke*)` holds, asking in list order, and returns
    /// their number. It deletes none, but `matches` may.
    template <class Predicate>
    int RemoveIf(Predicate matches);
    /// The same, and deletes them.
    template <class Predicate>
    int DeleteIf(Predicate matches);
    /// Null for an empty list.
    CStroke* GetFirstStroke() const;
    int GetTypeCount(UINT kind) const;
    /// Makes `out` share the objects of that name, and returns their number.
    int MakeListFromEntName(const CString& name, CMyObList* out) const;
    /// Deletes each polyline that repeats an earlier one; with `all` 1, that one too.
    void RemoveSameShape(int all);
    /// Deletes the objects that `Correct` gives up and those not inside `box`, if given. Returns
    /// their number.
    int CorrectStroke(const CVect* box);

    // Properties of every object

    void SetEntName(const CString& name);
    void SetProperty(UINT property, int value);
    void ChangeProperty(UINT property, int value) { SetProperty(property, value); }
    void SetItemPropScale(double scale);
    void ChangeFillcolor(COLORREF colour);
    void SetGroupID(int group);
    /// Numbers the groups afresh from `last` + 1 and dissolves those of one object. It reorders the
    /// list so that each group is together.
    void SetAnotherGroupID(int last);
    void SetAddID(int operation);
    void SetSnapAll(int level);
    void CountStrokeEachLayer(int counts[CLayerActivation::kMaxLayers]) const;
    /// Fills `names` with the fonts in use, each once, and returns their number.
    int ListupUsedFontName(CStringArray* names) const;
    /// -1 for a font that is not among `names` or has no name.
    static int GetFontIndex(const CStringArray* names, const CString& font);

    // Measuring and picking

    /// Brings `Box` up to date. That of an empty list is inside out.
    void SetMinMax();
    /// The present extent, leaving `Box` alone.
    void GetMinMax(CDPoint* min, CDPoint* max) const;
    /// The nearest point on any object, or (0, 0). Only it and `distance` belong to the nearest
    /// object: `hit` and `onSegment` are as the last left them, and the other two are not written.
    CDPoint GetOnlineNear(const CDPoint* p, int& hit, double& distance, int& onSegment,
                          CVect* segment, int& index) const;
    /// The nearest defining point, or (0, 0); `index` is as the last object left it.
    CDPoint GetOldPoint(const CDPoint* p, int& index, double& distance) const;
    /// The crossings of the other objects with `stroke`. Each flag is the address of that other.
    CDPArray* MakeCrossPointArray(CStroke* stroke) const;
    /// The crossings of every pair. Each flag is the address of the earlier object.
    CDPArray* MakeCrossPointArray() const;

    // Editing in place, as in `CStroke`

    void Offset(const CDPoint* displacement, int whole);
    void Rot(const CDPoint* centre, double angle);
    void Mirror(const CVect* axis);
    void Stretch(double xFactor, double yFactor, int flag);

    // New lists from this one

    /// Brings this list's `Box` up to date, but not the copy's.
    CMyObList* Copy(const CDPoint* displacement);
    /// Divides the scale of each copy by `factor.x`. A null `base` is the origin.
    CMyObList* CopyMagnify(CDPoint factor, const CDPoint* base, int adapt) const;
    CMyObList* TransformIntoLines() const;
    /// The single segments of the polylines.
    CMyObList* MakeSeparateLines() const;
    /// The parts inside `boundary`; null when cancelled. `progress`, if given, runs `from` to `to`.
    CMyObList* MakeClipList(CLine* boundary, CProgressDlg* progress, int from, int to) const;
    /// The outline of the union of the closed shapes (`mode` 1) or of their common part (0); null
    /// when cancelled.
    CMyObList* MakeBoolList(int mode) const;
    /// Lines and curves as polylines, joined where their ends meet within `tolerance`, and then
    /// copies of the other objects. Null when there is nothing to join, or when cancelled.
    CMyObList* MakeConnectList(CProgressDlg* progress, int from, int to, double tolerance) const;

    // Drawing

    /// Fills, then draws. In `kDrawNormal` it keeps the host alive by dispatching messages between
    /// objects, and gives way to a command, a request to close, or a newer paint of the view, which
    /// also empties the list. With `boxIfBig` 1 a big list draws only `Box`. Returns 0 when it has
    /// finished and 1 when it was stopped or refused.
    int Draw(CDC* dc, CWnd* view, const CDPoint* offset, int mode, int boxIfBig);
    /// Like `Draw`, it empties a list that is corrupt.
    void Fill(CDC* dc, CWnd* view);
    /// Draws the objects with their captured points displaced.
    void DrawOffset(CDC* dc, CWnd* view, const CDPoint* offset, int mode) const;
    void DrawRot(CDC* dc, CWnd* view, const CDPoint* centre, double angle) const;
    void DrawMirror(CDC* dc, CWnd* view, const CVect* axis) const;
    /// Selects the view's pen and makes its colour the text colour. Returns the pen before it.
    static CPen* SelectPen(CDC* dc, CWnd* view, int mode, int lineType);
    /// The part of the current view, in device units, that the objects of a `StrokeSet` cover.
    CRect GetInvalidateArea(int set, int value) const;

    /// Whether `Draw` dispatches messages.
    int CanStop() const { return canStop_; }
    void SetStop(int canStop) { canStop_ = canStop; }
    /// 0 from the start of a drawing until one has run to its end.
    int CanClose() const { return canClose_; }
    void SetCanClose(int canClose) { canClose_ = canClose; }
    bool IsDrawing() const { return drawing_; }

    // FG-GML import. `zone` 0 to 18 stands for the plane zones 1 to 19, `origin` is in that zone's
    // metres, and `scale` is the denominator of the drawing's scale.

    /// Finds the common origin from the grid squares in the files' names. Returns 0 when none has
    /// one, or the zone cannot be had.
    int PreLoadGML(const CStringArray* paths, int zone, CDPoint* origin);
    /// Loads each file on a layer of its own, from the active one on, and reports the origin used.
    /// Each layer takes its file's name for export just before that file is read. Returns 0, and
    /// empties the list, when a file is cancelled or cannot be read. Returns 0 before anything
    /// changes when there is no current view, no origin, no positive scale or too few layers.
    int LoadGML_Multi(const CStringArray* paths, int zone, CDPoint* origin, double scale);
    /// Appends the contours and spot heights of one file and returns 1. A cancel empties the list
    /// and gives 0. A file that cannot be read, or a wrong zone or scale, adds nothing and gives
    /// -1.
    int LoadGML(const CString& path, int zone, const CDPoint* origin, double scale);

private:
    bool FillObjects(CDC* dc, CWnd* view);
    bool DrawObjects(CDC* dc, CWnd* view, const CDPoint* offset, int mode);

    int canStop_ = 1;
    int canClose_ = 1;
    bool drawing_ = false;
};

template <class Predicate>
int CMyObList::RemoveIf(Predicate matches)
{
    const int before = GetCount();
    for (POSITION next = GetHeadPosition(); next;) {
        POSITION at = next;
        if (matches(static_cast<CStroke*>(GetNext(next))))
            RemoveAt(at);
    }
    return before - GetCount();
}

template <class Predicate>
int CMyObList::DeleteIf(Predicate matches)
{
    return RemoveIf([&](CStroke* stroke) {
        const bool doomed = matches(stroke);
        if (doomed)
            delete stroke;
        return doomed;
    });
}

/// An object list that deletes its objects, unless it is released.
class OwnedList {
public:
    OwnedList() : OwnedList(new CMyObList) {}
    /// Takes over a list and its objects. Null gives an empty list.
    explicit OwnedList(CMyObList* list) : list_(list ? list : new CMyObList) {}

    /// Appends the object, unless it is null, and returns it.
    template <class T>
    T* Add(std::unique_ptr<T> stroke)
    {
        if (stroke)
            list_->AddTail(stroke.get());
        return stroke.release();
    }
    /// Takes over the objects of `other`.
    void Append(OwnedList other) { other.MoveTo(*list_); }
    /// Hands the objects to the owner of `list`, at its tail.
    void MoveTo(CMyObList& list) { list.SpliceTail(*list_); }

    CMyObList* get() const { return list_.get(); }
    CMyObList* operator->() const { return get(); }
    CMyObList& operator*() const { return *list_; }
    CMyObList* release() { return list_.release(); }
    auto begin() const { return list_->begin(); }
    auto end() const { return list_->end(); }

private:
    struct Deleter {
        void operator()(CMyObList* list) const
        {
            list->DeleteAll();
            delete list;
        }
    };
    std::unique_ptr<CMyObList, Deleter> list_;
};
