/*
 * Runs the drawing side of CMyObList against a recording device context and checks what was drawn,
 * in what order and with which pen. The fixture's owner keeps three polylines alive while list
 * only shares them. Draw handles waiting window messages between objects, which lets the tests
 * interrupt it or change the list halfway. It gives 0 when the walk ended by itself and 1 when it
 * was cut short or refused.
 */
#include <stdexcept>

#include "platform/base/scoped_value.h"
#include "platform/windows/message_queue.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/scripted_window.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ListDrawing : public testing::Test {
protected:
    ListDrawing() { list.AddTailList(owner.get(), 0); }

    int Draw(int mode = kDrawNormal, int boxIfBig = 0)
    {
        return list.Draw(&dc, host.View(), &kOrigin, mode, boxIfBig);
    }
    /// Where each outline that was drawn starts.
    std::vector<int> Drawn() const
    {
        std::vector<int> starts;
        // Ten pixels go to a unit, so an outline from x 1 starts at pixel 10 and is reported as 1.
        for (const DrawCall& call : dc.Calls(DrawCall::kPolyline))
            starts.push_back(call.points.at(0).x / 10);
        return starts;
    }

    TestHost host;
    RecordingDC dc;
    OwnedList owner =
        ListOfLines({{{1, 1}, {1, 2}}, {{2, 1}, {2, 2}}, {{3, 1}, {4, 1}, {4, 2}, {3, 1}}});
    const std::vector<CStroke*> strokes = ObjectsOf(*owner);
    CMyObList list;
};

TEST_F(ListDrawing, FillsFirstAndHighlightsTheSelection)
{
    list.ChangeFillcolor(kWhite);
    strokes[1]->SetSnap(1);
    EXPECT_EQ(Draw(), 0);
    // One polygon for the triangle, the only path that ends where it starts, then three outlines
    // in list order.
    ASSERT_EQ(dc.calls.size(), 4U);
    EXPECT_EQ(dc.calls[0].kind, DrawCall::kPolygon);
    EXPECT_EQ(dc.calls[1].pen.Color(), kBlack);
    EXPECT_EQ(dc.calls[2].pen.Color(), TestHost::kHighlightColour);
    EXPECT_EQ(list.CanClose(), 1);

    dc.calls.clear();
    Draw(kDrawPreview);
    EXPECT_THAT(dc.Calls(DrawCall::kPolygon), IsEmpty());
}

TEST_F(ListDrawing, PreviewOfABigListIsItsBox)
{
    list.SetMinMax();
    // Three objects at a limit of 3 are still drawn one by one. The box replaces them once the
    // count exceeds the limit, as with 2 below.
    const ScopedValue limit(CMyObList::ViewRectCount, 3);
    Draw(kDrawPreview, 1);
    EXPECT_THAT(Drawn(), ElementsAre(1, 2, 3));

    CMyObList::ViewRectCount = 2;
    dc.calls.clear();
    const CDPoint offset(1, 0);
    list.Draw(&dc, host.View(), &offset, kDrawPreview, 1);
    ASSERT_EQ(dc.calls.size(), 1U);
    // The offset takes x from 1..4 to 2..5, and y counts down from 1000, so the box covers 20..50
    // and 980..990. The right and bottom edges of the CRect lie one pixel further.
    EXPECT_EQ(dc.calls[0].box, CRect(20, 980, 51, 991));

    dc.calls.clear();
    const CVect axis(0, 5, 1, 5);
    list.DrawMirror(&dc, host.View(), &axis);
    ASSERT_EQ(dc.Segments().size(), 4U);
    // Mirrored at y = 5, the heights 1 and 2 become 9 and 8, so the right edge at x 4 runs from
    // 910 to 920.
    EXPECT_EQ(dc.Segments()[1], (DrawnSegment{{40, 910}, {40, 920}}));
    EXPECT_EQ(dc.calls[0].pen.Color(), TestHost::kPreviewColour);
}

