#pragma once

#include <memory>

#include "quenda2/core/stroke.h"
#include "quenda2/core/tables/dxf_tables.h"

namespace dxf {

/// Reads the entity that `keyword` names into a new object of the class that knows it.
///
/// The result is null when no class does, or when the entity holds nothing to draw. Either way all
/// of the entity is consumed, and `keyword` holds the next one's name; nothing at the end of the
/// file. The object starts with the properties for new objects. A member of a `block` starts with
/// that block's instead, and its text is in the font of dimensions. `result`, if given, receives
/// what the object's reader returned; 0 when there is no reader. An invisible entity is read and
/// left out.
///
/// `looks`, if given, holds how the entity looks where its groups say nothing, and receives what
/// they said.
QUENDA2_API std::unique_ptr<CStroke> ReadEntity(CStdioFile* file, dxfLTypes* tables,
                                                CString& keyword, const CStroke* block = nullptr,
                                                int* result = nullptr, DxfLooks* looks = nullptr);

}  // namespace dxf
