#pragma once

#include <cstddef>
#include <cstdlib>

/// A block of memory that one module may allocate and another free. It never moves, so the handle
/// is its address.
using HGLOBAL = void*;

/// Filled with zeros; null when there is no room.
inline HGLOBAL GlobalAlloc(std::size_t size)
{
    return std::calloc(size, 1);
}

inline void GlobalFree(HGLOBAL block)
{
    std::free(block);
}
