/*
 * Holds the drawing code to exact pixels. A Canvas is a device context on white whose Rows gives
 * the picture as text: `#` for black, R and B for red and blue, a dot for white and a question
 * mark for other colours. One table fixes the small shapes; other tests compare whole pictures
 * between devices and clip boxes, or push coordinates and pen widths to the limits of int.
 * DrawShapes serves the comparisons, where only equality matters and not the picture itself.
 */
#include <QPainter>
#include <climits>
#include <functional>

#include "platform/base/exception.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/private/qt_bridge.h"
#include "platform/graphics/scoped_selection.h"
#include "support/canvas.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

using Picture = std::vector<std::string>;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr CBrush kRedBrush(kRed);

/// One of each kind of shape, partly outside a picture of 40 by 30.
void DrawShapes(CDC& dc, int penWidth)
{
    const CPen pen(PS_SOLID, penWidth, RGB(10, 200, 30));
    dc.SelectObject(&pen);
    dc.SelectObject(&kRedBrush);
    // The points lie to the left of, within and below the picture, so the shapes are cut at its
    // edges.
    const CPoint points[] = {{-5, 3}, {30, 8}, {12, 40}};
    dc.Polygon(points);
    dc.Polyline(points);
    dc.Rectangle(20, 5, 45, 25);
    dc.Ellipse(3, 3, 28, 21);
    dc.Arc({5, 5, 36, 36}, {36, 20}, {5, 20});
    dc.DrawFocusRect({1, 1, 39, 29});
}

TEST(PixelRules, ShapesCoverExactlyTheirPixels)
{
    // The size of each expected picture is also the size of the canvas, and the red brush is
    // selected before `draw` runs. The pen is black unless a case chooses its own.
    const struct {
        const char* name;
        std::function<void(CDC&)> draw;
        Picture expected;
    } cases[] = {
        {"a line leaves out its last pixel",
         [](CDC& dc) {
             // The line starts at the origin, where a new device context has its position. The one
             // drawn backwards leaves out x = 0, so it is the end that is missing and not the
             // right side.
             dc.LineTo(4, 0);
             dc.MoveTo(4, 2);
             dc.LineTo(0, 2);
         },
         {"####.", ".....", ".####"}},
        {"an oblique line takes the nearest pixels",
         [](CDC& dc) { dc.LineTo(6, 2); },
         {"##.....", "..###..", ".....#."}},
        {"a steep line, upwards",
         [](CDC& dc) {
             dc.MoveTo(0, 3);
             dc.LineTo(1, 0);
         },
         {"..", ".#", "#.", "#."}},
        {"a rectangle leaves out its right and bottom edge",
         [](CDC& dc) { dc.Rectangle(4, 3, 0, 0); },
         {"####.", "#RR#.", "####.", "....."}},
        {"with the null pen it is one pixel less",
         [](CDC& dc) {
             // Pixels 0 to 3 by 0 to 2 would belong to the rectangle with a pen; without one, its
             // last column and row go as well.
             dc.SelectStockObject(NULL_PEN);
             dc.Rectangle(0, 0, 4, 3);
         },
         {"RRR..", "RRR..", ".....", "....."}},
        {"a filled box is whole",
         [](CDC& dc) {
             dc.FillSolidRect({1, 0, 4, 2}, kBlue);
         },
         {".BBB.", ".BBB.", "....."}},
        {"an ellipse",
         [](CDC& dc) { dc.Ellipse(0, 0, 5, 5); },
         {".###..", "#RRR#.", "#RRR#.", "#RRR#.", ".###..", "......"}},
        {"an ellipse with the null pen",
         [](CDC& dc) {
             dc.SelectStockObject(NULL_PEN);
             dc.Ellipse(0, 0, 5, 5);
         },
         {".RR..", "RRRR.", "RRRR.", ".RR..", "....."}},
        {"an arc runs counter-clockwise",
         [](CDC& dc) {
             // The two points only give directions from the centre, here right and up, and may lie
             // far outside the box. Swapping them gives the remaining arc.
             dc.Arc({0, 0, 5, 5}, {9, 2}, {2, -9});
         },
         {"..##.", "....#", "....#", ".....", "....."}},
        {"also the long way round",
         [](CDC& dc) {
             dc.Arc({0, 0, 5, 5}, {2, -9}, {9, 2});
         },
         {".##..", "#....", "#...#", "#...#", ".###."}},
        {"a polygon is closed and filled",
         [](CDC& dc) {
             dc.Polygon(std::vector<CPoint>{{0, 0}, {4, 0}, {0, 4}});
         },
         {"#####", "#RR#.", "#R#..", "##...", "#...."}},
        {"what a polygon goes round twice is outside",
         [](CDC& dc) {
             dc.SelectStockObject(NULL_PEN);
             // The path overlaps itself in the pixels (1, 1) and (2, 1), which therefore stay
             // white.
             dc.Polygon(std::vector<CPoint>{
                 {0, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 1}, {4, 1}, {4, 3}, {0, 3}});
         },
         {"RRR..", "R..R.", "RRRR.", "....."}},
        {"dashes run on round a corner",
         [](CDC& dc) {
             const CPen dotted(PS_DOT, 0, kBlue);
             dc.SelectObject(&dotted);
             // Dots are three pixels on and three off. Pixels 6 and 7 of the first side begin a
             // new dot, and (7, 1) completes it, so the count does not start again at the corner.
             dc.Polyline(std::vector<CPoint>{{0, 0}, {7, 0}, {7, 3}});
         },
         {"BBB...BB", ".......B", "........"}},
        {"hatching rises to the right",
         [](CDC& dc) {
             // Red falls where x + y is 7, in both rectangles, so the pattern is tied to the
             // device and not to the shape. The first shape fills the gaps with the background
             // colour; the second, being transparent, leaves them.
             const ScopedSelection tools(&dc, CBrush(HS_BDIAGONAL, kRed), NULL_PEN);
             dc.SetBkColor(kBlue);
             dc.Rectangle(0, 0, 10, 3);
             dc.SetBkMode(TRANSPARENT);
             dc.Rectangle(0, 2, 10, 4);
         },
         {"BBBBBBBRB", "BBBBBBRBB", ".....R..."}},
        {"a focus rectangle is dotted",
         [](CDC& dc) {
             dc.DrawFocusRect({0, 0, 5, 3});
         },
         {"#.#.#", ".....", "#.#.#"}},
    };
    for (const auto& c : cases) {
        // A fresh canvas keeps tools and modes from passing from one case to the next.
        Canvas canvas(static_cast<int>(c.expected[0].size()), static_cast<int>(c.expected.size()));
        canvas.SelectObject(&kRedBrush);
        c.draw(canvas);
        EXPECT_EQ(canvas.Rows(), c.expected) << c.name;
    }
}

