/*
 * Draws on the pixels of `surface_` in two ways. Pens up to one pixel wide and brushes set pixels
 * directly, through PixelPen, PixelBrush and the scan functions; wide pens, text and bitmaps go
 * through the surface's QPainter. Each figure is filled before it is outlined. Lines and polygons
 * meet in Stroke, which picks the way by the pen's width, while ellipses and arcs choose for
 * themselves.
 */
#include "platform/graphics/private/raster_device.h"

#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/private/outline.h"
#include "platform/graphics/private/pixel_tools.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/graphics/private/scan_conversion.h"
#include "platform/graphics/private/typeface.h"

namespace {

bool IsThin(const CPen& pen)
{
    // A null pen is neither thin nor wide, so code that takes the wide branch for "not thin" has
    // to check again, as StrokeWide does for arcs.
    return !pen.IsNull() && pen.Width() <= 1;
}

bool IsWide(const CPen& pen)
{
    return !pen.IsNull() && pen.Width() > 1;
}

CRect Ordered(CRect box)
{
    box.NormalizeRect();
    return box;
}

/// Its corners are the outermost pixels of the ordered `box`.
CRect LastPixelInside(const CRect& box)
{
    // {0, 0, 10, 5} becomes {0, 0, 9, 4}, since right and bottom lie just outside a box.
    return {box.TopLeft(), box.BottomRight() - CSize(1, 1)};
}

std::array<CPoint, 4> Corners(const CRect& box)
{
    return {box.TopLeft(), {box.right, box.top}, box.BottomRight(), {box.left, box.bottom}};
}

/// The box of the line through the middle of the outermost pixels.
QRectF RimOf(const CRect& box)
{
    // Whole numbers stand for pixel centres here; StrokeWide adds the half pixel later.
    return {ToQPointF(box.TopLeft()), ToQPointF(LastPixelInside(box).BottomRight())};
}

/// Counter-clockwise on the page, where y runs down.
class Sector {
public:
    Sector(QPointF centre, CPoint start, CPoint end)
        : centre_(centre), start_(ToQPointF(start) - centre), end_(ToQPointF(end) - centre)
    {}

    bool Holds(CPoint point) const
    {
        const QPointF ray = ToQPointF(point) - centre_;
        const bool afterStart = Turn(start_, ray) >= 0;
        const bool beforeEnd = Turn(ray, end_) >= 0;
        // Below half a turn a point must pass both tests, from there on either one. If start and
        // end lie on one ray, one of the tests holds for every point, which gives the whole
        // ellipse.
        return Turn(start_, end_) > 0 ? afterStart && beforeEnd : afterStart || beforeEnd;
    }

private:
    // Positive when `to` lies counter-clockwise of `from` on the page: from (1, 0) to (0, -1),
    // which points up, it is 1.
    static double Turn(QPointF from, QPointF to) { return from.y() * to.x() - from.x() * to.y(); }

    QPointF centre_;
    QPointF start_;
    QPointF end_;
};

/// Sets a pixel of an ellipse's rim, with the dashes spread evenly over the angle.
void PlotOnRim(const PixelPen& pen, const QRectF& rim, int x, int y)
{
    if (pen.IsSolid()) {
        pen.Plot(x, y, 0);
        return;
    }
    // Adding pi keeps the distance from being negative, as the dash arithmetic needs.
    const double angle = std::atan2(y - rim.center().y(), x - rim.center().x()) + std::numbers::pi;
    // A quarter of width plus height is the mean radius: on a rim of 80 by 40 it is 30, so the
    // rightmost point, at angle pi, is 94 pixels along.
    pen.Plot(x, y, std::llround(angle * (rim.width() + rim.height()) / 4));
}

/// The source pixel for each of the pixels `first` to `end`, when `count` source pixels are
/// stretched from `from` to `to`.
std::vector<int> SourcePixels(int first, int end, int from, int to, int count)
{
    std::vector<int> sources;
    for (int at = first; at < end; ++at) {
        // Samples at the middle of the pixel. Two source pixels stretched from 10 to 16 give 0.83,
        // so 0, at pixel 12 and 1.17, so 1, at pixel 13. With `from` above `to` both differences
        // are negative and the order is reversed, which mirrors the bitmap.
        const double source = (at + 0.5 - from) / (1.0 * to - from) * count;
        sources.push_back(std::clamp(TruncateToInt(source), 0, count - 1));
    }
    return sources;
}

/// The part `shown` of the bitmap stretched into `to`. The cost is that of the part alone.
QImage Stretched(const CBitmap& bitmap, const CRect& to, const CRect& shown, bool withAlpha)
{
    const auto columns =
        SourcePixels(shown.left, shown.right, to.left, to.right, bitmap.GetWidth());
    const auto rows = SourcePixels(shown.top, shown.bottom, to.top, to.bottom, bitmap.GetHeight());
    QImage image(shown.Width(), shown.Height(),
                 withAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixel = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (const int column : columns) {
            // ToQRgb yields an opaque colour, so its alpha is masked out before this one is put
            // in.
            const QRgb alpha = withAlpha ? bitmap.GetAlpha(column, rows[y]) : 0xFF;
            *pixel++ = (ToQRgb(bitmap.GetPixel(column, rows[y])) & RGB_MASK) | alpha << 24;
        }
    }
    return image;
}

}  // namespace

