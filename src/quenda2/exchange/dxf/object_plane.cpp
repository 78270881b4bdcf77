#include "quenda2/exchange/dxf/object_plane.h"

#include <cmath>
#include <numbers>

#include "quenda2/core/geometry/vect.h"
#include "quenda2/core/object_list.h"
#include "quenda2/exchange/dxf/group_reader.h"

namespace dxf {
namespace {

enum ExtrusionGroup : int { kExtrusionX = 210, kExtrusionY = 220, kExtrusionZ = 230 };

// Writers give the direction as a unit vector, to about as many digits as a double has.
constexpr double kAlongZ = 1e-9;

// The mirror is exact, so that the ends of an arc fall on the mirrored points of its circle.
constexpr double kHalfTurn = std::numbers::pi;

/// The mirror that takes the entity's own x to the world's -x.
CVect WorldYAxis()
{
    return {0, 0, 0, 1};
}

}  // namespace

bool ObjectPlane::Take(const GroupReader& group)
{
    switch (group.Code()) {
        case kExtrusionX: x_ = group.Number(); return true;
        case kExtrusionY: y_ = group.Number(); return true;
        case kExtrusionZ: z_ = group.Number(); return true;
        default: return false;
    }
}

bool ObjectPlane::IsMirrored() const
{
    return z_ < 0 && std::hypot(x_, y_) <= kAlongZ * -z_;
}

CDPoint ObjectPlane::ToWorld(const CDPoint& p) const
{
    return IsMirrored() ? CDPoint(-p.x, p.y, p.flag) : p;
}

double ObjectPlane::ToWorld(double direction) const
{
    return IsMirrored() ? kHalfTurn - direction : direction;
}

AngleRange ObjectPlane::ToWorld(const AngleRange& range) const
{
    // Seen from behind, the arc runs clockwise from its start: counter-clockwise from its end.
    return IsMirrored() ? AngleRange{ToWorld(range.end), ToWorld(range.start)} : range;
}

void ObjectPlane::ToWorld(CStroke& object) const
{
    if (const CVect axis = WorldYAxis(); IsMirrored())
        object.Mirror(&axis);
}

void ObjectPlane::ToWorld(CMyObList& objects) const
{
    if (const CVect axis = WorldYAxis(); IsMirrored())
        objects.Mirror(&axis);
}

}  // namespace dxf