TEST(PixelRules, AWidePenHasItsWidthAndCaps)
{
    const auto inkOf = [](int cap) {
        Canvas canvas(40, 20);
        // The cap style needs a geometric pen. A square cap adds half the width at each end: the
        // 20 pixels from 10 become 25 from 8. A flat cap leaves them at 20.
        const CPen pen(PS_GEOMETRIC | cap, 5, kBlack);
        canvas.SelectObject(&pen);
        canvas.MoveTo(10, 10);
        canvas.LineTo(30, 10);
        return canvas.InkBox();
    };
    EXPECT_EQ(inkOf(PS_ENDCAP_SQUARE), CRect(8, 8, 33, 13));
    EXPECT_EQ(inkOf(PS_ENDCAP_FLAT).Size(), CSize(20, 5));
}

TEST(PixelRules, AWideArcRunsCounterClockwiseToo)
{
    Canvas canvas(41, 41);
    const CPen pen(PS_SOLID, 3, kBlack);
    canvas.SelectObject(&pen);
    canvas.Arc({5, 5, 36, 36}, {40, 20}, {20, 0});
    // The outline runs through the pixels 5 to 35, with its centre at 20. The pen of 3 adds one
    // pixel on each side, so the upper right quarter reaches from 19 to 36 across and from 4 to 21
    // down.
    EXPECT_EQ(canvas.InkBox(), CRect(19, 4, 37, 22));
}

TEST(PixelRules, XorDrawnTwiceRestoresThePicture)
{
    for (const int width : {1, 4}) {
        Canvas canvas(40, 30);
        // Half of the ground is blue, so the shapes must be restored over two different colours.
        canvas.FillSolidRect({0, 0, 20, 30}, kBlue);
        const Picture before = canvas.Rows();
        canvas.SetROP2(R2_XORPEN);
        DrawShapes(canvas, width);
        // Without this the test would also pass if nothing were drawn.
        EXPECT_NE(canvas.Rows(), before);
        DrawShapes(canvas, width);
        EXPECT_EQ(canvas.Rows(), before);
    }
}

TEST(PixelRules, APictureIsTheSameThroughAPainterAndWithinAClipBox)
{
    const CRect clip(7, 4, 33, 26);
    for (const int width : {1, 4}) {
        QImage blank(40, 30, QImage::Format_RGB32);
        // Copies of a QImage share their pixels until one is written to, so drawing on the others
        // leaves `blank` white.
        blank.fill(Qt::white);
        const auto whole = std::make_shared<QImage>(blank);
        const auto clipped = std::make_shared<QImage>(blank);
        QImage painted = blank;
        QtApplication();
        QPainter painter(&painted);
        CDC devices[] = {CDC(MakeImageDevice(whole)), CDC(MakeImageDevice(clipped, clip)),
                         CDC(MakePainterDevice(painter, clip))};
        for (CDC& dc : devices)
            DrawShapes(dc, width);

        // Turns `blank` into the expected picture: the part of the unclipped drawing within the
        // box, and white round it. The unnamed painter ends with the statement, before the image
        // is compared.
        QPainter(&blank).drawImage(clip.left, clip.top, whole->copy(ToQRect(clip)));
        EXPECT_EQ(*clipped, blank);
        EXPECT_EQ(painted, blank);
    }
}

