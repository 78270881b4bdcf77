/*
 * Draws the same shapes through the host's store into a memory bitmap and through QPainter into an
 * image, and pairs the cost of each with its picture. Both sides turn their pixels into one list
 * of numbers with `Picture`, so the pictures can be compared number by number. Each side makes its
 * shapes again from the count alone, so agreement rests on the makers giving equal shapes for
 * equal counts. Colours go by position in the list, which means that both sides must also draw in
 * the same order.
 */
#include <QImage>
#include <QPainter>
#include <array>

#include "comparisons.h"
#include "host/windowless_host.h"
#include "platform/graphics/memory_dc.h"
#include "quenda2/objects/curve/spline.h"
#include "shapes.h"

namespace {

constexpr CSize kScreen(1920, 1080);
constexpr double kPixelsPerMm = 4;
// 1920 / 4 = 480 mm by 1080 / 4 = 270 mm, the part of the drawing that the screen shows at this
// zoom.
constexpr CDPoint kShownCorner(kScreen.cx / kPixelsPerMm, kScreen.cy / kPixelsPerMm);
/// Each object has the colour after that of the one before.
constexpr std::array<COLORREF, 6> kColours = {RGB(255, 0, 0),   RGB(0, 160, 0),   RGB(0, 0, 255),
                                              RGB(0, 160, 160), RGB(160, 0, 160), RGB(0, 0, 0)};
constexpr int kThin = 1;
constexpr int kWide = 3;

/// A number for each pixel; 0 for white.
template <class ColourAt>
Answer Picture(ColourAt colourAt)
{
    // Row by row from the top, 1920 * 1080 = 2,073,600 numbers. Both pictures come through here,
    // so equal positions mean the same pixel.
    Answer pixels;
    for (int y = 0; y < kScreen.cy; ++y) {
        for (int x = 0; x < kScreen.cx; ++x)
            pixels.push_back(kWhite - colourAt(x, y));
    }
    return pixels;
}

Paths ShortLines(int count)
{
    // Two points each, which sends the peer through the `drawLine` branch of `Paint`.
    return ScatteredWalks(count, kShownCorner, 2, 3);
}

OwnedList Splines(int count)
{
    OwnedList splines;
    for (const Path& controlPoints : ScatteredWalks(count, kShownCorner, 10, 10)) {
        CSpline* spline = splines.Add(std::make_unique<CSpline>());
        for (const CDPoint& p : controlPoints)
            spline->AddPt(p);
        // This comes after the last control point, because `LociOf` later reads the locus as the
        // whole curve.
        spline->SetLocusArray(&kOrigin, 0);
    }
    return splines;
}

Paths LociOf(const OwnedList& splines)
{
    // Qt gets the points that our spline worked out, so the two sides differ in drawing and not in
    // how a curve is divided. The cast is unchecked: the list may hold nothing but `CSpline`.
    Paths loci;
    for (const CStroke* spline : splines) {
        const auto locus = static_cast<const CSpline*>(spline)->Locus();
        loci.emplace_back(locus.begin(), locus.end());
    }
    return loci;
}

Outcome DrawStore(OwnedList objects, int penWidth)
{
    host::WindowlessHost host;
    host::DrawingView& view = host.GetView();
    view.ViewInfo().ClientSize = kScreen;
    view.ViewInfo().ZoomRate = kPixelsPerMm;

    CLTypeArray& lineTypes = host.Document().LineTypes;
    // The new types go behind those that the document already has, so colour i has the index
    // `firstType + i`.
    const int firstType = lineTypes.GetSize();
    const int widthClass = 2 * penWidth;
    for (const COLORREF colour : kColours) {
        lineTypes.Adopt(std::make_unique<CLineType2>("", kStyleSolid, widthClass, colour, colour,
                                                     lineTypes.GetSize()));
    }
    int index = 0;
    // `%` binds before `+`: object 7 gets `firstType + 1`, the second colour. This loop must run
    // before `MoveTo` hands the objects to the store.
    for (CStroke* object : objects)
        object->SetProperty(kPropLineType, firstType + index++ % int{kColours.size()});
    CObjManage& store = host.Document().Store;
    objects.MoveTo(store.StrokeList);
    store.SetWndRgnList(nullptr, nullptr, &view);

    MemoryDC screen(kScreen);
    // Only `Draw` is timed. A result other than 0 ends the measurement, since a drawing that
    // stopped early would look fast.
    const Cost cost = CostOf(
        [&] { Require(store.Draw(&screen, &view, &kOrigin) == 0, "the drawing was stopped"); });
    return {cost, Picture([&](int x, int y) { return screen.GetPixel(x, y); })};
}

QPoint PixelOf(const CDPoint& p)
{
    // The y axis of the drawing points up and that of the image down. The point (10, 20) in mm
    // becomes the pixel (40, 1080 - 80) = (40, 1000).
    return {TruncateToInt(p.x * kPixelsPerMm), TruncateToInt(kScreen.cy - p.y * kPixelsPerMm)};
}

void Paint(QPainter& painter, const Paths& paths, const std::vector<QPen>& pens)
{
    // One buffer serves all the paths, so that Qt's side does not pay for a new polygon each time.
    QPolygon pixels;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Path i takes pen i modulo 6, the same turn of colours as in `DrawStore`.
        painter.setPen(pens[i % pens.size()]);
        if (paths[i].size() == 2) {
            painter.drawLine(PixelOf(paths[i].front()), PixelOf(paths[i].back()));
            continue;
        }
        pixels.resize(std::ssize(paths[i]));
        std::ranges::transform(paths[i], pixels.begin(), PixelOf);
        painter.drawPolyline(pixels);
    }
}

