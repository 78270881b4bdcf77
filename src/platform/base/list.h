#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>

#include "platform/base/exception.h"
#include "platform/base/object.h"

/// One link of a `CObList`, which owns it.
struct ListNode {
    ListNode* previous;
    ListNode* next;
    CObject* object;
};

/// A place in a list, valid until that item is removed. Null is past either end.
using POSITION = ListNode*;

/// A doubly linked list of objects. It never deletes them. Reading at a null position, or from an
/// empty list, raises `CInvalidArgException`.
class PLATFORM_API CObList : public CObject {
public:
    DECLARE_DYNAMIC(CObList)

    CObList() = default;
    ~CObList() override { RemoveAll(); }

    int GetCount() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }

    CObject* GetHead() const { return GetAt(head_); }
    CObject* GetTail() const { return GetAt(tail_); }
    POSITION GetHeadPosition() const { return head_; }
    POSITION GetTailPosition() const { return tail_; }
    CObject* GetAt(POSITION at) const { return Checked(at).object; }
    void SetAt(POSITION at, CObject* object) { Checked(at).object = object; }
    /// Returns the object at `at` and moves `at` on.
    CObject* GetNext(POSITION& at) const
    {
        CObject* object = GetAt(at);
        at = at->next;
        return object;
    }
    CObject* GetPrev(POSITION& at) const
    {
        CObject* object = GetAt(at);
        at = at->previous;
        return object;
    }

    /// Both take linear time and return null when there is no such item.
    POSITION Find(const CObject* object) const;
    POSITION FindIndex(int index) const;

    POSITION AddHead(CObject* object) { return Link(nullptr, head_, object); }
    POSITION AddTail(CObject* object) { return Link(tail_, nullptr, object); }
    /// Appends the other list's pointers.
    void AddTail(const CObList* other);
    /// Moves all items of another list here, in constant time.
    void SpliceTail(CObList& other);
    /// A null position is the head for `InsertBefore` and the tail for `InsertAfter`.
    POSITION InsertBefore(POSITION at, CObject* object);
    POSITION InsertAfter(POSITION at, CObject* object);

    CObject* RemoveHead() { return Unlink(head_); }
    CObject* RemoveTail() { return Unlink(tail_); }
    void RemoveAt(POSITION at) { Unlink(at); }
    void RemoveAll();

    /// Changes whenever an item is removed. A walk that calls out can tell by it that the position
    /// it holds is still valid.
    std::uint64_t GetRemovalCount() const { return removals_; }

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = CObject*;

        explicit Iterator(POSITION at = nullptr) : at_(at) {}
        CObject* operator*() const { return at_->object; }
        Iterator& operator++() { return *this = Iterator(at_->next); }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        POSITION at_;
    };
    Iterator begin() const { return Iterator(head_); }
    Iterator end() const { return Iterator(); }

private:
    static ListNode& Checked(POSITION at)
    {
        if (!at)
            AfxThrowInvalidArgException();
        return *at;
    }
    POSITION Link(POSITION previous, POSITION next, CObject* object);
    CObject* Unlink(POSITION at);

    POSITION head_ = nullptr;
    POSITION tail_ = nullptr;
    int count_ = 0;
    std::uint64_t removals_ = 0;
};
