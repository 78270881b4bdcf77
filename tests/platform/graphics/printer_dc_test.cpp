/*
 * Draws on a PDF sheet through a PrinterDC, then has Poppler's command-line tools read the file
 * back, so the checks concern what another program sees. The first look at a pixel ends the
 * document and renders it; later looks reuse that image, so a test has to finish drawing before it
 * looks. The last test does without the fixture and checks which failures appear at construction
 * and which at the end of the document.
 */
#include "platform/graphics/printer_dc.h"

#include <QImage>
#include <QProcess>
#include <climits>
#include <cmath>

#include "platform/base/exception.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/scoped_selection.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);

/// A sheet of 127 by 63.5 mm, which Poppler judges.
class PrintedSheet : public testing::Test {
protected:
    QByteArray Poppler(const QString& tool, QStringList arguments)
    {
        dc.EndDoc();
        arguments.replaceInStrings("SHEET", (folder.Native() / "sheet.pdf").c_str());
        QProcess process;
        process.start(tool, arguments);
        process.waitForFinished(-1);
        EXPECT_EQ(process.readAllStandardError().toStdString(), "");
        return process.readAllStandardOutput();
    }

    /// The colour at a point in the printer's own units.
    QColor At(int x, int y)
    {
        if (page.isNull())
            page = QImage::fromData(Poppler("pdftoppm", {"-r", "254", "SHEET"}));
        // At 254 dots per inch a pixel is a tenth of a millimetre, so the sheet is 1270 by 635
        // pixels. Image rows count downwards, hence the minus: y = 200 is row 117.
        return page.pixelColor(635 + x, 317 - y);
    }

    // Declared before dc, whose initialiser takes its path from here, and therefore destroyed
    // after it.
    TemporaryFolder folder;
    PrinterDC dc{folder.PathOf("sheet.pdf"), 127, 63.5};
    QImage page;
};

TEST_F(PrintedSheet, CountsTenthsOfAMillimetreFromTheCentreUpwards)
{
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_TRUE(dc.RectVisible({600, 300, 900, 900}));
    EXPECT_FALSE(dc.RectVisible({640, 0, 900, 100}));
    const ScopedSelection pen(&dc, CPen(PS_GEOMETRIC | PS_ENDCAP_FLAT, 20, kBlack));
    dc.MoveTo(100, 200);
    dc.LineTo(500, 200);
    dc.MoveTo(INT_MIN, -200);
    dc.LineTo(INT_MAX, -200);

    EXPECT_EQ(At(102, 208), Qt::black);
    EXPECT_EQ(At(497, 192), Qt::black);
    EXPECT_EQ(At(97, 200), Qt::white);
    EXPECT_EQ(At(300, 213), Qt::white);
    EXPECT_EQ(At(-630, -200), Qt::black);
    EXPECT_EQ(page.width(), 1270);
}

TEST_F(PrintedSheet, SingleLinesMeetWithTheirCapsAndAPolylineWithItsJoin)
{
    // With a pen 40 wide, the outer corner is the square from (x, 0) to (x + 20, 20). Square caps
    // reach 20 past each end and fill it, flat caps leave it empty, and a polyline's mitre fills
    // it even with flat caps.
    const auto drawCorner = [&](int x, int cap) {
        const ScopedSelection pen(&dc, CPen(PS_GEOMETRIC | PS_JOIN_MITER | cap, 40, kBlack));
        dc.MoveTo(x - 100, 0);
        dc.LineTo(x, 0);
        dc.LineTo(x, -100);
        dc.Polyline(std::vector<CPoint>{{x - 100, 200}, {x, 200}, {x, 100}});
    };
    drawCorner(0, PS_ENDCAP_SQUARE);
    drawCorner(300, PS_ENDCAP_FLAT);
    EXPECT_EQ(At(16, 16), Qt::black);
    EXPECT_EQ(At(316, 16), Qt::white);
    EXPECT_EQ(At(316, 216), Qt::black);
}

TEST_F(PrintedSheet, KeepsTheOrderOfLinesAndFills)
{
    const ScopedSelection tools(&dc, CPen(PS_SOLID, 10, kBlack), CBrush(kRed));
    dc.MoveTo(-300, 0);
    dc.LineTo(300, 0);
    dc.Ellipse(-100, -100, 100, 100);
    dc.MoveTo(0, -300);
    dc.LineTo(0, 300);

    EXPECT_EQ(At(200, 0), Qt::black);
    EXPECT_EQ(At(50, 0), Qt::red);
    EXPECT_EQ(At(0, 50), Qt::black);
    // A point at 45 degrees on a radius of 100 is at 70.7 both ways, so this hits the outline.
    EXPECT_EQ(At(71, 71), Qt::black);
}

TEST_F(PrintedSheet, AnArcRunsCounterClockwiseOnThePage)
{
    const ScopedSelection pen(&dc, CPen(PS_SOLID, 6, kBlack));
    dc.Arc({-100, 100, 100, -100}, {100, 0}, {0, 100});
    // A circle of radius 1,000,000,000 with its top at y = 200. At x = -600 it has sunk by less
    // than a thousandth of a unit, so it must look like a level line there.
    dc.Arc({-1'000'000'000, 200, 1'000'000'000, -1'999'999'800}, {INT_MAX, 0}, {INT_MIN, 0});
    EXPECT_EQ(At(71, 71), Qt::black);
    EXPECT_EQ(At(71, -71), Qt::white);
    EXPECT_EQ(At(-71, 71), Qt::white);
    EXPECT_EQ(At(-600, 200), Qt::black);
}

TEST_F(PrintedSheet, TextIsRealUprightAndTurnedByANegativeEscapement)
{
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BOTTOM);
    const ScopedSelection level(&dc, CFont({.lfHeight = 200, .lfPitchAndFamily = FIXED_PITCH}));
    dc.TextOut(0, 0, "▲"_sjis);
    const ScopedSelection turned(&dc, CFont({.lfHeight = 100, .lfEscapement = -900}));
    dc.TextOut(-300, 0, "■図面"_sjis);

    EXPECT_EQ(At(50, 40), Qt::black);
    EXPECT_EQ(At(50, 160), Qt::white);
    // With y upwards, -900 makes the text run up the page with its tops to the left: the square
    // fills x from -400 to -300 and y from 0 to 100.
    EXPECT_EQ(At(-350, 50), Qt::black);
    EXPECT_THAT(Poppler("pdftotext", {"SHEET", "-"}).toStdString(), testing::HasSubstr("図面"));
}

TEST_F(PrintedSheet, ABitmapHasItsTopRowAtTheTopOfItsBox)
{
    CBitmap bitmap;
    bitmap.Create(1, 2, 24);
    bitmap.SetPixel(0, 0, kRed);
    dc.StretchBlt({0, 200, 100, 0}, bitmap);
    EXPECT_EQ(At(50, 190), Qt::red);
    EXPECT_EQ(At(50, 10), Qt::black);
    EXPECT_EQ(At(-10, 10), Qt::white);
}

TEST(Printing, ReportsWhatItCannotDo)
{
    const TemporaryFolder folder;
    EXPECT_THROW(PrinterDC(folder.PathOf("missing/sheet.pdf"), 420, 297), CFileException);
    EXPECT_THROW(PrinterDC(folder.PathOf("sheet.pdf"), NAN, 297), CInvalidArgException);

    // This device opens normally but fails every write for lack of space, so the error has to come
    // out of EndDoc at the latest.
    PrinterDC full("/dev/full", 420, 297);
    full.TextOut(0, 0, "図面"_sjis);
    EXPECT_THROW(full.EndDoc(), CFileException);
}

}  // namespace
