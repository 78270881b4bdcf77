#pragma once

#include <memory>

#include "quenda2/core/stroke.h"

/// What a tag in an archive stands for, for a reader that is to own it.
struct TaggedStroke {
    std::unique_ptr<CStroke> stroke;
    /// Whether it was the null tag, rather than a repeat that could not be copied.
    bool isNullTag = false;
};

/// Reads a tagged object of the class `expected`, which is `CStroke` or derived from it.
///
/// An object that the file names again has its owner already, so the reader gets a copy. It gets
/// nothing when that object is gone, or when the copies would outgrow the file by far.
TaggedStroke ReadOwnedStroke(CArchive& ar, const CRuntimeClass* expected);

/// The same for a reader that treats every kind of nothing alike.
template <class T>
std::unique_ptr<T> ReadOwned(CArchive& ar)
{
    return std::unique_ptr<T>(
        static_cast<T*>(ReadOwnedStroke(ar, RUNTIME_CLASS(T)).stroke.release()));
}
