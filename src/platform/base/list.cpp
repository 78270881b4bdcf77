/*
 * Searches a linked list and changes its chain of nodes. Nodes are made in `Link` and destroyed in
 * `Unlink`, which keep neighbours, ends and counters in step; `SpliceTail` instead hands over a
 * whole chain.
 */
#include "platform/base/list.h"

#include <utility>

IMPLEMENT_DYNAMIC(CObList, CObject)

POSITION CObList::Find(const CObject* object) const
{
    POSITION at = head_;
    while (at && at->object != object)
        at = at->next;
    return at;
}

POSITION CObList::FindIndex(int index) const
{
    if (index < 0 || index >= count_)
        return nullptr;
    POSITION at = head_;
    for (; index > 0; --index)
        at = at->next;
    return at;
}

void CObList::AddTail(const CObList* other)
{
    // Counted, because the other list may be this one.
    POSITION at = other ? other->head_ : nullptr;
    // A list A, B added to itself stops after two steps as A, B, A, B; a walk to null would keep
    // meeting the nodes just added.
    for (int left = at ? other->count_ : 0; left > 0; --left)
        AddTail(GetNext(at));
}

void CObList::SpliceTail(CObList& other)
{
    // Spliced onto itself, the chain would become a ring; an empty list has no head to relink
    // below.
    if (&other == this || other.IsEmpty())
        return;
    other.head_->previous = tail_;
    (tail_ ? tail_->next : head_) = std::exchange(other.head_, nullptr);
    tail_ = std::exchange(other.tail_, nullptr);
    count_ += std::exchange(other.count_, 0);
    // The nodes live on, but elsewhere, so a walk over the other list must see its positions as
    // stale.
    ++other.removals_;
}

POSITION CObList::InsertBefore(POSITION at, CObject* object)
{
    return at ? Link(at->previous, at, object) : AddHead(object);
}

POSITION CObList::InsertAfter(POSITION at, CObject* object)
{
    return at ? Link(at, at->next, object) : AddTail(object);
}

void CObList::RemoveAll()
{
    while (head_)
        Unlink(head_);
}

POSITION CObList::Link(POSITION previous, POSITION next, CObject* object)
{
    auto* node = new ListNode{previous, next, object};
    (previous ? previous->next : head_) = node;
    (next ? next->previous : tail_) = node;
    ++count_;
    return node;
}

CObject* CObList::Unlink(POSITION at)
{
    // Raises on null before anything changes, and keeps the links and object readable after the
    // node is deleted.
    const ListNode node = Checked(at);
    (node.previous ? node.previous->next : head_) = node.next;
    (node.next ? node.next->previous : tail_) = node.previous;
    delete at;
    --count_;
    ++removals_;
    return node.object;
}
