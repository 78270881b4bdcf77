#pragma once

#include <string_view>

#include "platform/base/export.h"
#include "platform/base/types.h"

class CArchive;
class CObject;

/// What is known of a class at run time. Archives name classes by these records.
struct PLATFORM_API CRuntimeClass {
    static constexpr UINT kNoSchema = 0xFFFF;

    const char* m_lpszClassName;
    const CRuntimeClass* (*m_pfnGetBaseClass)() = nullptr;
    CObject* (*m_pfnCreateObject)() = nullptr;
    UINT m_wSchema = kNoSchema;  ///< `kNoSchema` for a class that archives cannot hold.

    /// A new object that the caller owns; null when the class cannot be created by name.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    bool IsDerivedFrom(const CRuntimeClass* base) const;

    /// The serial class of that name in any loaded module, or null.
    static const CRuntimeClass* FromName(std::string_view name);
};

/// Makes a serial class known by name for as long as its module is loaded.
class PLATFORM_API ClassRegistration {
public:
    explicit ClassRegistration(const CRuntimeClass* serialClass);
    ~ClassRegistration();
    ClassRegistration(const ClassRegistration&) = delete;
    ClassRegistration& operator=(const ClassRegistration&) = delete;

private:
    const CRuntimeClass* class_;
};

/// The root of the classes that have a run-time class or are stored in archives.
class PLATFORM_API CObject {
public:
    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const { return GetThisClass(); }
    virtual ~CObject() = default;
    /// Stores or loads the object's fields, as the archive's direction says.
    virtual void Serialize(CArchive& /*ar*/) {}
    virtual void AssertValid() const {}
    virtual void Dump() const {}

    BOOL IsKindOf(const CRuntimeClass* kind) const
    {
        return GetRuntimeClass()->IsDerivedFrom(kind);
    }

    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

// The DECLARE macros stand in the public part of a class, the IMPLEMENT macros in its source file.

#define DECLARE_DYNAMIC(Class)                            \
    static const CRuntimeClass* GetThisClass();           \
    const CRuntimeClass* GetRuntimeClass() const override \
    {                                                     \
        return GetThisClass();                            \
    }

#define DECLARE_SERIAL(Class) \
    DECLARE_DYNAMIC(Class)    \
    static CObject* CreateObject();

#define IMPLEMENT_RUNTIMECLASS(Class, Base, create, schema)                                 \
    const CRuntimeClass* Class::GetThisClass()                                              \
    {                                                                                       \
        static constexpr CRuntimeClass record{#Class, &Base::GetThisClass, create, schema}; \
        return &record;                                                                     \
    }

#define IMPLEMENT_DYNAMIC(Class, Base) \
    IMPLEMENT_RUNTIMECLASS(Class, Base, nullptr, CRuntimeClass::kNoSchema)

#define IMPLEMENT_SERIAL(Class, Base, schema)                         \
    IMPLEMENT_RUNTIMECLASS(Class, Base, &Class::CreateObject, schema) \
    CObject* Class::CreateObject()                                    \
    {                                                                 \
        return new Class;                                             \
    }                                                                 \
    static const ClassRegistration registrationOf##Class(RUNTIME_CLASS(Class));
