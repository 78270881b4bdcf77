#pragma once

#include "quenda2/core/geometry/point.h"
#include "quenda2/objects/arc/angle_range.h"

class CStroke;
class CMyObList;

namespace dxf {

class GroupReader;

/// The plane in which a 2D entity gives its points and angles, known by its extrusion direction.
///
/// CAD programs write a mirrored 2D entity as seen from behind, with the extrusion (0, 0, -1):
/// its own x is then the world's -x, its y the world's y, and what it calls counter-clockwise runs
/// clockwise in the world. That plane is taken into account. Any other extrusion is read as the
/// plane of the drawing, (0, 0, 1).
///
///     dxf::ObjectPlane plane;
///     while (group.NextOfEntity()) {
///         if (plane.Take(group))
///             continue;
///         ...
///     }
///     Ori = plane.ToWorld(Ori);
class ObjectPlane {
public:
    /// Takes the group when it is a part of the extrusion direction, and tells whether it did.
    bool Take(const GroupReader& group);

    /// Whether the entity is seen from behind, so that its own x is the world's -x.
    bool IsMirrored() const;

    /// A point of the entity's own coordinates, in the world's.
    CDPoint ToWorld(const CDPoint& p) const;
    /// A direction of the entity's own, in radians, as a direction of the world.
    double ToWorld(double direction) const;
    /// The angles counter-clockwise from `range.start` to `range.end` in the entity's own plane,
    /// as the angles counter-clockwise in the world that cover the same arc.
    AngleRange ToWorld(const AngleRange& range) const;
    /// Brings an object that was read in the entity's own coordinates into the world's, with the
    /// object's own `Mirror`. A text stays readable: it mirrors its place and not its letters.
    void ToWorld(CStroke& object) const;
    void ToWorld(CMyObList& objects) const;

private:
    double x_ = 0;
    double y_ = 0;
    double z_ = 1;
};

}  // namespace dxf
