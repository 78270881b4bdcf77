/*
 * Lets a range-for over a collection of untyped pointers yield typed ones. `ItemsAs` wraps the
 * collection's own `begin` and `end`, and the wrapper casts an item when it is dereferenced, so no
 * items are copied.
 */
#pragma once

#include <cstddef>
#include <iterator>

/// Walks a collection of `void*` or `CObject*` as the `T*` that they are.
template <class T, class Iterator>
class CastingIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = T*;

    CastingIterator() = default;
    explicit CastingIterator(Iterator at) : at_(at) {}

    // The cast is not checked at run time; the caller must know that the item is a `T`.
    T* operator*() const { return static_cast<T*>(*at_); }
    CastingIterator& operator++()
    {
        ++at_;
        return *this;
    }
    CastingIterator operator++(int) { return CastingIterator(at_++); }
    bool operator==(const CastingIterator&) const = default;

private:
    Iterator at_{};
};

/// For `for (CDPoint* p : ItemsAs<CDPoint>(array))`.
template <class T, class Collection>
auto ItemsAs(const Collection& collection)
{
    using Iterator = CastingIterator<T, decltype(collection.begin())>;
    struct Range {
        Iterator first, last;
        Iterator begin() const { return first; }
        Iterator end() const { return last; }
    };
    // Holds iterators, not the collection, which must outlive the loop.
    return Range{Iterator(collection.begin()), Iterator(collection.end())};
}
