/*
 * Keeps the tables behind the name and data handles. Both kinds, and conversations too, draw their
 * numbers from one counter, so a number stands for one thing only. Names are shared and counted by
 * holder, whereas each data block has a single handle and goes at the first free.
 */
#include "platform/system/private/dde_handles.h"

#include <map>
#include <string>

#include "platform/system/private/named_socket.h"
#include "platform/windows/private/lasting.h"

namespace {

struct Name {
    CString text;
    // The form in which names are compared; `text` keeps the first spelling.
    std::string folded;
    int holders = 1;
};

struct Handles {
    std::map<HSZ, Name> names;
    std::map<HDDEDATA, std::string> data;
    // Starting here makes the first handle 0x8001, so that no data handle can be mistaken for
    // `FALSE`, `TRUE` or `DDE_FACK`.
    UINT_PTR last = DDE_FACK;
};

Handles& TheHandles()
{
    return Lasting<Handles>();
}

}  // namespace

UINT_PTR NewDdeHandle()
{
    return ++TheHandles().last;
}

HSZ DdeCreateStringHandleA(const CString& text)
{
    if (text.IsEmpty())
        return {};
    std::string folded = FoldedLinkName(text.View());
    for (auto& [handle, name] : TheHandles().names) {
        if (name.folded == folded) {
            ++name.holders;
            return handle;
        }
    }
    const HSZ handle{NewDdeHandle()};
    TheHandles().names[handle] = {text, std::move(folded)};
    return handle;
}

void DdeFreeStringHandle(HSZ name)
{
    auto& names = TheHandles().names;
    if (const auto found = names.find(name); found != names.end() && --found->second.holders == 0)
        names.erase(found);
}

CString DdeQueryStringA(HSZ name)
{
    const auto& names = TheHandles().names;
    const auto found = names.find(name);
    return found == names.end() ? CString() : found->second.text;
}

HDDEDATA DdeCreateDataHandle(std::string_view bytes)
{
    const HDDEDATA handle = NewDdeHandle();
    TheHandles().data[handle] = bytes;
    return handle;
}

std::string_view DdeAccessData(HDDEDATA data)
{
    const auto& blocks = TheHandles().data;
    const auto found = blocks.find(data);
    // The view points into the map's own string, which stays put while other blocks come and go.
    return found == blocks.end() ? std::string_view() : found->second;
}

void DdeFreeDataHandle(HDDEDATA data)
{
    TheHandles().data.erase(data);
}
