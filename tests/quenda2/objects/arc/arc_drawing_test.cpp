/*
 * Draws arcs and circles on a device context that records its calls, then checks the boxes, points
 * and segments that arrived. Unless a test changes the zoom, paper (50, 50) is pixel (500, 500), a
 * paper unit is ten pixels, and y grows upwards on paper but downwards on the device. The
 * recording grows with every drawing, so a test that draws more than once clears it or looks at
 * its last entries. The clip box decides what counts as visible.
 */
#include "platform/base/scoped_value.h"
#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/arc/angle_range.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/arc/arc_primitives.h"
#include "quenda2/objects/ellipse/ellipse.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Allows one pixel on either axis for rounding.
MATCHER_P2(IsNearPixel, x, y, "")
{
    return std::abs(arg.x - x) <= 1 && std::abs(arg.y - y) <= 1;
}

constexpr CDPoint kCentre(50, 50);

class ArcDrawing : public testing::Test {
protected:
    void DrawArc(double radius, double start, double end)
    {
        // Leaves in the recording just the calls of this arc.
        dc.calls.clear();
        MyArc(&dc, &host.ViewInfo(), &kCentre, radius, start, end);
    }

    TestHost host;
    RecordingDC dc;
};

TEST_F(ArcDrawing, SmallArcsGoToTheDeviceAndLargeOnesAreChords)
{
    DrawArc(9.5, 0, kTwoPi);
    // 9.5 units are 95 pixels, hence 500 - 95 = 405 and 500 + 95 = 595.
    EXPECT_EQ(dc.Calls(DrawCall::kEllipse).at(0).box, CRect(405, 405, 595, 595));

    DrawArc(5, 0, kHalfPi);
    EXPECT_THAT(dc.Calls(DrawCall::kArc).at(0).points,
                ElementsAre(IsNearPixel(550, 500), IsNearPixel(500, 450)));

    DrawArc(10, 0, kTwoPi);
    EXPECT_THAT(dc.Segments(), SizeIs(202));

    // This half runs from the bottom through angle 0 to the top, so the middle one of the 103
    // points lies at 500 + 200 = 700.
    DrawArc(20, kThreeHalvesPi, kHalfPi);
    ASSERT_THAT(dc.Points(), SizeIs(103));
    EXPECT_THAT(dc.Points()[51], IsNearPixel(700, 500));
}

TEST_F(ArcDrawing, ASpeckOfAnArcIsNoWholeCircle)
{
    // Both ends fall on the same pixel, and the device's Arc takes equal ends to mean a whole
    // ellipse.
    DrawArc(5, 1, 1.0001);
    EXPECT_THAT(dc.Calls(DrawCall::kArc), IsEmpty());
}

