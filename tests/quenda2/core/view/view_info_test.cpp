/*
 * Checks the mapping between paper millimetres, device units and real metres, and the zooming and
 * scrolling that change it. ZoomRate is in pixels per millimetre and Origin is the paper point at
 * the lower left of the window, so each expected value follows from these two, the window size and
 * the sheet.
 */
#include "quenda2/core/view/view_info.h"

#include <climits>
#include <cmath>

#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/view/paper.h"
#include "support/matchers.h"
#include "support/screen_view.h"

namespace {

CPaperSpec Sheet(double x, double y, double width, double height)
{
    return {width, height, 0, 0, x, y, "a name too long to be held without an allocation"};
}

TEST(ViewTransform, MapsPaperToEachKindOfDevice)
{
    const struct {
        const char* name;
        UINT device;
        CDPoint paper;
        CPoint expected;
    } cases[] = {
        {"screen", kDeviceScreen, {10, 10}, {20, 480}},
        {"the screen truncates", kDeviceScreen, {10.7, 0}, {21, 500}},
        {"an unknown device is the screen", 4, {10, 10}, {20, 480}},
        {"printer, from the sheet's centre", kDevicePrinter, {120.15, 90}, {51, 100}},
        {"y downwards", kDeviceYDown, {1.26, 1.26}, {13, -13}},
        {"y upwards", kDeviceYUp, {1.26, 1.26}, {13, 13}},
        {"far off the screen", kDeviceScreen, {1e30, 1e30}, {INT_MAX, INT_MIN}},
        {"far off, y downwards", kDeviceYDown, {-1e30, -1e30}, {INT_MIN, INT_MAX}},
        {"not a number", kDevicePrinter, {NAN, NAN}, {0, 0}},
    };
    // On the screen x is 2 * 10 = 20 and y is 500 - 2 * 10 = 480. The printer counts from the
    // sheet's centre (110, 70) at 0.5 * 10 units per millimetre, so 10.15 mm gives 50.75, rounded
    // to 51. Values beyond int stop at its limits.
    CPaperSpec sheet = Sheet(10, 20, 200, 100);
    CViewInfo view = ScreenView(500, 2);
    view.Paper = &sheet;
    view.SetPrintScale(0.5);
    for (const auto& c : cases) {
        view.SetDcType(c.device);
        EXPECT_EQ(view.PapToView(&c.paper), c.expected) << c.name;
    }
}

TEST(ViewTransform, OrdersTheRectangleOfASegment)
{
    const CVect segment(30, 10, 10, 20);
    EXPECT_EQ(ScreenView(500, 2).PapToView(&segment), CRect(20, 460, 60, 480));
}

TEST(ViewTransform, FindsThePaperUnderAnAreaOfEachDevice)
{
    CPaperSpec sheet = Sheet(10, 20, 200, 100);
    CViewInfo view = ScreenView(500, 2, {5, 7});
    view.Paper = &sheet;
    view.SetPrintScale(0.5);
    // These corners fall on whole units of each device, so the way back can be compared exactly.
    const CVect box(120, 80, 150, 100);
    for (const UINT device : {kDeviceScreen, kDevicePrinter, kDeviceYDown, kDeviceYUp}) {
        view.SetDcType(device);
        EXPECT_EQ(view.PaperUnder(view.PapToView(&box)).Box(), box) << device;
    }
}

TEST(ViewTransform, ConvertsBetweenPaperAndMetres)
{
    CViewInfo view = ScreenView(500, 2);
    // At 1:100, 10 mm on paper are 1 m. With the origins set below, paper x 15 is 10 mm from the
    // paper origin and so 1001 m.
    view.Scale = 100;
    EXPECT_THAT(view.PapToReal(10, 20), IsAt(1, 2));

    CDPoint paperOrigin(5, 5);
    CDPoint realOrigin(1000, 2000);
    view.PaperOrigin = &paperOrigin;
    view.RealOrigin = &realOrigin;
    const CPoint pixel(30, 450);
    EXPECT_THAT(view.PapToReal(15, 25), IsAt(1001, 2002));
    EXPECT_THAT(view.ViewToReal(&pixel), IsAt(1001, 2002));
    EXPECT_EQ(view.RealToView(1001, 2002), pixel);
}

TEST(ViewZoom, CentresWhatItFits)
{
    CPaperSpec sheet = Sheet(10, 20, 190, 95);
    CViewInfo view;
    view.Paper = &sheet;
    // The sheet gets 95% of the window: 380 pixels over 190 mm is 2. The window then spans 200 mm,
    // and centring it on (105, 67.5) puts the origin at (5, -32.5).
    view.InitZoom({400, 400});
    EXPECT_DOUBLE_EQ(view.ZoomRate, 2);
    EXPECT_THAT(view.Origin, IsAt(5, -32.5));
    EXPECT_THAT(view.GetScrollRanges(), IsAt(200, 200));

    CUserFieldArray sheets;
    sheets.Add(new CPaperSpec(sheet));
    sheets.Add(new CPaperSpec(Sheet(0, 300, 100, 100)));
    // Together the sheets cover 0 to 200 by 20 to 400, so the height of 380 mm decides the zoom.
    view.InitZoomAllField({400, 400}, &sheets);
    EXPECT_DOUBLE_EQ(view.ZoomRate, 1);
    EXPECT_THAT(view.Origin, IsAt(-100, 10));

    // An area without size is treated as 0.0001 mm wide, which gives 380 / 0.0001 instead of a
    // division by zero.
    view.ZoomModelArea({3, 3}, {3, 3});
    EXPECT_DOUBLE_EQ(view.ZoomRate, 3.8e6);
}

TEST(ViewZoom, KeepsThePointUnderTheCursor)
{
    CViewInfo view = ScreenView(500, 2, {5, 7});
    const CPoint cursor(100, 300);
    // The first argument is a factor, so 2 becomes 8, while the paper point under the cursor stays
    // at (5 + 100 / 2, 7 + 200 / 2).
    view.Zoom(4, cursor);
    EXPECT_EQ(view.ZoomRate, 8);
    EXPECT_THAT(view.ViewToPap(&cursor), IsAt(55, 107));
}

TEST(ViewZoom, StaysUsableWhenThereIsNothingToFit)
{
    CViewInfo view = ScreenView(500, 2, {5, 7});
    const CUserFieldArray noSheets;
    view.InitZoom({300, 200});
    EXPECT_EQ(view.ClientSize, CSize(300, 200));
    view.InitZoomAllField({300, 200}, &noSheets);
    view.Zoom(0, {10, 10});
    view.SetScrollPosition(100, 100);
    view.InitZoomAllField({0, 0}, nullptr);
    view.ZoomModelArea({1, 1}, {2, 2});
    EXPECT_EQ(view.ZoomRate, 2);
    EXPECT_THAT(view.Origin, IsAt(0, 0));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(0, 0));
}

TEST(ViewScroll, CountsTwoThousandUnitsToTheSheet)
{
    CPaperSpec sheet = Sheet(0, 0, 400, 200);
    CViewInfo view = ScreenView(500, 2, {50, 0});
    view.Paper = &sheet;
    // 500 of 2000 units is a quarter of the sheet's 200 mm, so the origin moves down by 50. The
    // kept axis still reads 250, as 50 of 400 mm.
    EXPECT_THAT(view.SetScrollPosition(CViewInfo::kKeepScroll, 500), IsAt(50, -50));
    EXPECT_EQ(view.GetScrollPosition(), CPoint(250, 500));
    EXPECT_THAT(view.SetScrollPosition(1000, CViewInfo::kKeepScroll), IsAt(200, -50));
}

TEST(PaperSheets, RaiseWhenTheActiveOneIsMissing)
{
    CUserFieldArray sheets;
    sheets.Add(new CPaperSpec(Sheet(10, 20, 200, 100)));
    EXPECT_THAT(sheets.GetActive()->centerpoint(), IsAt(110, 70));
    sheets.SetActiveId(1);
    EXPECT_THROW(sheets.GetActive(), CInvalidArgException);
}

}  // namespace
