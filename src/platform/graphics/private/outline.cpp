/*
 * Translates pens into Qt pens, and polylines and elliptic arcs into Qt paths and polygons,
 * without spending work on what lies far outside the clip. `ReachOf` gives the clip widened by
 * what a pen can add, which is the kind of rectangle the other functions take as `reach`. Segments
 * are cut to it, while arcs are only refined less outside it, so their points may still lie
 * beyond.
 */
#include "platform/graphics/private/outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/private/qt_bridge.h"

namespace {

constexpr double kTurn = 2 * std::numbers::pi;

/// Qt's rasteriser works within 32,767 pixels of the origin.
constexpr int kMaxPenWidth = 8192;
constexpr double kMiterLimit = 10;
constexpr double kFlatness = 0.1;

int WidthOf(const CPen& pen)
{
    // At least 1, because Qt takes width 0 for a cosmetic pen that ignores scaling.
    return std::clamp(pen.Width(), 1, kMaxPenWidth);
}

Qt::PenCapStyle CapOf(const CPen& pen)
{
    const int cap = pen.Style() & PS_ENDCAP_MASK;
    return cap == PS_ENDCAP_FLAT     ? Qt::FlatCap
           : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap
                                     : Qt::RoundCap;
}

Qt::PenJoinStyle JoinOf(const CPen& pen)
{
    return pen.Style() & PS_JOIN_MITER ? Qt::SvgMiterJoin : Qt::RoundJoin;
}

/// The parameters between which a segment is within bounds.
struct Stretch {
    double enter = 0;
    double leave = 1;

    /// Narrows it to where `start + t * step` lies from `low` to `high`. False if nothing is left.
    bool Keep(double start, double step, double low, double high)
    {
        // A segment parallel to the bounds is kept or dropped whole; dividing by its step of 0
        // would give no usable parameter.
        if (step == 0)
            return low <= start && start <= high;
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        // A negative step meets `high` first, hence the inner min and max. From 0 with step 200
        // and bounds 50 to 150, the stretch becomes 0.25 to 0.75. A call for the other axis
        // narrows the same stretch further.
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    }
};

/// Appends the arc from `from` to `to`, at most a quarter turn, without its first point.
void AppendFlattened(QPolygonF& points, const EllipticArc& arc, double from, double to,
                     const QRectF& reach)
{
    const double radius = std::max(arc.box.width(), arc.box.height()) / 2;
    // Bounds how far the arc strays from its chord. Halving the angle quarters it, which ends the
    // recursion: at radius 100 a quarter turn starts near 30.8 and falls below 0.1 after five
    // halvings, giving 32 chords.
    const double bulge = radius * (to - from) * (to - from) / 8;
    const QPointF end = arc.At(to);
    // The chord's box widened by the bulge holds the whole piece of arc, so if it misses `reach`,
    // one straight line will do. `points.back()` must be the arc's point at `from`.
    const QRectF hull =
        QRectF(points.back(), end).normalized().adjusted(-bulge, -bulge, bulge, bulge);
    if (bulge <= kFlatness || !hull.intersects(reach)) {
        points.append(end);
        return;
    }
    AppendFlattened(points, arc, from, (from + to) / 2, reach);
    AppendFlattened(points, arc, (from + to) / 2, to, reach);
}

}  // namespace

std::span<const int> DashesOf(const CPen& pen)
{
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {3, 3};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    // An empty result stands for solid and for PS_NULL alike, so callers have to ask `IsNull` to
    // tell them apart.
    switch (pen.Width() <= 1 ? pen.Pattern() : PS_SOLID) {
        case PS_DASH: return kDash;
        case PS_DOT: return kDot;
        case PS_DASHDOT: return kDashDot;
        case PS_DASHDOTDOT: return kDashDotDot;
        default: return {};
    }
}

