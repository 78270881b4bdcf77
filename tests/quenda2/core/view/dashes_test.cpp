/*
 * Checks how a dash pattern is laid along a polyline and that the work stays bounded however fine
 * the pattern or long the line. Exact positions are read from segments caught by a RecordingDC.
 * For appearance, DrawDashedPolyline and the plain loop of DrawEveryDash paint the same random
 * lines into two bitmaps, which must match pixel for pixel.
 */
#include "quenda2/core/view/dashes.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/graphics/memory_dc.h"
#include "quenda2/core/geometry/geometry.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/screen_view.h"

namespace {

using Lengths = std::vector<double>;
using Points = std::vector<CDPoint>;
using Segments = std::vector<DrawnSegment>;

constexpr int kPixels = 100;

Segments DashesOnScreen(const CViewInfo& view, const Points& points, const Lengths& pattern)
{
    RecordingDC dc;
    dc.clipBox = {CPoint(), view.ClientSize};
    DrawDashedPolyline(&dc, &view, points, pattern);
    return dc.Segments();
}

/// Visits every dash, seen or not.
void DrawEveryDash(CDC& dc, const CViewInfo& view, const Points& points, const Lengths& pattern)
{
    std::size_t position = 0;
    // Distance from the last vertex to the start of the current element. It begins half a dash
    // before the line, so {5, 1} shows 2.5 mm first, and it is negative again after a corner
    // inside an element.
    double start = -pattern[0] / 2;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const double length = Hypot(points[i - 1], points[i]);
        const auto at = [&](double distance) {
            const double share = std::clamp(distance / length, 0.0, 1.0);
            return view.PapToView(points[i - 1] + (points[i] - points[i - 1]) * share);
        };
        // Leaving by the break skips the increment, so the element that crosses a corner carries
        // on along the next segment. The loop ends only if the lengths add up to more than zero.
        for (;; position = (position + 1) % pattern.size()) {
            const double end = start + pattern[position];
            if (position % 2 == 0)
                dc.Polyline(std::vector{at(start), at(end)});
            if (end > length)
                break;
            start = end;
        }
        start -= length;
    }
}

std::vector<COLORREF> PixelsOf(const MemoryDC& dc)
{
    std::vector<COLORREF> pixels;
    for (int i = 0; i < kPixels * kPixels; ++i)
        pixels.push_back(dc.GetPixel(i % kPixels, i / kPixels));
    return pixels;
}

TEST(Dashes, StartHalfwayAndRunOnRoundTheCorner)
{
    // Along the path the dashes cover 0 to 2.5, 3.5 to 8.5, 9.5 to 14.5 and 15.5 to 20.5 mm. The
    // corner at 10 splits the third, and the end at 17 cuts the last.
    EXPECT_EQ(DashesOnScreen(ScreenView(100, 10), {{0, 0}, {10, 0}, {10, 7}}, {5, 1}),
              (Segments{{{0, 100}, {25, 100}},
                        {{35, 100}, {85, 100}},
                        {{95, 100}, {100, 100}},
                        {{100, 100}, {100, 55}},
                        {{100, 45}, {100, 30}}}));
}

TEST(Dashes, RepeatAnElementThatEndsAtTheCorner)
{
    // The first leg is exactly the half dash of 2.5 mm. That piece is drawn again after the
    // corner, where DrawEveryDash would go on to the gap; random points practically never hit this
    // case.
    EXPECT_EQ(DashesOnScreen(ScreenView(100, 10), {{0, 0}, {2.5, 0}, {2.5, 3}}, {5, 1}),
              (Segments{{{0, 100}, {25, 100}}, {{25, 100}, {25, 75}}}));
}

TEST(Dashes, NeedLengthsThatAddUpToSomething)
{
    for (const Lengths& pattern : {Lengths{0, 0}, Lengths{1, -2}, Lengths{NAN, 1}, Lengths{}})
        EXPECT_EQ(DashesOnScreen(ScreenView(100, 10), {{0, 0}, {10, 0}}, pattern), Segments{});
}

