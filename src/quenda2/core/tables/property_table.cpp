/*
 * Reads and writes tables that hold values of one kind, chosen by `Kind`; the free functions find
 * a table by name and pass the call on. A read of a missing key leaves the caller's output as it
 * was, and the result does not show this, because the kind comes back either way.
 */
#include "quenda2/core/tables/property_table.h"

namespace {

template <class Value>
void CopyOut(const std::map<int, Value>& values, int key, Value* out)
{
    // `out` may be null, so a caller need pass only the output that it wants.
    if (const auto found = values.find(key); out && found != values.end())
        *out = found->second;
}

CPropTable* TableNamed(const PropTables& tables, const CString& name)
{
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : found->second;
}

}  // namespace

int CPropTable::Get(int key, CObject** object, CString* text, double* number) const
{
    if (Kind == kObjects)
        CopyOut(Objects, key, object);
    else if (Kind == kStrings)
        CopyOut(Strings, key, text);
    else if (Kind == kNumbers)
        CopyOut(Numbers, key, number);
    return Kind;
}

void CPropTable::Set(int key, CObject* object, const CString& text, double number)
{
    // An earlier value under the key is replaced; a replaced object is not deleted.
    if (Kind == kObjects)
        Objects[key] = object;
    else if (Kind == kStrings)
        Strings[key] = text;
    else if (Kind == kNumbers)
        Numbers[key] = number;
}

int GetPropTableValue(const PropTables& tables, const CString& name, int key, CObject** object,
                      CString* text, double* number)
{
    const CPropTable* table = TableNamed(tables, name);
    return table ? table->Get(key, object, text, number) : 0;
}

int SetPropTableValue(const PropTables& tables, const CString& name, int key, CObject* object,
                      const CString& text, double number)
{
    CPropTable* table = TableNamed(tables, name);
    if (table)
        table->Set(key, object, text, number);
    return table != nullptr;
}
