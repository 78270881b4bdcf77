#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <memory_resource>
#include <unordered_map>
#include <vector>

#include "platform/base/archive.h"

/// The classes and objects that an archive has met. They share one run of indexes, from 1, in the
/// order of their first appearance.
struct CArchive::ObjectTable {
    // When storing
    std::pmr::monotonic_buffer_resource memory;
    std::pmr::unordered_map<const void*, DWORD> indexes{&memory};
    std::vector<std::shared_ptr<const void>> retained;

    /// The index of a class or object met before. Otherwise 0, and it gets the next one.
    DWORD FindOrEnter(const void* address)
    {
        const auto [entry, isNew] = indexes.emplace(address, indexes.size() + 1);
        return isNew ? 0 : entry->second;
    }

    // When loading. An entry holds neither while its object is still being read.
    struct Entry {
        const CRuntimeClass* serialClass = nullptr;
        CObject* object = nullptr;
        const CRuntimeClass* classOfObject = nullptr;
        /// The object's size and depth, had every repeat inside it been written in full.
        ULONGLONG bytes = 0;
        int depth = 0;
    };
    ULONGLONG bytesRepeated = 0;
    /// The deepest nesting reached within the object that is being read.
    int deepest = 0;
    /// Not a vector: growing one would touch more than twice the memory.
    std::deque<Entry> entries{1};

    Entry At(DWORD index) const { return index < entries.size() ? entries[index] : Entry{}; }

    /// Books a copy of the entry's object, to lie inside `nesting` others, if there is room for it.
    bool BookCopy(const Entry& entry, int nesting, ULONGLONG bytesRead)
    {
        // Few, because a curve takes a thousand times its stored size once it is loaded.
        constexpr ULONGLONG kFreeBytes = 1 << 16;
        constexpr ULONGLONG kGrowth = 4;
        if (bytesRepeated + entry.bytes > kFreeBytes + kGrowth * bytesRead ||
            nesting + entry.depth > kMaxNesting)
            return false;
        bytesRepeated += entry.bytes;
        deepest = std::max(deepest, nesting + entry.depth);
        return true;
    }
};