TEST(Dashes, OfAKilometreAreOnlyDrawnWhereTheyShow)
{
    // A dash ends 2.5 mm after each multiple of 6 mm, which is in the middle of this window.
    const CViewInfo view = ScreenView(1250, 10000, {600002.4375, -0.0625});
    const Segments dashes = DashesOnScreen(view, {{0, 0}, {1e6, 0}}, {5, 1});
    // The dash from 599997.5 to 600002.5 mm starts 4.9375 mm left of the window, which is 49375
    // pixels, and ends at pixel 625.
    EXPECT_THAT(dashes, testing::Contains(DrawnSegment{{-49375, 625}, {625, 625}}));
    // The whole line has more than 160,000 dashes, so a small count proves that the rest were
    // skipped.
    EXPECT_LT(dashes.size(), 10U);
}

TEST(Dashes, LookTheSameAsWhenEveryOneIsDrawn)
{
    std::mt19937 random(7);
    const auto between = [&](double low, double high) {
        return std::uniform_real_distribution(low, high)(random);
    };
    for (int round = 0; round < 60; ++round) {
        // From fifty periods in a pixel to a few in the window.
        const double size = 0.01 * std::pow(3, round % 6);
        Lengths pattern(2 + random() % 3);
        std::ranges::generate(pattern, [&] { return size * between(0.2, 2); });
        Points points(4);
        std::ranges::generate(points,
                              [&] { return CDPoint(between(-99, 199), between(-99, 199)); });
        points[1] = {between(0, kPixels), between(0, kPixels)};

        const CViewInfo view = ScreenView(kPixels, 1);
        // A wide pen lets a dash just outside the window reach into it, so skipping has to allow
        // for the pen's width.
        const CPen pen(PS_SOLID, round % 5 == 0 ? 4 : 1, kBlack);
        MemoryDC drawn(view.ClientSize);
        MemoryDC expected(view.ClientSize);
        drawn.SelectObject(&pen);
        expected.SelectObject(&pen);
        DrawDashedPolyline(&drawn, &view, points, pattern);
        DrawEveryDash(expected, view, points, pattern);
        // Guards against two blank bitmaps passing as equal.
        ASSERT_THAT(PixelsOf(expected), testing::Contains(kBlack)) << "round " << round;
        EXPECT_TRUE(PixelsOf(drawn) == PixelsOf(expected)) << "round " << round;
    }
}

TEST(Dashes, TakeNoMoreWorkThanTheWindowHasPixels)
{
    const double infinity = INFINITY;
    const Lengths patterns[] = {{5, 1},         {1e-5, 1e-5},  {1e-300, 1e-300},
                                {1e300, 1e300}, {infinity, 1}, {5, -4}};
    for (const Lengths& pattern : patterns) {
        for (const double reach : {100.0, 1e9, 1e19, 1e300, infinity, std::nan("")}) {
            for (const double zoom : {0.0, 1e-9, 1.0, 1e9}) {
                const Points line = {{-reach, 0}, {reach, 0}, {0, reach}};
                EXPECT_LT(DashesOnScreen(ScreenView(kPixels, zoom), line, pattern).size(), 1000U)
                    << pattern[0] << " mm over " << reach << " mm at " << zoom;
            }
        }
    }
}

TEST(Dashes, TooFineToPlaceAreAnUnbrokenLine)
{
    // Adding 1e-300 to a distance of some millimetres leaves a double unchanged, so stepping dash
    // by dash would never advance. Truncation to pixels may put the end at 89 or 90.
    EXPECT_THAT(DashesOnScreen(ScreenView(100, 10), {{1, 5}, {9, 5}}, {1e-300, 1e-300}),
                testing::Contains(testing::AnyOf(DrawnSegment{{10, 50}, {89, 50}},
                                                 DrawnSegment{{10, 50}, {90, 50}})));
}

}  // namespace
