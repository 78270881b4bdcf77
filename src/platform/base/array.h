#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/base/exception.h"
#include "platform/base/object.h"
#include "platform/base/string.h"

/// A growable array. An index outside it raises `CInvalidArgException`. An array of pointers never
/// deletes what they point to.
template <class T>
class PLATFORM_API CArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }

    const T& GetAt(int index) const { return items_[Checked(index, GetSize())]; }
    const T& operator[](int index) const { return GetAt(index); }
    T& operator[](int index) { return items_[Checked(index, GetSize())]; }
    void SetAt(int index, T item) { (*this)[index] = std::move(item); }
    void SetAtGrow(int index, T item)
    {
        if (index >= GetSize())
            items_.resize(static_cast<std::size_t>(index) + 1);
        SetAt(index, std::move(item));
    }

    /// Returns the index of the new item.
    int Add(T item)
    {
        items_.push_back(std::move(item));
        return GetSize() - 1;
    }
    void InsertAt(int index, T item)
    {
        items_.insert(begin() + Checked(index, GetSize() + 1), std::move(item));
    }
    void RemoveAt(int index) { items_.erase(begin() + Checked(index, GetSize())); }
    void RemoveAll() { items_.clear(); }

    /// New items are null, zero or empty. The array chooses its own growth.
    void SetSize(int size, int /*growBy*/ = -1)
    {
        if (size < 0)
            AfxThrowInvalidArgException();
        items_.resize(static_cast<std::size_t>(size));
    }
    void Reserve(std::size_t capacity) { items_.reserve(capacity); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static int Checked(int index, int limit)
    {
        if (index < 0 || index >= limit)
            AfxThrowInvalidArgException();
        return index;
    }

    std::vector<T> items_;
};

using CPtrArray = CArray<void*>;
using CObArray = CArray<CObject*>;
using CStringArray = CArray<CString>;
