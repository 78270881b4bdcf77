#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/base/export.h"

/// A call that the drawing database cannot carry out.
class PLATFORM_API OdError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Shared ownership of a drawing database or of an object in it.
template <class T>
class OdSmartPtr {
public:
    OdSmartPtr() = default;
    OdSmartPtr(std::nullptr_t) {}
    explicit OdSmartPtr(std::shared_ptr<T> object) : object_(std::move(object)) {}

    /// Converts up or down the class tree. Raises `OdError` when the object is not a `T`.
    template <class Other>
    OdSmartPtr(const OdSmartPtr<Other>& other)
        : object_(std::dynamic_pointer_cast<T>(other.shared()))
    {
        if (isNull() && !other.isNull())
            throw OdError("The drawing object is of another class");
    }

    bool isNull() const { return !object_; }
    T* get() const { return object_.get(); }
    const std::shared_ptr<T>& shared() const { return object_; }

    operator T*() const { return get(); }
    /// Raises `OdError` when null.
    T* operator->() const
    {
        if (isNull())
            throw OdError("There is no drawing object");
        return get();
    }

private:
    std::shared_ptr<T> object_;
};