TEST(PixelRules, DevicesShareAnImageThatMayBeReplaced)
{
    const auto image = std::make_shared<QImage>(10, 10, QImage::Format_RGB32);
    CDC first(MakeImageDevice(image));
    CDC second(MakeImageDevice(image));
    const CPen wide(PS_SOLID, 9, kRed);
    // Both devices draw once on the small image, so whatever they keep about it is out of date
    // after the exchange.
    for (CDC* dc : {&first, &second}) {
        dc->SelectObject(&wide);
        dc->LineTo(5, 5);
    }
    *image = QImage(50, 50, QImage::Format_RGB32);
    image->fill(Qt::white);
    first.LineTo(45, 5);
    second.LineTo(5, 45);
    // These pixels lie outside the first image of 10 by 10, so they turn red only if each device
    // looks at the new size and memory.
    EXPECT_EQ(FromQColor(image->pixel(40, 5)), kRed);
    EXPECT_EQ(FromQColor(image->pixel(5, 40)), kRed);
}

TEST(PixelRules, ShapesAsLargeAsIntKeepTheirCourse)
{
    for (const int width : {1, 3}) {
        const CPen pen(PS_SOLID, width, kBlack);
        Canvas canvas(20, 20);
        canvas.SelectObject(&pen);
        canvas.SelectObject(&kRedBrush);
        // Its width of 2^32 - 1 does not fit in an int, so the calculations need a wider type.
        canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        EXPECT_EQ(canvas.Count(kRed), 400);

        // The diagonal passes through (0, 0) and (19, 19). An error of a few pixels over this
        // length would show there or at (5, 15).
        canvas.MoveTo(INT_MIN, INT_MIN);
        canvas.LineTo(INT_MAX, INT_MAX);
        EXPECT_EQ(canvas.GetPixel(0, 0), kBlack);
        EXPECT_EQ(canvas.GetPixel(19, 19), kBlack);
        EXPECT_EQ(canvas.GetPixel(5, 15), kRed);

        // The top of a circle of a thousand million pixels is a level line.
        canvas.FillSolidRect({INT_MIN, INT_MIN, INT_MAX, INT_MAX}, kWhite);
        // The circle has its top at (0, 10) and a radius of 500 million, so within 20 pixels it
        // falls by less than a millionth of a pixel. Pen 3 covers the rows 9 to 11.
        canvas.Arc({-500'000'000, 10, 500'000'000, 1'000'000'010}, {INT_MAX, 0}, {INT_MIN, 0});
        EXPECT_EQ(canvas.InkBox(), CRect(0, 10 - width / 2, 20, 11 + width / 2));
    }
}

TEST(PixelRules, APenOfAnyWidthCoversWhatItReaches)
{
    Canvas canvas(20, 20);
    const CPen pen(PS_SOLID, INT_MAX, kBlack);
    canvas.SelectObject(&pen);
    // The canvas is tiny beside half the width of the pen, so each of its 400 pixels must be
    // covered.
    canvas.Polygon(std::vector<CPoint>{{INT_MIN, 0}, {INT_MAX, 5}, {0, INT_MAX}});
    EXPECT_EQ(canvas.Count(kBlack), 400);
}

TEST(PixelRules, ABitmapIsStretchedMirroredAndBlended)
{
    CBitmap bitmap;
    bitmap.Create(2, 1, 32);
    // The second pixel stays untouched, with zero for colour and alpha. StretchBlt ignores the
    // alpha and draws it black; AlphaBlend with `true` uses it and leaves the ground visible.
    bitmap.SetPixel(0, 0, kRed);

    Canvas canvas(5, 4);
    canvas.StretchBlt({0, 0, 4, 1}, bitmap);
    // The left edge lies to the right of the right one, which mirrors the picture.
    canvas.StretchBlt({4, 1, 0, 2}, bitmap);
    // The middle of this huge box lies at 1.5, so only the pixel at x = 0 takes the red half.
    canvas.AlphaBlend({INT_MIN + 4, 2, INT_MAX, 3}, bitmap, {255, true});
    canvas.AlphaBlend({0, 3, 2, 4}, bitmap, {128, true});
    EXPECT_EQ(canvas.Rows(), (Picture{"RR##.", "##RR.", "R....", "?...."}));
    // A strength of 128 out of 255 leaves 127 of the white ground's green.
    EXPECT_NEAR(GetGValue(canvas.GetPixel(0, 3)), 127, 1);
}

TEST(MemoryDevice, SavesItsPixelsAsPngOrSaysWhyNot)
{
    const TemporaryFolder folder;
    Canvas canvas(3, 2);
    canvas.SetPixel(2, 1, kRed);
    canvas.SavePng(folder.PathOf("図.png"));
    const QImage saved = QImage::fromData(QByteArray::fromStdString(folder.Read("図.png")), "PNG");
    EXPECT_EQ(saved.size(), QSize(3, 2));
    EXPECT_EQ(saved.pixelColor(2, 1), QColor(Qt::red));

    EXPECT_THROW(canvas.SavePng("/dev/full"), CFileException);
    // Such a size must be refused before memory is requested for it.
    EXPECT_THROW(MemoryDC({INT_MAX, INT_MAX}), CInvalidArgException);
}

}  // namespace
