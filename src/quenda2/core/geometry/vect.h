#pragma once

#include "quenda2/core/geometry/point.h"
#include "quenda2/core/stroke.h"

/// A segment; also a box, with its minimum corner as start and its maximum corner as end.
///
/// It is a `CStroke` so that it can stand in for an object when snapping, but it is never drawn,
/// stored or put into a list. Copying takes the two points and leaves the properties alone.
class QUENDA2_API CVect : public CStroke {
public:
    DECLARE_DYNAMIC(CVect)

    CDPoint StartPoint;
    CDPoint EndPoint;

    CVect() : CStroke(NeverListed{}) {}
    CVect(CDPoint start, CDPoint end) : CStroke(NeverListed{}), StartPoint(start), EndPoint(end) {}
    CVect(double x1, double y1, double x2, double y2) : CVect({x1, y1}, {x2, y2}) {}
    CVect(const CVect& other) : CVect(other.StartPoint, other.EndPoint) {}
    CVect& operator=(const CVect& other);

    bool operator==(const CVect& other) const;
    CVect& operator+=(const CDPoint& d);
    CVect& operator-=(const CDPoint& d) { return *this += -d; }
    void Reverse();

    double GetLength() const;
    double GetWidth() const;
    double GetHeigt() const;
    /// The direction from start to end, from -pi to pi.
    double GetAngle() const;
    /// The distance from `p` to the nearest point of the segment.
    double GetDistance(const CDPoint* p) const;

    /// Whether `p` lies inside or on the box. Puts the box in order as it goes: first its x values,
    /// then, unless they rule `p` out, its y values.
    int VectRgn(const CDPoint* p);
    /// Whether all four corners of `box` lie inside or on this box.
    int VectRgn(const CVect* box);
    /// Whether two ordered boxes are apart. Boxes that touch are not.
    int IsRectOuter(const CVect* other) const;

    /// A line along the segment that runs far past both ends; null for a segment of no length.
    /// The caller owns it.
    CLine* CreateLongLine() const;

    CVect* GetVect(int index, int count) const override;
    CDPoint BunkatuP(double parts, const CDPoint* p) const override;
    CDPoint GetMidPoint() const override;
};