Outcome DrawWithQt(const Paths& paths, int penWidth)
{
    // Like ours, a thin line leaves out its last pixel and a wide one has round ends.
    const Qt::PenCapStyle cap = penWidth == kThin ? Qt::FlatCap : Qt::RoundCap;
    // In the order of `kColours`, and made before the clock starts.
    std::vector<QPen> pens;
    for (const COLORREF colour : kColours) {
        pens.emplace_back(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)), penWidth,
                          Qt::SolidLine, cap, Qt::RoundJoin);
    }
    QImage screen(kScreen.cx, kScreen.cy, QImage::Format_RGB32);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    painter.translate(0.5, 0.5);  // to the centres of the pixels

    const Cost cost = CostOf([&] { Paint(painter, paths, pens); });
    return {cost, Picture([&](int x, int y) {
                // `QRgb` has red in its high byte and `COLORREF` in its low one, so the pixel is
                // put together anew before `Picture` subtracts it.
                const QRgb pixel = screen.pixel(x, y);
                return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
            })};
}

Comparison LineComparison(const std::string& name, int penWidth, double strays)
{
    // Both lambdas make their lines before `CostOf` is reached, so that work is in neither cost.
    return {.name = name,
            .size = 1'000'000,
            .ours = [=](int count) { return DrawStore(LinesOf(ShortLines(count)), penWidth); },
            .peerName = "QPainter",
            .peer = [=](int count) { return DrawWithQt(ShortLines(count), penWidth); },
            .agreement = Agreement{.strays = strays},
            .timeRatio = 2};
}

}  // namespace

std::vector<Comparison> DrawingComparisons()
{
    // Qt often sets the neighbour of our pixel on a thin slanting line. Pictures of other lines
    // would differ in at least five pixels of six.
    const Comparison lines = LineComparison("draw/lines", kThin, 0.35);
    return {
        lines,
        Scaling(lines.name, lines.size, lines.ours),
        LineComparison("draw/wide-lines", kWide, 0),
        {.name = "draw/splines",
         .size = 1000,
         .ours = [](int count) { return DrawStore(Splines(count), kThin); },
         .peerName = "QPainter",
         .peer = [](int count) { return DrawWithQt(LociOf(Splines(count)), kThin); },
         .agreement = Agreement{.strays = 0.02},
         .timeRatio = 2},
    };
}
