#include "quenda2/core/host_link/module.h"

#include <list>

#include "platform/windows/resources.h"
#include "quenda2/resources/library_resources.h"

void InitQuenda2Dll()
{
    static const AFX_EXTENSION_MODULE module{&LibraryResources()};
    static std::list<CDynLinkLibrary> links;
    links.emplace_back(module);
}

namespace {

[[gnu::constructor]] void JoinHostWhenLoaded()
{
    InitQuenda2Dll();
}

}  // namespace
