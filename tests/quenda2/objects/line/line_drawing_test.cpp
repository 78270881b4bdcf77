/*
 * Checks what a polyline sends to a device context when drawn, previewed, turned, mirrored or
 * filled. The recording context keeps each call with its points and tools, and the host's view
 * maps (x, y) to pixel (10x, 1000 - 10y). Previews show a change without making it, so the line
 * must keep its vertices.
 */
#include "platform/base/scoped_value.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PolylineDrawing : public testing::Test {
protected:
    TestHost host;
    RecordingDC dc;
    // The third number is the vertex flag, and 1 marks the middle vertex as captured. A preview
    // therefore moves that vertex alone, from (20, 1) to (22, 4), or pixel (220, 960).
    const std::unique_ptr<CLine> line = LineOf({{1, 1}, {20, 1, 1}, {20, 5}});
    const CDPoint offset{2, 3};
};

TEST_F(PolylineDrawing, DrawsInPlaceWithItsPenAndPattern)
{
    line->SetLineType(TestHost::kRed);
    line->Draw(&dc, host.View(), kDrawNormal, &offset, 1);
    ASSERT_EQ(dc.calls.size(), 1U);
    EXPECT_EQ(dc.calls[0].pen.Color(), RGB(255, 0, 0));
    EXPECT_THAT(dc.Points(), ElementsAre(CPoint(10, 990), CPoint(200, 990), CPoint(200, 950)));

    RecordingDC dashed;
    line->SetLineType(TestHost::kDashed);
    line->Draw(&dashed, host.View(), kDrawNormal, &kOrigin, 1);
    EXPECT_EQ(dashed.Segments().at(0), (DrawnSegment{{10, 990}, {35, 990}}));
}

TEST_F(PolylineDrawing, PreviewIsSolidAndDisplacesCapturedVertices)
{
    // The setting is static and shared by all strokes, so it must be restored when the test ends.
    const ScopedValue show(CStroke::bShowVertex, 1);
    line->SetLineType(TestHost::kDashed);
    line->Draw(&dc, host.View(), kDrawPreview, &offset, 0);

    const DrawCall polyline = dc.Calls(DrawCall::kPolyline).at(0);
    EXPECT_EQ(polyline.pen.Color(), TestHost::kPreviewColour);
    EXPECT_THAT(polyline.points, ElementsAre(CPoint(10, 990), CPoint(220, 960), CPoint(200, 950)));
    EXPECT_EQ(dc.Calls(DrawCall::kRectangle).at(1).box, CRect(218, 958, 222, 962));
    EXPECT_THAT(*line->GetPt(1), IsAt(20, 1));
}

TEST_F(PolylineDrawing, PreviewsTurningAndMirroring)
{
    // The .05 puts results half way between pixels, so rounding errors in the turn cannot change
    // the truncated value: x = 10 - 1.05 = 8.95 gives 89.5 and then 89.
    const auto segment = LineOf({{1.05, 2.05}, {3.05, 2.05}});
    const CDPoint centre(5, 5);
    const CVect diagonal(0, 0, 1, 1);
    segment->DrawRot(&dc, host.View(), &centre, kPi, 0);
    segment->DrawMirror(&dc, host.View(), &diagonal, 0);
    EXPECT_THAT(dc.Segments(), ElementsAre(DrawnSegment{{89, 920}, {69, 920}},
                                           DrawnSegment{{20, 989}, {20, 969}}));
}

TEST_F(PolylineDrawing, FillsOnlyAPolygonWithAColourAndRestoresTheTools)
{
    const auto square = LineOf(kSquareOfTen);
    square->Fill(&dc, host.View());
    EXPECT_THAT(dc.calls, IsEmpty());

    square->SetFillColor(RGB(1, 2, 3));
    square->Fill(&dc, host.View());
    // Moving the last point off the first opens the outline, so this third Fill adds no call.
    square->GetLastPoint()->x = 1;
    square->Fill(&dc, host.View());
    ASSERT_EQ(dc.calls.size(), 1U);
    EXPECT_EQ(dc.calls[0].kind, DrawCall::kPolygon);
    EXPECT_EQ(dc.calls[0].brush, CBrush(RGB(1, 2, 3)));
    EXPECT_TRUE(dc.calls[0].pen.IsNull());
    EXPECT_FALSE(dc.GetCurrentPen()->IsNull());
}

TEST_F(PolylineDrawing, DrawsNothingWithoutAView)
{
    line->Draw(&dc, nullptr, kDrawNormal, &kOrigin, 1);
    line->DrawRot(&dc, nullptr, &kOrigin, 1, 0);
    EXPECT_THAT(dc.calls, IsEmpty());
}

}  // namespace
