#pragma once

#include "platform/base/object.h"

// For a class whose run-time class can create objects, though archives do not know it by name.

#define DECLARE_DYNCREATE(Class) DECLARE_SERIAL(Class)

#define IMPLEMENT_DYNCREATE(Class, Base)                                                \
    IMPLEMENT_RUNTIMECLASS(Class, Base, &Class::CreateObject, CRuntimeClass::kNoSchema) \
    CObject* Class::CreateObject()                                                      \
    {                                                                                   \
        return new Class;                                                               \
    }