TEST_F(ListDrawing, ACommandStopsItAndIsLost)
{
    host.View()->PostMessage(WM_COMMAND, 1);
    // A highlighted drawing leaves the command in the queue, where it is still waiting to stop the
    // normal one.
    EXPECT_EQ(Draw(kDrawHighlighted), 0);
    dc.calls.clear();

    EXPECT_EQ(Draw(), 1);
    EXPECT_THAT(Drawn(), ElementsAre(1));
    EXPECT_EQ(list.CanClose(), 0);
    EXPECT_EQ(Draw(), 0);
    EXPECT_EQ(list.CanClose(), 1);
}

TEST_F(ListDrawing, OnlyAPaintOfTheViewOrItsFrameEmptiesIt)
{
    CWnd other;
    other.Invalidate();
    EXPECT_EQ(Draw(), 0);
    EXPECT_FALSE(other.GetUpdateRect());

    host.View()->SetParent(&other);
    other.Invalidate();
    EXPECT_EQ(Draw(), 1);
    EXPECT_TRUE(list.IsEmpty());
    // The local window is destroyed before the fixture's host, so the view must let go of its
    // parent first.
    host.View()->SetParent(nullptr);
}

TEST_F(ListDrawing, SurvivesAMessageThatChangesTheList)
{
    const ScriptedWindow meddler([&] {
        // This runs in the middle of the outer walk, where a second Draw is refused.
        EXPECT_EQ(Draw(), 1);
        EXPECT_EQ(list.CanClose(), 0);
        list.RemoveIf([&](const CStroke* stroke) { return stroke != strokes[2]; });
        list.AddTail(owner.Add(LineOf({{9, 1}, {9, 2}})));
        owner->DeleteIf([&](const CStroke* stroke) { return stroke == strokes[1]; });
    });
    EXPECT_EQ(Draw(), 0);
    // Object 1 was drawn before the callback ran. Object 2 was removed and deleted by it, and 9,
    // added during the walk, is not part of that walk.
    EXPECT_THAT(Drawn(), ElementsAre(1, 3));
}

TEST_F(ListDrawing, EmptiesAListThatIsCorrupt)
{
    strokes[1]->SetProperty(kPropLayer, 256);
    EXPECT_EQ(Draw(), 1);
    EXPECT_TRUE(list.IsEmpty());

    // The temporary owner frees the line at the end of this statement, so the list is left with
    // the address of a dead object.
    list.AddTail(LineOf({}).get());
    EXPECT_EQ(Draw(kDrawPreview), 1);
    EXPECT_TRUE(list.IsEmpty());
}

TEST_F(ListDrawing, AnObjectThatThrowsEndsTheWalkQuietly)
{
    struct Failing : CStroke {
        void Draw(CDC*, CWnd*, int, const CDPoint*, int) override { throw std::runtime_error(""); }
        void Fill(CDC*, CWnd*) override { throw std::runtime_error(""); }
    } failing;
    list.InsertAfter(list.GetHeadPosition(), &failing);
    EXPECT_EQ(Draw(), 0);
    // Objects 2 and 3 come after the one that throws and are not drawn, yet the walk counts as
    // finished.
    EXPECT_THAT(Drawn(), ElementsAre(1));
    EXPECT_EQ(list.CanClose(), 1);
    EXPECT_FALSE(list.IsDrawing());
}

TEST_F(ListDrawing, AreaToRepaintHasAMarginRoundTheChosenObjects)
{
    EXPECT_TRUE(list.GetInvalidateArea(kSetSelected, 0).IsRectEmpty());
    strokes[1]->SetSnap(1);
    EXPECT_EQ(list.GetInvalidateArea(kSetSelected, 0), CRect(18, 978, 24, 993));
    EXPECT_EQ(list.GetInvalidateArea(kSetAll, 0), CRect(8, 978, 43, 993));
}

}  // namespace