TEST_F(ArcDrawing, AHugeCircleTakesBoundedStepsAndIsTrueWhereItShows)
{
    constexpr double kRadius = 1e12;
    dc.clipBox = {0, 0, 1000, 1000};
    // (0.6, 0.8) has length 1, so the circle passes through the middle of the view however large
    // the radius.
    const CDPoint centre = kCentre - CDPoint(0.6, 0.8) * kRadius;
    MyArc(&dc, &host.ViewInfo(), &centre, kRadius, 0, kTwoPi);

    const std::vector<DrawnSegment> segments = dc.Segments();
    // Few steps on so large a circle could miss the view, so the chord nearest to its middle must
    // also come within 1.5 pixels.
    EXPECT_LT(segments.size(), 70'000U);
    double nearest = kFarAway;
    for (const auto& [from, to] : segments) {
        const CDPoint middleOfView(500, 500);
        nearest = std::min(nearest, CVect(from.x, from.y, to.x, to.y).GetDistance(&middleOfView));
    }
    EXPECT_LT(nearest, 1.5);
}

TEST_F(ArcDrawing, AHugeCircleTakesNoMoreChordsThanTheDeviceShows)
{
    // 100 m on the paper, which the view shrinks to a circle of 50 pixels.
    constexpr double kRadius = 1e5;
    dc.clipBox = {0, 0, 1000, 1000};
    // Set before the centre is worked out, because ViewToPap depends on the zoom.
    host.ViewInfo().ZoomRate = 50 / kRadius;
    const CPoint middleOfView(500, 500);
    const CDPoint centre = host.ViewInfo().ViewToPap(&middleOfView);
    MyArc(&dc, &host.ViewInfo(), &centre, kRadius, 0, kTwoPi);
    const std::vector<CPoint> corners = dc.Points();
    EXPECT_THAT(corners, SizeIs(testing::AllOf(testing::Ge(16U), testing::Lt(200U))));
    for (const CPoint& corner : corners)
        EXPECT_NEAR(std::hypot(corner.x - 500, corner.y - 500), 50, 1.5);

    dc.calls.clear();
    // Thirty radii are 1500 pixels, so the circle spans 1950 to 2050 across, well beyond the clip
    // box.
    const CDPoint farAway = centre + CDPoint(30 * kRadius, 0);
    MyArc(&dc, &host.ViewInfo(), &farAway, kRadius, 0, kTwoPi);
    EXPECT_THAT(dc.Points(), SizeIs(testing::Le(2U)));

    // A circle that passes through the middle of the view, of which only a far quarter is drawn.
    dc.calls.clear();
    // 5000 pixels on the device. With its centre as far to the right, the circle meets the middle
    // of the view at angle pi, opposite the quarter that is drawn.
    const double larger = 100 * kRadius;
    const CDPoint beside = centre + CDPoint(larger, 0);
    MyArc(&dc, &host.ViewInfo(), &beside, larger, -kPi / 4, kPi / 4);
    EXPECT_THAT(dc.Points(), SizeIs(testing::Le(2U)));

    // One round the view, whose chords the bound keeps coarser than the eye would need: each
    // stretch of them out of sight is one chord.
    dc.calls.clear();
    MyArc(&dc, &host.ViewInfo(), &centre, larger, 0, kTwoPi);
    // A run of chords has one point more than it has chords.
    EXPECT_THAT(dc.Points(), SizeIs(testing::Le(AngleRange::kMaxChords / 64 + 1)));
}

TEST_F(ArcDrawing, VerticesAndCentresAreMarkedOnRequest)
{
    // The flags are static and outlast a test, so they are held through ScopedValue instead of
    // being assigned outright.
    const ScopedValue vertices(CStroke::bShowVertex, 1);
    DrawArc(5, 0, 1);
    EXPECT_THAT(dc.Calls(DrawCall::kRectangle), SizeIs(3));
    DrawArc(20, 0, 1);
    EXPECT_THAT(dc.Calls(DrawCall::kRectangle), SizeIs(2));

    const ScopedValue arcs(CArc::m_bDrawSymbol, 0);
    const ScopedValue ellipses(CEllipse::m_bDrawSymbol, 0);
    SetDrawSymbol(1);
    EXPECT_EQ(CEllipse::m_bDrawSymbol, 1);
    CArc(&kCentre, 20).Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
    // The mark of the centre comes last, as an upright stroke of two pixels.
    EXPECT_EQ(dc.Segments().back(), (DrawnSegment{{500, 499}, {500, 501}}));
}

TEST_F(ArcDrawing, ThePatternShowsExceptInAPreview)
{
    // The circumference is 60 units, or 600 pixels. Dashes cover five sixths of it, about 500, and
    // a preview draws it solid.
    CArc circle(&kCentre, 60 / kTwoPi);
    circle.SetLineType(TestHost::kDashed);
    const auto drawnLength = [&](int mode) {
        dc.calls.clear();
        circle.Draw(&dc, host.View(), mode, &kOrigin, 1);
        double length = 0;
        for (const auto& [from, to] : dc.Segments())
            length += std::hypot(to.x - from.x, to.y - from.y);
        return length;
    };
    EXPECT_NEAR(drawnLength(kDrawNormal) / drawnLength(kDrawPreview), 5.0 / 6, 0.02);
}

TEST_F(ArcDrawing, NothingIsDrawnOutOfSight)
{
    dc.clipBox = {0, 0, 100, 100};
    // The circle spans 300 to 700 on both axes; not even its centre mark may be drawn.
    CArc(&kCentre, 20).Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
    EXPECT_THAT(dc.calls, IsEmpty());
}

TEST_F(ArcDrawing, AGripDragShowsTheRefittedArc)
{
    CArc arc(&kCentre, 20, kOpenArc, 0, kPi);
    // Marks the middle point as the one being dragged. It goes from (50, 70) to (50, 60), which
    // puts the top of the new arc at pixel row 400, while the ends stay.
    arc.MidPt.flag = 1;
    const CDPoint down(0, -10);
    arc.Draw(&dc, host.View(), kDrawPreview, &down, 0);

    const std::vector<CPoint> points = dc.Points();
    EXPECT_THAT(points.front(), IsNearPixel(700, 500));
    EXPECT_NEAR(std::ranges::min(points, {}, &CPoint::y).y, 400, 1);
}

TEST_F(ArcDrawing, PreviewsShowWhatTheEditWillDo)
{
    // The upright line x = 50.
    const CVect axis(50, 0, 50, 9);
    CArc arc(&kCentre, 20, kOpenArc, 0, kHalfPi);
    arc.DrawMirror(&dc, host.View(), &axis, 1);
    // Mirroring reverses the direction, so the ends swap roles: the arc now starts at the old end
    // on the axis.
    EXPECT_THAT(dc.Points().front(), IsNearPixel(500, 300));
    EXPECT_THAT(dc.Points().back(), IsNearPixel(300, 500));

    // Half a turn about (70, 50) takes the end (50, 70) to (90, 30). This also shows that the
    // mirror preview left the arc itself alone.
    arc.DrawRot(&dc, host.View(), &arc.StartPt, kPi, 1);
    EXPECT_THAT(dc.Points().back(), IsNearPixel(900, 700));
}

TEST_F(ArcDrawing, OnlyACircleIsFilled)
{
    CArc circle(&kCentre, 20);
    circle.SetFillColor(RGB(1, 2, 3));
    circle.Fill(&dc, host.View());
    circle.Kind = kOpenArc;
    circle.Fill(&dc, host.View());

    ASSERT_THAT(dc.calls, SizeIs(1));
    // The box is shifted by one pixel right and down from 300 to 700.
    EXPECT_EQ(dc.calls[0].box, CRect(301, 301, 701, 701));
    EXPECT_EQ(dc.calls[0].brush, CBrush(RGB(1, 2, 3)));
}

}  // namespace
