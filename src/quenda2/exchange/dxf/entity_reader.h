#pragma once

#include "quenda2/core/object_list.h"
#include "quenda2/core/tables/dxf_tables.h"

namespace dxf {

/// Reads the entity that `keyword` names into new objects of the class that knows it: one object,
/// or for a mesh one line for each face, row and column.
///
/// The list is empty when no class knows the entity, or when it holds nothing to draw. Either way
/// all of the entity is consumed, and `keyword` holds the next one's name; nothing at the end of
/// the file. The objects start with the properties for new objects. A member of a `block` starts
/// with that block's instead, and its text is in the font of dimensions. `result`, if given,
/// receives what the object's reader returned; 0 when there is no reader. An invisible entity is
/// read and left out.
///
/// `looks`, if given, holds how the entity looks where its groups say nothing, and receives what
/// they said.
QUENDA2_API OwnedList ReadEntity(CStdioFile* file, dxfLTypes* tables, CString& keyword,
                                 const CStroke* block = nullptr, int* result = nullptr,
                                 DxfLooks* looks = nullptr);

/// The kind under which an invisible entity that a reader left out is counted: "invisible CIRCLE".
inline CString InvisibleKind(const CString& keyword)
{
    return "invisible " + keyword;
}

}  // namespace dxf
