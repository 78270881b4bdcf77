/*
 * Checks a single end mark: the strokes it explodes into, what it draws, how its length reacts to
 * a new type, its size and step code, and its stored form. Most expected points come from one
 * upright mark with round numbers, built by UprightMark, and Exploded reduces its pieces to plain
 * lists of points that can be compared. The tests of types and codes start from a default mark
 * instead, because there the default length of the type matters.
 */
#include "quenda2/annotations/end_mark.h"

#include <numbers>
#include <vector>

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using Polylines = std::vector<std::vector<CDPoint>>;

/// At (20, 10), opening upwards, with barbs that reach 3 sideways and 4 up.
std::unique_ptr<CMarkPoint> UprightMark(int type)
{
    auto mark = std::make_unique<CMarkPoint>(type, 20, 10, kHalfPi);
    // The barbs end at 5 * sin = 3 to the side and 5 * cos = 4 along the mark, which gives (17,
    // 14) and (23, 14).
    mark->MarkLength = 5;
    mark->MarkAngle = std::atan2(3, 4);
    return mark;
}

// The temporary list lives until the loop ends, so the vertices are copied out of its pieces. The
// cast requires each piece to be a polyline, and that includes circles.
Polylines Exploded(CMarkPoint& mark)
{
    Polylines lines;
    for (const CStroke* piece : OwnedList(mark.TransformIntoLines())) {
        lines.emplace_back();
        for (const CDPoint* vertex : static_cast<const CLine*>(piece)->Vertices())
            lines.back().push_back(*vertex);
    }
    return lines;
}

TEST(EndMark, ExplodesIntoTheStrokesOfItsType)
{
    // Ticks and crosses ignore MarkAngle: their arms lie at 45 degrees and reach 5 from the
    // centre, so each coordinate moves by 5 / √2.
    const double d = 5 / std::numbers::sqrt2;
    const std::pair<int, Polylines> cases[] = {
        {kEndNone, {}},
        {kEndOpenArrow, {{{17, 14}, {20, 10}, {23, 14}}}},
        {kEndFilledArrow, {{{17, 14}, {20, 10}, {23, 14}, {17, 14}}}},
        {kEndLeftBarb, {{{20, 10}, {17, 14}}}},
        {kEndRightBarb, {{{20, 10}, {23, 14}}}},
        {kEndLeftFlag, {{{17, 10}, {17, 14}}}},
        {kEndRightFlag, {{{23, 10}, {23, 14}}}},
        {kEndTick, {{{20 - d, 10 + d}, {20 + d, 10 - d}}}},
        {kEndCross, {{{20 + d, 10 + d}, {20 - d, 10 - d}}, {{20 - d, 10 + d}, {20 + d, 10 - d}}}},
        {-1, {}},
    };
    for (const auto& [type, strokes] : cases)
        EXPECT_EQ(Exploded(*UprightMark(type)), strokes) << type;

    // A circle comes out as one polyline, so only the distance of its vertices from the centre is
    // checked.
    const Polylines circle = Exploded(*UprightMark(kEndFilledCircle));
    ASSERT_EQ(circle.size(), 1U);
    for (const CDPoint& p : circle.front())
        EXPECT_NEAR(std::hypot(p.x - 20, p.y - 10), 5, 1e-9);
}

TEST(EndMark, DrawsItsShapeAndFollowsADragOnlyWhenCaptured)
{
    TestHost host;
    const CDPoint shift(1, 2);
    const auto draw = [&](int type, int captured) {
        const auto mark = UprightMark(type);
        // With the last argument of Draw at 0, only a captured mark takes part in the shift.
        mark->MarkPos.flag = captured;
        RecordingDC dc;
        mark->Draw(&dc, host.View(), kDrawPreview, &shift, 0);
        return dc.calls.at(0);
    };

    EXPECT_EQ(draw(kEndFilledArrow, 0).kind, DrawCall::kPolygon);
    // The view has 10 pixels to a unit and y runs down from 1000: the tip (20, 10) lands on (200,
    // 900), and after the shift (21, 12) lands on (210, 880).
    EXPECT_EQ(draw(kEndOpenArrow, 0).points.front(), CPoint(200, 900));
    EXPECT_EQ(draw(kEndOpenArrow, 1).points.front(), CPoint(210, 880));
    EXPECT_EQ(draw(kEndOpenCircle, 0).box, CRect(150, 950, 250, 850));
    EXPECT_TRUE(draw(kEndOpenCircle, 0).brush.IsNull());
    EXPECT_FALSE(draw(kEndFilledCircle, 0).brush.IsNull());
}

TEST(EndMark, RetypingChangesTheLengthOnlyBetweenArrowsAndCircles)
{
    const struct {
        int from, to;
        // A change into the other group, or from type 0, sets the default length of the new type:
        // 0.3 for 6 and 8, 3.1 for 1 and -4. Within a group, or for the unknown type 42, the
        // length stays.
        double length;
    } cases[] = {{7, 1, 3.1}, {1, 3, 9},    {0, 6, 0.3}, {5, 8, 0.3},
                 {6, 7, 9},   {0, -4, 3.1}, {1, 42, 9}};
    for (const auto& c : cases) {
        CMarkPoint mark(c.from);
        const double angle = mark.MarkAngle;
        // This is nobody's default, so a length that was kept can be told from one that was set
        // anew.
        mark.MarkLength = 9;
        mark.ChangeMarkType(c.to);
        EXPECT_EQ(mark.MarkLength, c.length) << c.from << " to " << c.to;
        EXPECT_EQ(mark.MarkAngle, angle);
    }
}

TEST(EndMark, HasTheSizeAndTheStepCodeOfItsType)
{
    const struct {
        int type;
        double halfBox;
        int code;
        // The scale is the default length over a divisor that depends on the type: 3.1 / 2.5 =
        // 1.24 for type 5 and 0.3 / 1.25 = 0.24 for types 6 and 7. Where the code is 0 the scale
        // stays 1.
        double scale;
    } cases[] = {{0, 0, 0, 1},           {-4, 3.1, 9, 3.1 / 7.5}, {2, 3.1, 6, 3.1 / 7.5},
                 {5, 3.1, 10, 1.24},     {6, 0.3, 4, 0.24},       {7, 0.3, 7, 0.24},
                 {8, 0.3, 9, 0.3 / 7.5}, {9, 0.3, 0, 1}};
    for (const auto& c : cases) {
        CMarkPoint mark(c.type);
        EXPECT_THAT(mark.GetMinMax().EndPoint, IsAt(c.halfBox, c.halfBox)) << c.type;
        EXPECT_EQ(mark.GetStepArrowCodes(), c.code) << c.type;
        EXPECT_DOUBLE_EQ(mark.GetStepArrowScale(), c.scale) << c.type;
    }
    CDPoint first;
    CDPoint second;
    UprightMark(kEndOpenArrow)->GetStepArrowPoints(&first, &second);
    EXPECT_THAT(first, IsAt(17, 14));
    EXPECT_THAT(second, IsAt(23, 14));
}

TEST(EndMark, StoresItsFieldsAfterTheCommonPart)
{
    const auto mark = UprightMark(kEndRightFlag);
    EXPECT_EQ(StoredBytes(*mark), BytesWrittenBy([&](CArchive& ar) {
                  mark->CStroke::Serialize(ar);
                  // The literals fix the width of each field: the type goes out as an int and the
                  // rest as doubles, so writing 20 for 20.0 would change the bytes.
                  ar << -4 << 20.0 << 10.0 << 5.0 << kHalfPi << std::atan2(3, 4);
              }));
}

}  // namespace
