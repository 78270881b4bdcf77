/*
 * Checks text drawing by the ink it leaves on a small canvas and by the extents it reports. Most
 * tests compare the ink with a cell worked out from the font's height, width and escapement, where
 * the width counts for half an em. The rest cover colours, fixed and proportional faces, and sizes
 * up to the limits of int.
 */
#include <climits>

#include "platform/graphics/scoped_selection.h"
#include "support/canvas.h"
#include "support/matchers.h"

namespace {

CFont Gothic(int height, int width = 0, int escapement = 0)
{
    return CFont({.lfHeight = height,
                  .lfWidth = width,
                  .lfEscapement = escapement,
                  .lfFaceName = "ＭＳ ゴシック"_sjis});
}

/// Writes with the lower left corner of the text in the middle of the canvas.
void Write(Canvas& canvas, const CFont& font, const CString& text)
{
    const ScopedSelection selection(&canvas, font);
    canvas.SetBkMode(TRANSPARENT);
    canvas.SetTextAlign(TA_BOTTOM);
    canvas.TextOut(canvas.GetSize().cx / 2, canvas.GetSize().cy / 2, text);
}

CRect InkOf(const CFont& font, const CString& text)
{
    Canvas canvas(200, 200);
    Write(canvas, font, text);
    return canvas.InkBox();
}

TEST(Typeface, DrawsTheShapesOfJapaneseCharacters)
{
    // This character is a single level stroke, and the next one three strokes above each other, so
    // width and height tell real shapes from a placeholder box.
    const CRect one = InkOf(Gothic(40), "一"_sjis);
    EXPECT_GT(one.Width(), 32);
    EXPECT_LT(one.Height(), 7);
    EXPECT_GT(InkOf(Gothic(40), "三"_sjis).Height(), 25);
}

TEST(Typeface, ACharacterFillsItsCellAtAnyWidthAndAngle)
{
    // The corner is at (100, 100). A width of 10 makes this double-width character 20 wide, so at
    // 900 tenths of a degree it runs 20 up and reaches 40 to the left: {60, 80, 100, 100}. The
    // last case adds a whole turn, which must change nothing.
    const struct {
        CFont font;
        CRect cell;
    } cases[] = {
        {Gothic(40), {100, 60, 140, 100}},
        {Gothic(40, 40), {100, 60, 180, 100}},
        {Gothic(40, 10, 900), {60, 80, 100, 100}},
        {Gothic(40, 10, -900), {100, 100, 140, 120}},
        {Gothic(40, 10, 1800 + 3600), {80, 100, 100, 140}},
    };
    for (const auto& c : cases) {
        const CRect ink = InkOf(c.font, "鬱"_sjis);
        // The intersection equals the ink only if no ink lies outside the cell; the two lines
        // after it demand that the cell is nearly filled.
        EXPECT_EQ(ink & c.cell, ink);
        EXPECT_GT(ink.Width(), c.cell.Width() * 0.85);
        EXPECT_GT(ink.Height(), c.cell.Height() * 0.85);
    }
}

TEST(Typeface, ACharacterFarFromSquareFillsItsCell)
{
    // Too far from square for FreeType to render: their ems are 1 by 2000 pixels, drawn as
    // the cell, and 2 by 1000 or 1266 turned upwards or downwards, drawn from the outline.
    const struct {
        const char* name;
        CFont font;
        CSize canvas;
        CRect cell;
    } cases[] = {
        {"flat", Gothic(1, 1000), {4100, 20}, {2050, 9, 4050, 10}},
        {"tall and turned up", Gothic(1000, 1, 900), {2100, 20}, {50, 8, 1050, 10}},
        {"taller and turned up", Gothic(1266, 1, 900), {2600, 20}, {34, 8, 1300, 10}},
        {"tall and turned down", Gothic(1000, 1, -900), {2100, 20}, {1050, 10, 2050, 12}},
    };
    for (const auto& c : cases) {
        Canvas canvas(c.canvas.cx, c.canvas.cy);
        Write(canvas, c.font, "鬱"_sjis);
        const CRect ink = canvas.InkBox();
        EXPECT_EQ(ink & c.cell, ink) << c.name;
        // Only the long side is measured, as the short one is just one or two pixels.
        EXPECT_GT(std::max(ink.Width(), ink.Height()),
                  std::max(c.cell.Width(), c.cell.Height()) * 0.85)
            << c.name;
    }
}

TEST(Typeface, MeasuresHalfAnEmForEachByteOfAFixedFace)
{
    Canvas canvas(1, 1);
    const auto extent = [&](const CFont& font) {
        const ScopedSelection selection(&canvas, font);
        // In Shift_JIS the two kanji take two bytes each, the letter and the half-width kana one
        // each: six bytes. At height 20 that gives 6 * 10 = 60, and with an explicit width of 7 it
        // gives 42.
        return canvas.GetTextExtent("線種iｷ"_sjis);
    };
    EXPECT_EQ(extent(Gothic(20)), CSize(60, 20));
    EXPECT_EQ(extent(Gothic(2000, 7)), CSize(42, 2000));
    EXPECT_EQ(
        extent(CFont(
            {.lfHeight = 20, .lfPitchAndFamily = FIXED_PITCH, .lfFaceName = "Not installed"})),
        CSize(60, 20));
    EXPECT_LT(extent(CFont({.lfHeight = 20, .lfFaceName = "ＭＳ Ｐゴシック"_sjis})).cx, 60);
}

TEST(Typeface, TakesItsColours)
{
    constexpr COLORREF kRed = RGB(255, 0, 0);
    constexpr COLORREF kBlue = RGB(0, 0, 255);
    Canvas canvas(100, 50);
    const ScopedSelection selection(&canvas, Gothic(30));
    canvas.SetTextColor(kRed);
    canvas.SetBkColor(kBlue);
    canvas.TextOut(10, 10, "■■"_sjis);
    // The background is opaque here, so the blue counts as ink and the box is the full two cells
    // of 30 by 30.
    EXPECT_EQ(canvas.InkBox(), CRect(10, 10, 70, 40));
    EXPECT_EQ(canvas.GetPixel(25, 25), kRed);
    EXPECT_EQ(canvas.GetPixel(10, 10), kBlue);
}

TEST(Typeface, TextOfAnySizeIsDrawnWhereItShows)
{
    for (const int size : {3000, 1'000'000, INT_MAX}) {
        Canvas canvas(20, 20);
        const ScopedSelection selection(&canvas, Gothic(size));
        canvas.SetBkMode(TRANSPARENT);
        // Puts the middle of the character over the canvas. The hollow square must leave all 20 *
        // 20 = 400 pixels white, the solid one must turn them all black.
        canvas.TextOut(-size / 2, -size / 2, "□"_sjis);
        EXPECT_EQ(canvas.Count(kWhite), 400) << size;
        canvas.TextOut(-size / 2, -size / 2, "■"_sjis);
        EXPECT_EQ(canvas.Count(kBlack), 400) << size;
    }
    Canvas canvas(20, 20);
    // Extreme heights, widths and angles, some of them negative; drawing must come through them
    // and leave the lower left corner white.
    for (const CFont& font : {Gothic(INT_MIN, INT_MIN, INT_MIN), Gothic(1, INT_MAX, 450),
                              Gothic(INT_MAX, 1, 10), Gothic(3, 30'000)})
        Write(canvas, font, "鬱"_sjis);
    EXPECT_EQ(canvas.GetPixel(0, 19), kWhite);
}

}  // namespace
