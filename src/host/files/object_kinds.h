#pragma once

#include <iterator>

#include "quenda2/core/stroke.h"

namespace host {

/// What reports call the kind of the object.
inline const char* KindNameOf(const CStroke& object)
{
    // By `StrokeKind`.
    constexpr const char* kNames[] = {"other", "polyline",   "arc",    "ellipse",
                                      "curve", "text",       "leader", "dimension",
                                      "hatch", "point mark", "block",  "image"};
    const UINT kind = object.GetStrokeType();
    return kNames[kind < std::size(kNames) ? kind : kKindNone];
}

}  // namespace host
