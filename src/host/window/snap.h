#pragma once

#include <optional>

#include "quenda2/core/geometry/point.h"

class CCombo1Info;
class CMyObList;

namespace host {

/// The point that a point mode makes of `p`, on the objects within `reach` of it; none when they
/// offer none. Both are in paper millimetres.
std::optional<CDPoint> SnapPoint(const CMyObList& objects, const CDPoint& p, double reach,
                                 const CCombo1Info& mode);

}  // namespace host
