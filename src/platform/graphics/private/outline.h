#pragma once

#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <span>

#include "platform/base/device_geometry.h"
#include "platform/graphics/pen.h"

// Shapes on their way to Qt's painter, cut down to a size that it handles quickly and exactly.

/// The lengths of the dashes and gaps of a pen, in turn; none for a solid one.
std::span<const int> DashesOf(const CPen& pen);

/// At least one unit wide.
QPen ToQPen(const CPen& pen);

/// The area outside which nothing that `pen` draws can show within `clip`.
QRectF ReachOf(const CRect& clip, const CPen& pen);

inline QPointF ToQPointF(CPoint point)
{
    return QPoint(point.x, point.y);
}

QPolygonF ToQPolygon(std::span<const CPoint> points);

/// Adds the part of the segment that lies within `reach`, joined to the path if it starts at its
/// end.
void AddSegment(QPainterPath& path, QPointF from, QPointF to, const QRectF& reach);

/// Adds the parts of the polyline that lie within `reach`.
void AddPolyline(QPainterPath& path, const QPolygonF& points, const QRectF& reach);

/// A part of the ellipse in `box`. Its point at angle t is the centre + (a cos t, b sin t).
struct EllipticArc {
    QRectF box;
    double start;
    double sweep;

    static EllipticArc Whole(const QRectF& box);
    /// With rising angle from the ray through `from` to that through `to`; whole if they are one.
    static EllipticArc Between(const QRectF& box, QPointF from, QPointF to);

    QPointF At(double angle) const;
    /// A polyline that is true to a fraction of a unit within `reach`, and coarse outside it.
    QPolygonF Flatten(const QRectF& reach) const;
};
