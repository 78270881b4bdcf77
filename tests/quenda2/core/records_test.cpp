/*
 * Checks how CCombo1Info turns typed captions into point modes and scales, and how
 * CContourSettings picks the line type for a height.
 */
#include "quenda2/core/combo_entry.h"
#include "quenda2/core/contour_settings.h"
#include "support/matchers.h"

namespace {

TEST(ComboEntry, ReadsAPointModeFromItsCaption)
{
    const struct {
        CString caption;
        int result, kind;
        double value;
    } cases[] = {
        {" /3 ", 1, kPickDivision, 3},
        {"-25mm", 1, kPickDistance, -25},
        {"1.5m", 1, kPickDistance, 1500},
        {"/x", 0, kPickDivision, 0},
        {"mm", 0, kPickDistance, 0},
        {"12", 0, kPickEndPoint, 0},
        // The second byte of this character is that of 'm'.
        {"5ノ"_sjis, 0, kPickEndPoint, 0},
    };
    for (const auto& c : cases) {
        CCombo1Info entry(c.caption, kPickEndPoint, 0);
        // Kind can change even when the result is 0, as "/x" shows, so a caller has to look at the
        // result first. Lengths are kept in millimetres: 1.5m becomes 1500.
        const int result = entry.TranseCaption();
        EXPECT_EQ(std::tuple(result, entry.Kind, entry.Value),
                  std::tuple(c.result, c.kind, c.value))
            << testing::PrintToString(c.caption);
    }
}

TEST(ComboEntry, ReadsAScaleFromItsCaption)
{
    for (const char* caption : {"50", " 1:50 ", "1:50.0"}) {
        CCombo1Info entry(caption, 0, 0);
        EXPECT_EQ(entry.TranseCaption2(), 1) << caption;
        EXPECT_EQ(entry.Caption, "1:50");
        EXPECT_EQ(entry.GetScaleFromInfo(), 50);
    }
    // The text after the colon must give at least 1 and fit an int; 2147483648 is one too many.
    for (const char* caption : {"", "x50", "2:50", "1:0", "0.5", "1:2147483648", "1e99"})
        EXPECT_EQ(CCombo1Info(caption, 0, 0).TranseCaption2(), 0) << caption;
}

TEST(ContourLineTypes, EveryFifthContourIsAnIndexContour)
{
    // With an interval of 10 the index contours lie 50 apart. Neither 0.07 nor 0.35 has an exact
    // binary form, so the test for a multiple needs a tolerance, but one small enough to refuse
    // 49.9999. An interval of 0 must not be divided by.
    const struct {
        double interval, height;
        int lineType;
    } cases[] = {{10, 0, 1},    {10, 40, 0},     {10, 49.9999, 0},
                 {10, -150, 1}, {0.07, 0.35, 1}, {0, 50, 0}};
    for (const auto& c : cases) {
        CContourSettings settings;
        settings.dInterval = c.interval;
        EXPECT_EQ(settings.GetLinetype(c.height), c.lineType) << c.interval << ", " << c.height;
    }
}

}  // namespace
