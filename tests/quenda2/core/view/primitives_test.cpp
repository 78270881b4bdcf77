/*
 * Checks the shapes, symbols and polylines drawn at paper positions, by comparing the device
 * coordinates, pens and brushes that a RecordingDC receives. Most tests share a fixture whose view
 * has 10 pixels per millimetre with y pointing up. The recorder gathers calls until it is cleared,
 * so counts cover everything drawn so far in a test.
 */
#include "quenda2/core/view/primitives.h"

#include <array>
#include <cmath>
#include <functional>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/point_array.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/screen_view.h"

namespace {

using testing::ElementsAre;
using Segments = std::vector<DrawnSegment>;

class Primitives : public testing::Test {
protected:
    RecordingDC dc;
    const CViewInfo view = ScreenView(1000, 10);
    const CDPoint centre{10, 90};  // the pixel (100, 100)
};

TEST_F(Primitives, TriangleStandsUprightRoundItsCentre)
{
    // The size is the distance from the centre to each side: the base lies 2 mm below and the tip
    // 4 mm above. Half the base is 2 times the root of 3, or 34.6 pixels, and truncation gives 65
    // and 134.
    MyTriangle(&dc, &view, &centre, 2);
    EXPECT_EQ(dc.Segments(),
              (Segments{{{100, 60}, {65, 120}}, {{65, 120}, {134, 120}}, {{134, 120}, {100, 60}}}));
}

TEST_F(Primitives, RectangleIncludesBothCornersInEitherOrder)
{
    const CDPoint a(8, 88);
    const CDPoint b(12, 92);
    MyRect(&dc, &view, &a, &b);
    MyRect(&dc, &view, &b, &a);
    MyRect2(&dc, &view, &centre, 2);
    ASSERT_EQ(dc.Calls(DrawCall::kRectangle).size(), 3U);
    // GDI leaves out the right and bottom edge of a rectangle, so the corner at pixel 120 needs
    // 121 to be included.
    for (const DrawCall& call : dc.calls)
        EXPECT_EQ(call.box, CRect(80, 80, 121, 121));
}

TEST_F(Primitives, CircleIsHollowButItsVertexMarkIsNot)
{
    // The flag is static and shared by all strokes, so it has to be restored when the test ends.
    const ScopedValue shown(CStroke::bShowVertex, TRUE);
    MyCircle(&dc, &view, &centre, 3);
    ASSERT_EQ(dc.calls.size(), 2U);
    EXPECT_EQ(dc.calls[0].box, CRect(70, 130, 130, 70));
    EXPECT_TRUE(dc.calls[0].brush.IsNull());
    EXPECT_EQ(dc.calls[1].box, CRect(98, 98, 102, 102));
    EXPECT_FALSE(dc.calls[1].brush.IsNull());
}

TEST_F(Primitives, SymbolsHaveTheirSizeInPixels)
{
    const Segments cross = {{{97, 97}, {103, 103}}, {{103, 97}, {97, 103}}};
    const std::pair<UINT, Segments> cases[] = {
        {kSymbolDot, {{{99, 100}, {101, 100}}, {{100, 99}, {100, 101}}}},
        {kSymbolCrossedCircle, cross},
        {kSymbolCross, cross},
        {4, {}},
    };
    for (const auto& [kind, expected] : cases) {
        // The recorder would otherwise still hold the previous symbol's lines. Kind 4 is no known
        // symbol and must draw nothing.
        dc.calls.clear();
        Symbol(&dc, &view, &centre, kind);
        EXPECT_EQ(dc.Segments(), expected) << kind;
    }
}

TEST_F(Primitives, OriginMarkerHasItsOwnColoursAndLeavesTheToolsAlone)
{
    const CPen red(PS_SOLID, 3, RGB(255, 0, 0));
    const CBrush blue(RGB(0, 0, 255));
    dc.SelectObject(&red);
    dc.SelectObject(&blue);
    Symbol(&dc, &view, &centre, kSymbolOrigin);

    EXPECT_EQ(dc.calls.front().box, CRect(90, 90, 110, 110));
    EXPECT_EQ(dc.calls.front().pen.Color(), RGB(255, 255, 0));
    EXPECT_EQ(dc.calls.front().brush.Color(), kWhite);
    EXPECT_THAT(dc.Points(), testing::IsSupersetOf({CPoint(180, 100), CPoint(100, 20)}));
    EXPECT_EQ(dc.calls.back().pen.Color(), kBlack);
    // The marker selects pens and brushes of its own; the caller's must be selected again, or
    // later drawing would take on the marker's colours.
    EXPECT_EQ(*dc.GetCurrentPen(), red);
    EXPECT_EQ(dc.State().brush, blue);
}

TEST_F(Primitives, PointArrayCirclesEachPoint)
{
    OwnedPoints points;
    points.Add(centre);
    points.Add({20, 90});
    points->Draw(&dc, &view);
    const std::vector<DrawCall> circles = dc.Calls(DrawCall::kEllipse);
    ASSERT_EQ(circles.size(), 2U);
    // The box runs from 196 to 205 because the right and bottom edges are left out, which centres
    // nine pixels on 200.
    EXPECT_EQ(circles[1].box, CRect(196, 96, 205, 105));
}

TEST_F(Primitives, ShortPolylineAfterALongOneHasOnlyItsOwnPoints)
{
    DrawPolygon(&dc, &view, std::array{centre, CDPoint(20, 90), CDPoint(20, 80)});
    // Follows a longer outline on purpose: if device points were kept between calls, the third
    // point (200, 200) would turn up here as well.
    DrawPolyline(&dc, &view, std::array{CDPoint(1, 99), centre});
    EXPECT_THAT(dc.Calls(DrawCall::kPolygon).at(0).points,
                ElementsAre(CPoint(100, 100), CPoint(200, 100), CPoint(200, 200)));
    EXPECT_EQ(dc.Segments(), (Segments{{{10, 10}, {100, 100}}}));
}

TEST(SolidLines, BeyondTheRangeOfIntShowWhereTheyCrossTheWindow)
{
    // (0, 0)-(1e6, 1e5) at 10,000 pixels per mm crosses this window from (0, 50) to (100, 40), and
    // its ends lie 5e9 pixels away to the left and right.
    const CDPoint start(0, 0);
    const CDPoint end(1e6, 1e5);
    const auto onLine = [](CPoint p) { return std::abs(p.y - (50 - p.x / 10.0)) <= 1; };
    const std::function<void(CDC&, const CViewInfo&)> drawings[] = {
        [&](CDC& dc, const CViewInfo& view) { MyLine(&dc, &view, &start, &end); },
        [&](CDC& dc, const CViewInfo& view) {
            DrawPolyline(&dc, &view, std::array{start, end});
        },
    };
    for (const auto& draw : drawings) {
        RecordingDC dc;
        // Limiting each end to the range of int separately would tilt the line: x would shrink
        // from 5e9 to about 2.1e9 while y stayed at 5e8, giving y near 27 instead of 40 at the
        // right edge.
        const CViewInfo crossing = ScreenView(100, 1e4, {500000, 49999.995});
        dc.clipBox = {CPoint(), crossing.ClientSize};
        draw(dc, crossing);
        const Segments drawn = dc.Segments();
        ASSERT_EQ(drawn.size(), 1);
        EXPECT_TRUE(onLine(drawn[0].from)) << testing::PrintToString(drawn[0]);
        EXPECT_TRUE(onLine(drawn[0].to)) << testing::PrintToString(drawn[0]);
        // The piece may overshoot the window but must span its full width, or a gap would show at
        // an edge.
        EXPECT_LE(std::min(drawn[0].from.x, drawn[0].to.x), 0);
        EXPECT_GE(std::max(drawn[0].from.x, drawn[0].to.x), 100);

        dc.calls.clear();
        draw(dc, ScreenView(100, 1e4, {500000, 0}));  // far below the line
        EXPECT_THAT(dc.Segments(), testing::IsEmpty());
    }
}

TEST_F(Primitives, PolylineKeepsItsNearPointsJoinedWhenOneIsFar)
{
    dc.clipBox = {CPoint(), view.ClientSize};
    // Only the far segment may be shortened. The first must keep its exact pixels, since both meet
    // at (100, 100).
    DrawPolyline(&dc, &view, std::array{CDPoint(1, 99), centre, CDPoint(10, 1e12)});
    // The far segment stops 2 pixels above the window, to leave room for rounding.
    EXPECT_EQ(dc.Segments(), (Segments{{{10, 10}, {100, 100}}, {{100, 100}, {100, -2}}}));
}

TEST_F(Primitives, DrawNothingWithoutAView)
{
    MyTriangle(&dc, nullptr, &centre, 1);
    MyCircle(&dc, nullptr, &centre, 1);
    MyRect2(&dc, nullptr, &centre, 1);
    MyVertexMark(&dc, nullptr, 1, 1);
    Symbol(&dc, nullptr, &centre, kSymbolCross);
    DrawPolyline(&dc, nullptr, std::array{centre, kOrigin});
    // A missing view is a quiet no-op for each of these calls.
    EXPECT_TRUE(dc.calls.empty());
}

}  // namespace