CSize RasterDevice::TextExtent(const CFont& font, const CString& text) const
{
    return MeasureText(font, text, TextTarget::kScreen);
}

void RasterDevice::Line(const DrawingState& state, CPoint from, CPoint to)
{
    Stroke(state, std::array{from, to}, false);
}

void RasterDevice::Polyline(const DrawingState& state, std::span<const CPoint> points)
{
    Stroke(state, points, false);
}

void RasterDevice::Polygon(const DrawingState& state, std::span<const CPoint> points)
{
    if (!state.brush.IsNull()) {
        const PixelBrush brush(surface_->OpenPixels(), state);
        ScanPolygon(points, ClipBox(),
                    [&](int y, int left, int right) { brush.Run(y, left, right); });
    }
    Stroke(state, points, true);
}

void RasterDevice::Rectangle(const DrawingState& state, const CRect& box)
{
    const CRect ordered = Ordered(box);
    if (ordered.IsRectEmpty())
        return;
    // For {0, 0, 10, 5} the pen runs along columns 0 and 9 and rows 0 and 4, and the brush gets
    // {1, 1, 9, 4}, that is columns 1 to 8 and rows 1 to 3. Without a pen the brush starts at 0
    // but still stops short of the last column and row.
    const CRect rim = LastPixelInside(ordered);
    CRect inside = rim;
    if (!state.pen.IsNull())
        inside.InflateRect(-1, -1, 0, 0);
    PixelBrush(surface_->OpenPixels(), state).Box(inside);

    // A box of one row or column would be gone over twice.
    if (rim.left == rim.right)
        Line(state, rim.TopLeft(), {rim.left, ordered.bottom});
    else if (rim.top == rim.bottom)
        Line(state, rim.TopLeft(), {ordered.right, rim.top});
    else
        Stroke(state, Corners(rim), true);
}

void RasterDevice::Ellipse(const DrawingState& state, const CRect& box)
{
    const CRect ordered = Ordered(box);
    if (ordered.IsRectEmpty())
        return;
    const Pixels pixels = surface_->OpenPixels();
    const PixelBrush brush(pixels, state);
    const RunSink fill = [&](int y, int left, int right) { brush.Run(y, left, right); };
    if (!IsThin(state.pen)) {
        // Rim and interior both go to the brush, and a wide pen then covers the edge. With a null
        // pen the ellipse is one pixel smaller than its box, as in `Rectangle`.
        ScanEllipse(LastPixelInside(ordered), pixels.Clip(), fill, fill);
        StrokeWide(state, EllipticArc::Whole(RimOf(ordered)));
        return;
    }
    const PixelPen pen(pixels, state);
    const QRectF rim = RimOf(ordered);
    const auto outline = [&](int y, int left, int right) {
        for (int x = left; x < right; ++x)
            PlotOnRim(pen, rim, x, y);
    };
    // Here the rim goes to the pen and only the interior to the brush, so no fill lies beneath the
    // outline.
    ScanEllipse(ordered, pixels.Clip(), outline, fill);
}

