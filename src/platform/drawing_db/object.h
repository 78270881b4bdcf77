#pragma once

#include <memory>

#include "platform/base/string.h"
#include "platform/drawing_db/smart_pointer.h"

class OdDbDatabase;

/// Drawings are saved in code page 932, so the database holds its text that way too.
using OdString = CString;

namespace OdDb {
/// Nothing is paged or locked, so both modes give the same access.
enum OpenMode { kForRead, kForWrite };
}  // namespace OdDb

/// Anything that a drawing database holds.
class PLATFORM_API OdDbObject {
public:
    OdDbObject() = default;
    OdDbObject(const OdDbObject&) = delete;
    OdDbObject& operator=(const OdDbObject&) = delete;
    virtual ~OdDbObject();
};
using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

/// Gives `Class`, derived from `Base`, its `createObject`.
template <class Class, class Base>
class PLATFORM_API OdCreatable : public Base {
public:
    static OdSmartPtr<Class> createObject() { return OdSmartPtr<Class>(std::make_shared<Class>()); }
};

/// Refers to an object of a database without keeping it alive.
class PLATFORM_API OdDbObjectId {
public:
    OdDbObjectId() = default;
    explicit OdDbObjectId(const OdDbObjectPtr& object) : object_(object.shared()) {}

    bool isNull() const { return object_.expired(); }
    /// Raises `OdError` when the id is null.
    OdDbObjectPtr safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead) const;

    friend bool operator==(const OdDbObjectId& a, const OdDbObjectId& b)
    {
        return a.object_.lock() == b.object_.lock();
    }

private:
    std::weak_ptr<OdDbObject> object_;
};
