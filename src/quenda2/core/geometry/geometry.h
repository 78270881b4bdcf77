#pragma once

#include <cmath>
#include <utility>

#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/geometry/vect.h"

// Plane geometry. Lengths are paper millimetres; angles are radians, counter-clockwise from the
// x axis. An output point keeps its flag.

inline double Hypot(const CDPoint& a, const CDPoint& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

inline double Hypot(const CDPoint* a, const CDPoint* b)
{
    return Hypot(*a, *b);
}

/// The direction from `a` to `b`, from -pi to pi; 0 when they are equal.
QUENDA2_API double MyAtan(const CDPoint* a, const CDPoint* b);
/// The direction from `o` to `b` less that from `o` to `a`, not normalised.
QUENDA2_API double GetSubAngle(const CDPoint* o, const CDPoint* a, const CDPoint* b);
/// The same direction from 0 to `kTwoPi`, both included. An angle that is not finite gives 0.
QUENDA2_API double NormalizeAngle(double angle);

/// The answers of `NearDist`.
enum Nearer : int { kEquallyNear, kFirstNearer, kSecondNearer };
/// Which of `a` and `b` is nearer to `p`.
QUENDA2_API int NearDist(const CDPoint* p, const CDPoint* a, const CDPoint* b);
QUENDA2_API int NearDist(const CDPoint* p, const CDPoint* a, const CDPoint* b, double& toA,
                         double& toB);
/// The distance from `p` to the infinite line through `a` and `b`.
QUENDA2_API double GetDistLP(const CDPoint* a, const CDPoint* b, const CDPoint* p);

QUENDA2_API void Rotate(CDPoint& p, double angle, const CDPoint* centre);
/// Reflects `p` across the infinite line through `axis`.
QUENDA2_API void MirrorPoint(const CVect* axis, CDPoint& p);

inline CDPoint Mirrored(CDPoint p, const CVect& axis)
{
    MirrorPoint(&axis, p);
    return p;
}

/// Exchanges the contents of two points.
QUENDA2_API void Swap(CDPoint* a, CDPoint* b);
QUENDA2_API void Swap(CDPoint& a, CDPoint& b);
QUENDA2_API void Swap(double& a, double& b);
QUENDA2_API void Swap(int& a, int& b);
QUENDA2_API void Swap(long& a, long& b);

/// The foot of the perpendicular from `p` on the line through `a` and `b`. Returns whether it lies
/// on the segment, ends included.
QUENDA2_API int CrossLP(const CDPoint* a, const CDPoint* b, const CDPoint* p, CDPoint& foot);

/// The answers of `CrossLL`: which of the two segments hold the crossing of their lines.
enum Crossing : int { kParallel = -1, kOnNeither, kOnFirst, kOnSecond, kOnBoth };
/// The crossing of the lines `p1`-`p2` and `p3`-`p4`. One nearer than `tolerance` to an end is on
/// that segment, so with tolerance 0 no end is. An end that both share is their crossing, parallel
/// or not. Lines without a finite crossing are `kParallel`, and `out` is then left alone.
QUENDA2_API int CrossLL(double tolerance, const CDPoint* p1, const CDPoint* p2, const CDPoint* p3,
                        const CDPoint* p4, CDPoint& out);
QUENDA2_API int CrossLL(double tolerance, const CVect* first, const CVect* second, CDPoint& out);

/// For a point on the line of `segment`: whether it is nearer than `tolerance` to an end, or
/// strictly between the ends in x or in y.
QUENDA2_API int IsPointInVect(double tolerance, const CVect* segment, const CDPoint* p);
/// The point `distance` along the line of `segment`; its start when it has no length. Returns
/// whether the point lies on the segment.
QUENDA2_API int OnLineP(const CVect* segment, double distance, CDPoint& out);
/// Snaps `p` to a point that divides `segment` into equal `parts`, counted on past its end.
/// Returns 0 when the segment has no length or there is less than one part.
QUENDA2_API int BunkatuGrv(const CVect* segment, double parts, const CDPoint* p, CDPoint& out);

/// The area of a polygon, closed or not: positive when it runs counter-clockwise.
QUENDA2_API double CoordArea(const CDPoint* points, int count);
QUENDA2_API double CoordArea(const CDPoint* const* points, int count);
/// `CoordArea` of three corners.
double TriangleArea(const CDPoint& a, const CDPoint& b, const CDPoint& c);
/// The centroid of a triangle. Without an area it is a finite point of no meaning.
CDPoint GetTriangleJuushin(const CDPoint& a, const CDPoint& b, const CDPoint& c);

/// The modes of `Marume45`. They act on the magnitude: up is away from zero.
enum Rounding : int { kRoundUp, kRoundNearest, kRoundDown };
/// Rounds to a multiple of 10 to the power `exponent`, or of five times that when `five` is set.
/// An unknown mode gives 0.
QUENDA2_API double Marume45(double value, int exponent, int mode, int five);

/// Millimetres per DXF unit, for every reader and writer; 1000 at load.
QUENDA2_API double _dxf_mm_m();
QUENDA2_API void _set_dxf_mm_m(double millimetres);
