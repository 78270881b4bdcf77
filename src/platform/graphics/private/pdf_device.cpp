/*
 * Draws one page through a QPainter on a QPdfWriter, whose bytes reach the disk through
 * CheckedOutput. Strokes are not painted at once: they gather in strokes_ while the pen stays the
 * same, until FlushStrokes paints them. Fills, text and bitmaps flush first, so that what was
 * drawn earlier stays underneath. Finish has to come last, because ending the painter still
 * writes, and a failed write is raised only there.
 */
#include "platform/graphics/private/pdf_device.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <numbers>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/private/outline.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/graphics/private/steps.h"
#include "platform/graphics/private/typeface.h"

namespace {

// An inch is 25.4 mm, so one unit is a tenth of a millimetre.
constexpr int kUnitsPerInch = 254;

/// Viewers are slow with very long paths.
constexpr int kMaxPathElements = 1000;

/// The writer needs the application before it is made.
QIODevice* WithQtStarted(QIODevice* output)
{
    // Runs while `writer_` is being initialised, which is the last moment before the writer
    // exists.
    QtApplication();
    return output;
}

QRectF ToQRectF(const CRect& box)
{
    // Corners may come in either order: {10, 50, 30, 20} spans x 10 to 30 and y 20 to 50.
    return QRectF(QPointF(box.left, box.top), QPointF(box.right, box.bottom)).normalized();
}

/// Whether a line in `direction` would go on from the end of the path with a turn too slight to
/// show.
bool RunsOn(const QPainterPath& path, QPointF direction)
{
    if (path.elementCount() < 2)
        return false;
    constexpr double kSlightestTurn = 0.25;  // as a slope
    // After a curve the element before the last is a control point, so this is the tangent at the
    // curve's end.
    const QPointF last = path.currentPosition() - QPointF(path.elementAt(path.elementCount() - 2));
    const double aside = std::abs(last.x() * direction.y() - last.y() * direction.x());
    // The cross product over the dot product is the tangent of the turn. After (10, 0), a line
    // along (10, 2) gives 20 < 25 and runs on; (10, 3) gives 30 and does not. A line that doubles
    // back has a negative dot product and fails too.
    return aside < kSlightestTurn * QPointF::dotProduct(last, direction);
}

/// To an eighth of a unit. Writing and packing further digits would take most of the time.
QPointF Shortened(QPointF point)
{
    // 1.3 becomes 10.4, then 10, then 1.25.
    return QPointF((point * 8).toPoint()) / 8;
}

/// Adds the arc as Bézier curves, which stray from it by no more than the rounding does.
void AddCurves(QPainterPath& path, const EllipticArc& arc)
{
    constexpr double kQuarterTurn = std::numbers::pi / 2;
    // One curve per quarter strays by about 0.027 % of the radius, or 0.07 of a unit at this size.
    // Larger arcs get three per quarter.
    constexpr double kLargestInQuarters = 500;
    const bool small = std::max(arc.box.width(), arc.box.height()) <= kLargestInQuarters;
    const int count = TruncateToInt(std::ceil(arc.sweep / kQuarterTurn * (small ? 1 : 3)));
    const double step = arc.sweep / count;
    // The usual length of a Bézier handle for an arc of `step`, as a share of the radius: about
    // 0.552 for a quarter turn.
    const double handle = 4 * std::tan(step / 4) / 3;
    const auto tangent = [&](double angle) {
        // The point a quarter turn ahead, seen from the centre, is the derivative of the ellipse
        // at `angle`.
        return (arc.At(angle + kQuarterTurn) - arc.box.center()) * handle;
    };
    path.moveTo(Shortened(arc.At(arc.start)));
    for (int i = 0; i < count; ++i) {
        const double from = arc.start + i * step;
        const double to = from + step;
        path.cubicTo(Shortened(arc.At(from) + tangent(from)), Shortened(arc.At(to) - tangent(to)),
                     Shortened(arc.At(to)));
    }
}

QImage WithAlphaOf(const CBitmap& bitmap)
{
    // Rows are copied as they lie in memory, so they must match the layout of ARGB32. `Bitmap`
    // asks for this only when there is alpha.
    QImage image(bitmap.GetWidth(), bitmap.GetHeight(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        std::copy(bitmap.Row(y).begin(), bitmap.Row(y).end(), image.scanLine(y));
    return image;
}

}  // namespace

CheckedOutput::CheckedOutput(const CString& path)
    : file_(path, CFile::modeCreate | CFile::modeWrite)
{
    open(WriteOnly);
}

void CheckedOutput::Commit()
{
    // A kept failure is raised before the file is closed here.
    if (failure_)
        std::rethrow_exception(failure_);
    file_.Close();
}

qint64 CheckedOutput::writeData(const char* data, qint64 size)
{
    try {
        if (!failure_)
            file_.Write(data, static_cast<UINT>(size));
    } catch (const CFileException&) {
        failure_ = std::current_exception();
    }
    // Claims success even after a failure, so Qt carries on to the end; nothing more is written
    // once `failure_` is set.
    return size;
}

PdfDevice::PdfDevice(const CString& path, QSizeF millimetres)
    : output_(path), writer_(WithQtStarted(&output_))
{
    // Without ExactMatch a size close to a standard one would be replaced by it.
    const QPageSize size(millimetres, QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    writer_.setPageLayout({size, QPageLayout::Portrait, {}});
    // Has to precede the calls of width() and height() below, which count in units of this
    // resolution.
    writer_.setResolution(kUnitsPerInch);
    writer_.setCreator("Quenda2");
    if (!painter_.begin(&writer_))
        throw CFileException(EIO);
    // Otherwise the PDF engine may store images as JPEG.
    painter_.setRenderHint(QPainter::LosslessImageRendering);
    painter_.translate(writer_.width() / 2.0, writer_.height() / 2.0);
    painter_.scale(1, -1);
    // Half the page to each side, rounded up so that an odd size is still covered: a width of 2101
    // gives -1051 to 1051.
    sheet_.InflateRect((writer_.width() + 1) / 2, (writer_.height() + 1) / 2);
}

PdfDevice::~PdfDevice()
{
    // After `Finish` there is nothing left to flush, so the ended painter is not used.
    FlushStrokes();
}

void PdfDevice::Finish()
{
    FlushStrokes();
    if (!painter_.end())
        throw CFileException(EIO);
    output_.Commit();
}

CSize PdfDevice::TextExtent(const CFont& font, const CString& text) const
{
    return MeasureText(font, text, TextTarget::kPaper);
}

void PdfDevice::Line(const DrawingState& state, CPoint from, CPoint to)
{
    if (!UsePen(state.pen) || from == to)
        return;
    // Each line has its own caps. The many of a curve are joined instead, which halves the file.
    const QPointF start = ToQPointF(from);
    const QPointF end = ToQPointF(to);
    // A move, even to the current point, starts a new subpath with its own caps. RunsOn compares
    // directions only; whether the ends meet is left to AddSegment.
    if (reach_.contains(start) && !RunsOn(strokes_, end - start))
        strokes_.moveTo(start);
    AddSegment(strokes_, start, end, reach_);
}

void PdfDevice::Polyline(const DrawingState& state, std::span<const CPoint> points)
{
    StrokePolyline(state.pen, WithoutSteps(points));
}

void PdfDevice::Polygon(const DrawingState& state, std::span<const CPoint> points)
{
    QPolygonF outline = ToQPolygon(points);
    // StrokePolyline does not close a figure, so the first point is repeated. There must be at
    // least one.
    outline.append(outline.constFirst());
    QPainterPath inside;
    inside.addPolygon(outline);
    FillPath(state, inside);
    StrokePolyline(state.pen, outline);
}

void PdfDevice::Rectangle(const DrawingState& state, const CRect& box)
{
    Fill(state, box);
    StrokePolyline(state.pen, ToQRectF(box));
}

void PdfDevice::Ellipse(const DrawingState& state, const CRect& box)
{
    const EllipticArc whole = EllipticArc::Whole(ToQRectF(box));
    if (!state.brush.IsNull()) {
        QPainterPath inside;
        // Curves are kept for an ellipse wholly on the sheet; otherwise a polygon that is precise
        // only on the sheet will do.
        if (QRectF(ToQRect(sheet_)).contains(whole.box))
            AddCurves(inside, whole);
        else
            inside.addPolygon(whole.Flatten(ToQRect(sheet_)));
        FillPath(state, inside);
    }
    StrokeArc(state.pen, whole);
}

void PdfDevice::Arc(const DrawingState& state, const CRect& box, CPoint start, CPoint end)
{
    // With y up the angle rises counter-clockwise, so the arc runs from start to end without a
    // swap.
    StrokeArc(state.pen, EllipticArc::Between(ToQRectF(box), ToQPointF(start), ToQPointF(end)));
}

void PdfDevice::Fill(const DrawingState& state, const CRect& box)
{
    QPainterPath inside;
    inside.addRect(ToQRectF(box) & ToQRect(sheet_));
    FillPath(state, inside);
}

void PdfDevice::Text(const DrawingState& state, CPoint at, const CString& text)
{
    FlushStrokes();
    PaintText(painter_, TextTarget::kPaper, state, at, text, sheet_);
}

void PdfDevice::Bitmap(const CRect& to, const CBitmap& bitmap, Blend blend)
{
    if (bitmap.IsNull() || !ToQRectF(to).intersects(ToQRect(sheet_)))
        return;
    FlushStrokes();
    painter_.save();
    painter_.setOpacity(blend.opacity / 255.0);
    // The image fills a unit square that is mapped onto `to`. The signs of the differences are
    // kept, so a box with reversed corners mirrors the image; 1.0 makes the subtraction one of
    // doubles, which cannot overflow.
    painter_.translate(to.left, to.top);
    painter_.scale(1.0 * to.right - to.left, 1.0 * to.bottom - to.top);
    const bool withAlpha = blend.sourceAlpha && bitmap.HasAlpha();
    painter_.drawImage(QRectF(0, 0, 1, 1), withAlpha ? WithAlphaOf(bitmap) : ToQImage(bitmap));
    painter_.restore();
}

bool PdfDevice::UsePen(const CPen& pen)
{
    if (pen.IsNull())
        return false;
    // The old strokes must be painted before `pen_` changes, as FlushStrokes uses it. The length
    // is checked only between figures, so a path can exceed the limit by one figure.
    if (pen != pen_ || strokes_.elementCount() >= kMaxPathElements) {
        FlushStrokes();
        pen_ = pen;
        reach_ = ReachOf(sheet_, pen);
    }
    return true;
}

void PdfDevice::FlushStrokes()
{
    if (strokes_.isEmpty())
        return;
    painter_.setPen(ToQPen(pen_));
    // drawPath would otherwise fill the area between the strokes as well.
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(strokes_);
    strokes_.clear();
}

void PdfDevice::StrokePolyline(const CPen& pen, const QPolygonF& points)
{
    if (UsePen(pen))
        AddPolyline(strokes_, points, reach_);
}

void PdfDevice::StrokeArc(const CPen& pen, const EllipticArc& arc)
{
    if (!UsePen(pen))
        return;
    if (reach_.contains(arc.box))
        AddCurves(strokes_, arc);
    else
        AddPolyline(strokes_, arc.Flatten(reach_), reach_);
}

void PdfDevice::FillPath(const DrawingState& state, const QPainterPath& path)
{
    const CBrush& brush = state.brush;
    if (brush.IsNull() || !path.controlPointRect().intersects(ToQRect(sheet_)))
        return;
    // Comes after the test, so that a fill that shows nothing does not break up the gathered
    // strokes.
    FlushStrokes();
    const bool hatched = brush.Style() == BS_HATCHED;
    // The pattern leaves its gaps clear, so an opaque background goes beneath it.
    if (hatched && state.bkMode == OPAQUE)
        painter_.fillPath(path, ToQColor(state.bkColor));
    painter_.fillPath(path,
                      {ToQColor(brush.Color()), hatched ? Qt::BDiagPattern : Qt::SolidPattern});
}