QPen ToQPen(const CPen& pen)
{
    QPen result(ToQColor(pen.Color()), WidthOf(pen), Qt::SolidLine, CapOf(pen), JoinOf(pen));
    result.setMiterLimit(kMiterLimit);
    // Qt measures dashes in pen widths. Only pens of width 1 or less have any, and `WidthOf` makes
    // those exactly 1, so the lengths are in device units.
    if (const auto dashes = DashesOf(pen); !dashes.empty())
        result.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    return result;
}

QRectF ReachOf(const CRect& clip, const CPen& pen)
{
    // A mitred corner can stick out by a multiple of the width: width 3 gives a margin of 30, and
    // from 820 on the cap of 8192 holds.
    const double margin = std::min(WidthOf(pen) * kMiterLimit, 1.0 * kMaxPenWidth);
    return QRectF(ToQRect(clip)).adjusted(-margin, -margin, margin, margin);
}

QPolygonF ToQPolygon(std::span<const CPoint> points)
{
    QPolygonF polygon;
    polygon.reserve(std::ssize(points) + 1);
    for (const CPoint point : points)
        polygon.append(ToQPointF(point));
    return polygon;
}

void AddSegment(QPainterPath& path, QPointF from, QPointF to, const QRectF& reach)
{
    const QPointF step = to - from;
    Stretch inside;
    if (!inside.Keep(from.x(), step.x(), reach.left(), reach.right()) ||
        !inside.Keep(from.y(), step.y(), reach.top(), reach.bottom()))
        return;
    const QPointF start = from + inside.enter * step;
    // Starting a new subpath only where the line breaks off keeps joined segments in one piece,
    // with joins instead of end caps between them.
    if (path.elementCount() == 0 || path.currentPosition() != start)
        path.moveTo(start);
    // An uncut end uses `to` itself, since a rounded sum might differ from the start of the next
    // segment and break the line.
    path.lineTo(inside.leave == 1 ? to : from + inside.leave * step);
}

void AddPolyline(QPainterPath& path, const QPolygonF& points, const QRectF& reach)
{
    if (!points.empty() && reach.contains(points.front()))
        path.moveTo(points.front());
    for (qsizetype i = 1; i < points.size(); ++i)
        AddSegment(path, points[i - 1], points[i], reach);
}

EllipticArc EllipticArc::Whole(const QRectF& box)
{
    return {box, 0, kTurn};
}

EllipticArc EllipticArc::Between(const QRectF& box, QPointF from, QPointF to)
{
    const auto angleOf = [&](QPointF point) {
        const QPointF ray = point - box.center();
        // Scaling by the opposite sides turns the ray's direction into the parameter that `At`
        // expects. In a box 200 by 100, the ray (100, 50) gives 45 degrees, and `At` then yields a
        // point on that same ray.
        return std::atan2(ray.y() * box.width(), ray.x() * box.height());
    };
    const double sweep = angleOf(to) - angleOf(from);
    // A sweep of 0 or less gains a full turn, so from 90 to -90 degrees becomes 180, and equal
    // rays give the whole ellipse.
    return {box, angleOf(from), sweep > 0 ? sweep : sweep + kTurn};
}

QPointF EllipticArc::At(double angle) const
{
    return box.center() +
           QPointF(box.width() * std::cos(angle), box.height() * std::sin(angle)) / 2;
}

QPolygonF EllipticArc::Flatten(const QRectF& reach) const
{
    constexpr int kParts = 4;
    // The first point must be in place before the loop, because `AppendFlattened` continues from
    // the last one. Four parts keep each within a quarter turn.
    QPolygonF points{At(start)};
    for (int i = 0; i < kParts; ++i)
        AppendFlattened(points, *this, start + sweep * i / kParts, start + sweep * (i + 1) / kParts,
                        reach);
    // Rounding in sine and cosine can leave the ends slightly apart, so a full turn is closed by
    // copying. The exact comparison works because both factories store `kTurn` itself for a whole
    // ellipse.
    if (sweep == kTurn)
        points.back() = points.front();
    return points;
}