void RasterDevice::Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end)
{
    const CRect ordered = Ordered(box);
    if (ordered.IsRectEmpty())
        return;
    const QRectF rim = RimOf(ordered);
    if (!IsThin(state.pen)) {
        // With y down the angle rises clockwise, so from the end to the start.
        StrokeWide(state, EllipticArc::Between(rim, ToQPointF(end), ToQPointF(start)));
        return;
    }
    const PixelPen pen(surface_->OpenPixels(), state);
    // Start and end only give directions from the centre; they need not lie on the ellipse.
    const Sector sector(rim.center(), start, end);
    const auto outline = [&](int y, int left, int right) {
        for (int x = left; x < right; ++x) {
            if (sector.Holds({x, y}))
                PlotOnRim(pen, rim, x, y);
        }
    };
    // The whole rim is scanned and the sector picks from it; the runs of the interior are dropped.
    ScanEllipse(ordered, ClipBox(), outline, [](int, int, int) {});
}

void RasterDevice::Fill(const DrawingState& state, const CRect& box)
{
    // Unlike `Rectangle`, this covers the box up to its last column and row.
    PixelBrush(surface_->OpenPixels(), state).Box(Ordered(box));
}

void RasterDevice::FocusRect(const CRect& box)
{
    // The box is not put in order first, so one with reversed corners draws nothing.
    if (box.IsRectEmpty())
        return;
    const Pixels pixels = surface_->OpenPixels();
    const auto corners = Corners(LastPixelInside(box));
    // Starting from the last corner makes the four lines close the frame.
    CPoint from = corners.back();
    for (const CPoint to : corners) {
        ScanLine(std::exchange(from, to), to, pixels.Clip(), [&](int x, int y, LONGLONG) {
            // Every other pixel is inverted by XOR with white, so drawing the same frame again
            // removes it.
            if ((x + y) % 2 == 0)
                pixels.Set(x, y, {ToQRgb(kWhite), true});
        });
    }
}

void RasterDevice::Text(const DrawingState& state, CPoint at, const CString& text)
{
    if (const CRect clip = ClipBox(); !clip.IsRectEmpty())
        PaintText(surface_->OpenPainter(), TextTarget::kScreen, state, at, text, clip);
}

void RasterDevice::Bitmap(const CRect& to, const CBitmap& bitmap, Blend blend)
{
    const CRect shown = Ordered(to) & ClipBox();
    if (shown.IsRectEmpty() || bitmap.IsNull())
        return;
    // Takes `to` as it came, not in order, because its direction decides whether the bitmap is
    // mirrored.
    const QImage part = Stretched(bitmap, to, shown, blend.sourceAlpha && bitmap.HasAlpha());
    QPainter& painter = surface_->OpenPainter();
    painter.setOpacity(blend.opacity / 255.0);
    painter.drawImage(shown.left, shown.top, part);
    // The painter belongs to the surface and may serve later calls, so its opacity is put back.
    painter.setOpacity(1);
}

void RasterDevice::Stroke(const DrawingState& state, std::span<const CPoint> points, bool closed)
{
    if (IsThin(state.pen)) {
        // One pen for all the segments, so that the dashes run on around the corners.
        PixelPen pen(surface_->OpenPixels(), state);
        for (std::size_t i = 1; i < points.size(); ++i)
            pen.Line(points[i - 1], points[i]);
        if (closed)
            pen.Line(points.back(), points.front());
    } else if (IsWide(state.pen)) {
        QPolygonF outline = ToQPolygon(points);
        if (closed)
            outline.append(ToQPointF(points.front()));
        StrokeWide(state, outline);
    }
}

void RasterDevice::StrokeWide(const DrawingState& state, const QPolygonF& points)
{
    const CRect clip = ClipBox();
    QPainterPath path;
    // Cut to the reach and not to the clip, since a wide line just outside the clip can still show
    // within it.
    AddPolyline(path, points, ReachOf(clip, state.pen));
    if (path.isEmpty() || clip.IsRectEmpty())
        return;
    path.translate(0.5, 0.5);  // to the centres of the pixels
    surface_->OpenPainter(state.rop2 == R2_XORPEN).strokePath(path, ToQPen(state.pen));
}

void RasterDevice::StrokeWide(const DrawingState& state, const EllipticArc& arc)
{
    // `Ellipse` and `Arc` also come here with a null pen, which must draw nothing.
    if (IsWide(state.pen))
        StrokeWide(state, arc.Flatten(ReachOf(ClipBox(), state.pen)));
}
