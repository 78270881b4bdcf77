/*
 * Answers questions about run-time classes. Descent is found by following the records from base to
 * base, names by searching a shared list that `ClassRegistration` objects join and leave.
 */
#include "platform/base/object.h"

#include <vector>

namespace {

std::vector<const CRuntimeClass*>& SerialClasses()
{
    // Built on first use, so a registration in any source file can run first; it is also destroyed
    // after the static registrations that used it.
    static std::vector<const CRuntimeClass*> classes;
    return classes;
}

}  // namespace

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    return this == base || (m_pfnGetBaseClass && m_pfnGetBaseClass()->IsDerivedFrom(base));
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view name)
{
    for (const CRuntimeClass* serialClass : SerialClasses()) {
        if (name == serialClass->m_lpszClassName)
            return serialClass;
    }
    return nullptr;
}

ClassRegistration::ClassRegistration(const CRuntimeClass* serialClass) : class_(serialClass)
{
    SerialClasses().push_back(class_);
}

ClassRegistration::~ClassRegistration()
{
    std::erase(SerialClasses(), class_);
}

const CRuntimeClass* CObject::GetThisClass()
{
    static constexpr CRuntimeClass record{"CObject"};
    return &record;
}
