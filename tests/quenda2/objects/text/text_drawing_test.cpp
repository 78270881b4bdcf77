/*
 * Checks what CText sends to a device: places, fonts, colours, outlines and symbols. The Draw
 * helper empties the record first, so a check after it sees the latest drawing alone. Changes to
 * host.ViewInfo() last until the end of a test. The final test draws into a MemoryDC instead and
 * measures the pixels.
 */
#include "platform/graphics/memory_dc.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/core/geometry/point_math.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/text/text.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/test_host.h"

using testing::ElementsAre;

namespace {

constexpr UINT kLeftBottom = kAlignLeft | kAlignBottom;

class TextDrawing : public testing::Test {
protected:
    void Draw(CText& text, int mode = kDrawNormal, CDPoint offset = {})
    {
        dc.calls.clear();
        text.Draw(&dc, host.View(), mode, &offset, 0);
    }

    TestHost host;
    RecordingDC dc;
};

}  // namespace

TEST_F(TextDrawing, PlacesEachCharacterAtItsPitch)
{
    // The second byte of both 表 and ソ in Shift-JIS is a backslash, which must not be taken for a
    // character of its own. The width is 4 + 1 + 2 + 1 + 4 = 12, so the right-aligned text starts
    // at 38, and its lower edge is at 50 - 3 = 47, pixel 530.
    CText text("表Aソ"_sjis, {50, 50}, 4, 3, 1, 0, kAlignRight | kAlignTop);
    text.SetLineType(TestHost::kRed);
    Draw(text);

    EXPECT_EQ(dc.Text(), text.String);
    ASSERT_THAT(dc.Points(), ElementsAre(CPoint(380, 530), CPoint(430, 530), CPoint(460, 530)));
    const DrawCall& call = dc.calls.front();
    EXPECT_EQ(call.font.LogFont().lfHeight, 30);
    EXPECT_EQ(call.font.LogFont().lfWidth, 20);
    EXPECT_EQ(call.font.LogFont().lfFaceName, "ＭＳ ゴシック"_sjis);
    EXPECT_EQ(call.textColor, RGB(255, 0, 0));
    EXPECT_EQ(call.bkMode, TRANSPARENT);
    EXPECT_EQ(dc.State().font, CFont());
}

TEST_F(TextDrawing, SizesAndTurnsTheFontForTheDevice)
{
    // The screen takes the height of 4 times ZoomRate, which is 8, and the printer 40 times
    // PrintScale, which is 20; the other two use neither. The escapement is in tenths of a degree:
    // 0.5 radians are 28.65 degrees, cut to 286, and its sign depends on the device.
    const struct {
        UINT device;
        int height, escapement;
    } cases[] = {{kDeviceScreen, 8, 286},
                 {kDevicePrinter, 20, -286},
                 {kDeviceYDown, 40, 286},
                 {kDeviceYUp, 40, -286}};
    CText text("A", {}, 4, 4, 0, 0.5, kLeftBottom);
    host.ViewInfo().ZoomRate = 2;
    host.ViewInfo().PrintScale = 0.5;
    for (const auto& c : cases) {
        host.ViewInfo().DcType = c.device;
        Draw(text);
        ASSERT_EQ(dc.calls.size(), 1U);
        EXPECT_EQ(dc.calls[0].font.LogFont().lfHeight, c.height);
        EXPECT_EQ(dc.calls[0].font.LogFont().lfEscapement, c.escapement);
    }
}

TEST_F(TextDrawing, ShowsOnlyTheOutlineInAPreviewOrWhenTooSmallForTheScreen)
{
    CText text("AB", {10, 10}, 4, 2.5, 0, 0, kLeftBottom);
    Draw(text, kDrawPreview, {5, 0});
    EXPECT_EQ(dc.Text(), "");
    ASSERT_EQ(dc.Segments().size(), 4U);
    EXPECT_EQ(dc.Segments()[0], (DrawnSegment{{150, 900}, {190, 900}}));
    EXPECT_THAT(text.Org, IsAt(10, 10));
    EXPECT_THAT(*text.Rect.GetPt(0), IsAt(10, 10));

    // The height of 2.5 now makes 3.75 pixels, too few for letters on the screen. The printer
    // below gets its letters even at a scale of 0.1.
    host.ViewInfo().ZoomRate = 1.5;
    Draw(text);
    EXPECT_EQ(dc.Text(), "");
    EXPECT_EQ(dc.Segments().size(), 4U);

    host.ViewInfo().DcType = kDevicePrinter;
    host.ViewInfo().PrintScale = 0.1;
    Draw(text);
    EXPECT_EQ(dc.Text(), "AB");
}

TEST_F(TextDrawing, GivesEachLineItsColour)
{
    CText text("A\r\n\r\nB", {10, 10}, 4, 4, 0, 0, kLeftBottom);
    text.SetMultitextLType(2, TestHost::kBlue);
    Draw(text);
    ASSERT_THAT(dc.Points(), ElementsAre(CPoint(100, 820), CPoint(100, 900)));
    EXPECT_EQ(dc.calls[0].textColor, RGB(0, 0, 0));
    EXPECT_EQ(dc.calls[1].textColor, RGB(0, 0, 255));
}

TEST_F(TextDrawing, LevelsAnEnclosedTextAndDrawsItsSymbol)
{
    CText text("\\rAB", {10, 20}, 8, 6, 0, 1, kAlignCentre | kAlignMiddle);
    Draw(text);
    // Drawing has changed the text itself, whose angle was 1.
    EXPECT_EQ(text.Angle, 0);
    EXPECT_EQ(dc.Text(), "AB");
    // The symbol is 10 mm wide, from 50 to 150; the extra pixel is there because GDI leaves out
    // the right and bottom edge of a rectangle.
    EXPECT_EQ(dc.Calls(DrawCall::kRectangle).at(0).box, CRect(50, 750, 151, 851));

    text.SetString("\\cAB");
    Draw(text);
    EXPECT_EQ(dc.Calls(DrawCall::kEllipse).size(), 1U);

    text.SetString("\\tAB");
    Draw(text);
    ASSERT_EQ(dc.Segments().size(), 3U);
    EXPECT_EQ(dc.Segments()[0].from, CPoint(100, 720));
}

TEST_F(TextDrawing, FillsItsOutlineWithInkAtAnyAngle)
{
    for (const double degrees : {0, 30, 90, 200}) {
        CText text("国鬱"_sjis, {10, 90}, 4, 6, 1, ToRadians(degrees), kAlignRight | kAlignMiddle);
        MemoryDC picture({200, 200});
        text.Draw(&picture, host.View(), kDrawNormal, &kOrigin, 1);

        Extent ink;  // in the text's own frame
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (picture.GetPixel(x, y) != kWhite)
                    ink.Add(Rotated({x / 10.0 - 10, 10 - y / 10.0}, -text.Angle));
            }
        }
        SCOPED_TRACE(degrees);
        EXPECT_NEAR(ink.minX, -8.6, 0.5);
        EXPECT_NEAR(ink.maxX, -0.4, 0.5);
        EXPECT_NEAR(ink.minY, -2.5, 0.6);
        EXPECT_NEAR(ink.maxY, 2.5, 0.6);
    }
}
