/*
 * Checks CPointMark, a symbol at one point, through its drawing, its explosion into lines, its
 * dragging and its storage. Drawn results are pixels, 10 to the millimetre with y running down,
 * while Point and the exploded lines are in millimetres with y running up. The flag of Point
 * decides whether a partial drag moves the mark: the region tests set or clear it, and Draw and
 * Offset obey it.
 */
#include "quenda2/objects/point_mark/point_mark.h"

#include "quenda2/core/object_list.h"
#include "quenda2/objects/line/line.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

/// A mark at (10, 20), which is the pixel (100, 800), whose symbol reaches 5 mm.
class PointMark : public testing::Test {
protected:
    PointMark()
    {
        mark.Point = {10, 20};
        mark.SetMarkSize10(40);
    }

    TestHost host;
    CPointMark mark{TestHost::kRed, 2, 50, 9};
};

}  // namespace

TEST_F(PointMark, IsADiagonalCrossOfOneMillimetreByDefault)
{
    CPointMark plain;
    EXPECT_EQ(plain.GetMarkType(), kPointMarkCross);
    EXPECT_THAT(plain.GetMinMax().StartPoint, IsAt(-2.5, -2.5));
    EXPECT_THAT(plain.GetMinMax().EndPoint, IsAt(2.5, 2.5));
}

TEST_F(PointMark, DrawsAndExplodesEachSymbol)
{
    // Star, plus and cross explode into separate strokes, square and triangle into one closed
    // outline, and circle and dot into nothing. The cross ends at 5 times the cosine of 45
    // degrees, 3.5355 from the centre each way, but the star at 5 times 0.71, which is 3.55. The
    // unknown type 8 draws nothing.
    const struct {
        int type;
        std::size_t segments;
        int pieces;
        CDPoint lastVertex;
        CRect ellipse;
    } cases[] = {
        {kPointMarkStar, 4, 4, {13.55, 16.45}, {}},
        {kPointMarkCircle, 0, 0, {}, {50, 750, 150, 850}},
        {kPointMarkDot, 0, 0, {}, {98, 798, 102, 802}},
        {kPointMarkPlus, 2, 2, {10, 25}, {}},
        {kPointMarkSquare, 4, 1, {5, 15}, {99, 799, 101, 801}},
        {kPointMarkTriangle, 3, 1, {10, 26.6666667}, {99, 799, 101, 801}},
        {kPointMarkCross, 2, 2, {13.5355339, 16.4644661}, {}},
        {8, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        mark.SetMarkType(c.type);
        RecordingDC dc;
        mark.Draw(&dc, host.View(), kDrawNormal, &kOrigin, 0);
        EXPECT_EQ(dc.Segments().size(), c.segments);
        const auto ellipses = dc.Calls(DrawCall::kEllipse);
        EXPECT_EQ(ellipses.empty() ? CRect() : ellipses[0].box, c.ellipse);

        const OwnedList pieces(mark.TransformIntoLines());
        ASSERT_EQ(pieces->GetCount(), c.pieces);
        if (c.pieces == 0)
            continue;
        const auto& last = dynamic_cast<CLine&>(*pieces->GetTail());
        EXPECT_THAT(*last.GetLastPoint(), IsAt(c.lastVertex.x, c.lastVertex.y));
        EXPECT_EQ(last.IsPolygon(), c.pieces == 1);
        EXPECT_EQ(last.GetProperty(kPropLayer), 2);
        EXPECT_EQ(last.GetGroupID(), 0);
    }
}

TEST_F(PointMark, FollowsAPartialDragOnlyWhenCaptured)
{
    mark.SetMarkType(kPointMarkPlus);
    const CDPoint by(1, 0);
    // Draw adds the offset and Offset subtracts it, so the same vector shows a captured mark 10
    // pixels to the right but moves its Point from 10 to 9. Draw comes first because it starts
    // from the Point that Offset changes.
    const auto drag = [&] {
        RecordingDC dc;
        mark.Draw(&dc, host.View(), kDrawPreview, &by, 0);
        mark.Offset(&by, 0);
        return dc.Segments().at(0).from.x;
    };
    CVect region(0, 0, 30, 30);

    EXPECT_TRUE(mark.IsStrokeRgnRect(&region, 1));
    EXPECT_EQ(drag(), 50);
    EXPECT_THAT(mark.Point, IsAt(10, 20));

    EXPECT_TRUE(mark.IsStrokeRgnRect(&region, 0));
    EXPECT_EQ(drag(), 60);
    EXPECT_THAT(mark.Point, IsAt(9, 20));

    // The mark is still captured from the region before; a polygon that misses it has to clear the
    // flag.
    const auto elsewhere = LineThrough({{0, 0}, {5, 0}, {0, 5}}, mark);
    EXPECT_FALSE(mark.IsStrokeRgnPoly(elsewhere.get(), 0));
    EXPECT_EQ(mark.Point.GetFlag(), 0);
}

TEST_F(PointMark, PreviewsAndMakesTurnsAndReflections)
{
    mark.SetMarkType(kPointMarkDot);
    const CDPoint centre(20, 20);
    const CVect axis(0, 25, 1, 25);
    RecordingDC dc;
    mark.DrawMirror(&dc, host.View(), &axis, 1);
    mark.DrawRot(&dc, host.View(), &centre, kPi, 1);
    ASSERT_EQ(dc.calls.size(), 2U);
    EXPECT_NEAR(dc.calls[0].box.top, 698, 1);
    EXPECT_NEAR(dc.calls[1].box.left, 298, 1);

    // The previews above must have left Point at (10, 20): the reflection then gives (10, 30) and
    // the half turn (30, 10).
    mark.Mirror(&axis);
    mark.Rot(&centre, kPi);
    EXPECT_THAT(mark.Point, IsAt(30, 10));
}

TEST_F(PointMark, KeepsItsSizeWhenMagnified)
{
    const CDPoint base(8, 10);
    const std::unique_ptr<CStroke> copy(mark.CopyMagnify({2, 3}, &base, 1));
    // Only the place is magnified, to (12, 40). The box reaches 2.5 per millimetre of size, so 10
    // for the 4 mm of this mark.
    EXPECT_THAT(copy->GetMinMax().EndPoint, IsAt(22, 50));
    EXPECT_EQ(copy->GetGroupID(), 9);
}

TEST_F(PointMark, IsStoredFromVersion150)
{
    host.SetVersion(150);
    EXPECT_EQ(StoredBytes(mark), BytesWrittenBy([&](CArchive& ar) {
                  mark.CStroke::Serialize(ar);
                  ar << 7 << 40U << 10.0 << 20.0;
              }));
    // Before version 150 nothing at all is written, not even the part of CStroke.
    host.SetVersion(100);
    EXPECT_EQ(StoredBytes(mark), "");
}
