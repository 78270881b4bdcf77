#pragma once

#include <map>

#include "platform/base/string.h"

class CObject;

/// Values of one kind under integer keys. It does not own the objects.
class CPropTable {
public:
    enum ValueKind : int { kObjects = 1, kStrings, kNumbers };

    /// A table of any other kind holds nothing.
    int Kind = 0;
    std::map<int, CObject*> Objects;
    std::map<int, CString> Strings;
    std::map<int, double> Numbers;

    explicit CPropTable(int kind = 0) : Kind(kind) {}

    /// Writes the value of `key`, if there is one, to the output of the table's kind. Returns the
    /// kind either way.
    int Get(int key, CObject** object, CString* text, double* number) const;
    /// Keeps the argument of the table's kind.
    void Set(int key, CObject* object, const CString& text, double number);
};

/// Tables by name. It does not own them.
using PropTables = std::map<CString, CPropTable*>;

/// `CPropTable::Get` of the table `name`; 0 when there is none.
int GetPropTableValue(const PropTables& tables, const CString& name, int key, CObject** object,
                      CString* text, double* number);
/// `CPropTable::Set` of the table `name`. Returns whether there is one.
int SetPropTableValue(const PropTables& tables, const CString& name, int key, CObject* object,
                      const CString& text, double number);
