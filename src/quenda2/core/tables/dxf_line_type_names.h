#pragma once

#include <map>
#include <optional>

#include "platform/base/string.h"
#include "quenda2/export.h"

/// A DXF line-type name as DXF compares names: in either case alike, so with its letters in
/// capitals.
QUENDA2_API CString DxfNameInCapitals(const CString& name);

/// The name of the line type that an external reference brought, without the reference's part:
/// "HIDDEN" of "PLAN$0$HIDDEN", which the reference was bound as, and of "PLAN|HIDDEN". Any other
/// name is its own.
QUENDA2_API CString OwnDxfName(const CString& name);

/// The line types that the LTYPE table of a DXF file defines, each as the style of its pattern.
class QUENDA2_API DxfLineTypeNames {
public:
    /// A name given twice keeps the style it was given first.
    void Add(const CString& name, int style);
    /// A `LineStyle`; nothing when the table does not define that name.
    std::optional<int> StyleOf(const CString& name) const;

private:
    /// By name in capitals.
    std::map<CString, int> styles_;
};
