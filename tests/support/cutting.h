/*
 * Turns written-out points into the array that the core's methods take, turns such arrays back
 * into values, and cuts an object so that a test can look at the pieces by their class.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/object_list.h"

inline OwnedPoints PointArrayOf(std::initializer_list<CDPoint> points)
{
    OwnedPoints array;
    for (const CDPoint& point : points)
        array.Add(point);
    return array;
}

inline std::vector<CDPoint> ValuesOf(const CDPArray& points)
{
    std::vector<CDPoint> values;
    for (const CDPoint* point : points)
        values.push_back(*point);
    return values;
}

/// The pieces that `Cut` makes of an object, all of which must be of the class `T`.
template <class T>
class CutPieces {
public:
    CutPieces(CStroke& object, std::initializer_list<CDPoint> cuts)
        : list_(object.Cut(PointArrayOf(cuts).get()))
    {
        // The cast is to a reference, so a piece of another class throws std::bad_cast here and is
        // never stored as null.
        for (CStroke* piece : list_)
            pieces_.push_back(&dynamic_cast<T&>(*piece));
    }

    int size() const { return static_cast<int>(pieces_.size()); }
    T& operator[](int index) const { return *pieces_.at(index); }

private:
    // Holds the pieces for as long as the test looks at them; `pieces_` has plain pointers to the
    // same objects.
    OwnedList list_;
    std::vector<T*> pieces_;
};
