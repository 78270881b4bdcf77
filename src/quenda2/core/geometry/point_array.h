#pragma once

#include <memory>

#include "platform/base/array.h"
#include "platform/base/items_as.h"
#include "quenda2/core/geometry/point.h"

class CDC;
class CViewInfo;

/// An array of pointers to points on the heap.
///
/// Destroying the array leaves the points alive, because arrays may share them; their one owner
/// calls `DeleteAll`. An index outside the array raises `CInvalidArgException`.
class QUENDA2_API CDPArray : public CPtrArray {
public:
    CDPoint* GetPt(int index) const { return static_cast<CDPoint*>(GetAt(index)); }
    /// Does not delete the point that it replaces.
    void SetPt(int index, CDPoint* p) { SetAt(index, p); }
    /// Returns the index of `p`.
    int AddPt(CDPoint* p) { return Add(p); }
    /// Shares the first `count` points of `other`, or all of them for -1. Returns the new size.
    int AddPt(const CDPArray* other, int count = -1);

    /// Deletes the points and empties the array.
    void DeleteAll();
    void DeleteItem() { DeleteAll(); }

    /// The index of the first point equal to `p`, or -1.
    int Serch(const CDPoint* p) const;
    /// The first of the points nearest to `p`; null when there is none or `p` is null.
    CDPoint* SerchNear(const CDPoint* p) const;
    /// Orders the first `count` points by their distance from `reference`. The pointers stay in
    /// their places and the points exchange their contents.
    void SortPoints(const CDPoint* reference, int count);

    void SetFlag(INT_PTR flag);
    /// Fills `out` with the points whose flag is their own index, and returns their number.
    int GetFlagMatching(CDPArray* out, int /*unused*/) const;

    /// Marks each point with a crossed circle.
    void Draw(CDC* dc, const CViewInfo* view) const;

    auto begin() const { return ItemsAs<CDPoint, CPtrArray>(*this).begin(); }
    auto end() const { return ItemsAs<CDPoint, CPtrArray>(*this).end(); }
};

/// A point array that deletes its points, unless it is released.
class OwnedPoints {
public:
    OwnedPoints() : OwnedPoints(new CDPArray) {}
    /// Takes over an array and its points. Null gives an empty array.
    explicit OwnedPoints(CDPArray* points) : points_(points ? points : new CDPArray) {}

    void Add(const CDPoint& p) { points_->AddPt(p.Copy()); }

    CDPArray* get() const { return points_.get(); }
    CDPArray* operator->() const { return get(); }
    CDPArray* release() { return points_.release(); }
    auto begin() const { return points_->begin(); }
    auto end() const { return points_->end(); }

private:
    struct Deleter {
        void operator()(CDPArray* points) const
        {
            points->DeleteAll();
            delete points;
        }
    };
    std::unique_ptr<CDPArray, Deleter> points_;
};
