/*
 * Edits a plan of three lines through mouse, keys, toolbars and posted messages, and compares the
 * stored lines, single pixels and the status bar with what a user should see. Positions are given
 * on paper and turned into view pixels by At(), which depends on the current zoom and origin, so a
 * point taken before a zoom or pan is no longer the same place after it. The later tests plant an
 * object in the drawing whose Draw() runs an action, to make input, closing or another paint
 * arrive in the middle of a paint.
 */
#include "support/main_frame_test.h"

namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr COLORREF kHighlight = RGB(255, 0, 255);
constexpr COLORREF kRubberBand = RGB(0, 0, 255);

class WindowEditing : public MainFrameTest {
protected:
    std::string PaneText(FrameBars::Pane pane) const
    {
        const auto* bar = dynamic_cast<CStatusBar*>(frame->GetDlgItem(AFX_IDW_STATUS_BAR));
        // The bar holds Shift_JIS text; in UTF-8 it can be compared with the literals here.
        return sjis::ToUtf8(bar->GetPaneText(pane).View());
    }

    // Really moves the pointer, so the pane and any later view change go by `point` from then on.
    std::string PositionShownAt(CPoint point) const
    {
        user::Move(View(), point);
        return PaneText(FrameBars::kPositionPane);
    }

    /// Puts an object under the three lines that does `action` when it is next drawn.
    void DuringNextPaint(std::function<void()> action) const
    {
        struct Trigger : CLine {
            std::function<void()> action;

            void Draw(CDC* /*dc*/, CWnd* /*view*/, int /*mode*/, const CDPoint* /*offset*/,
                      int /*whole*/) override
            {
                // The action is cleared before it runs, so a paint that it causes, or the one that
                // makes up for a stopped paint, doesn't run it again.
                if (action)
                    std::exchange(action, nullptr)();
            }
        };
        auto trigger = std::make_unique<Trigger>();
        trigger->AddPoints({{90, 30}, {91, 30}});
        trigger->action = std::move(action);
        // At the head it is drawn before the plan's lines, so they are still unpainted when the
        // action runs. It stays in the list, and Lines() then has one more element in front.
        Drawing().Store.StrokeList.AddHead(trigger.release());
        Drawing().UpdateAllViews();
        DispatchWaitingMessages();
    }
};

TEST_F(WindowEditing, SelectsByClickAndByRectangle)
{
    // Three pixels beside the line still count as a hit.
    user::Click(View(), At(50, 50) + CSize(0, 3));
    EXPECT_THAT(Selected(), ElementsAre(kTop));
    EXPECT_EQ(ColourAt(At(50, 50)), kHighlight);

    user::Click(View(), At(80, 0));
    EXPECT_THAT(Selected(), ElementsAre(kBottom));
    EXPECT_EQ(ColourAt(At(50, 50)), kBlack);

    // Shift adds to the selection and Ctrl takes away from it, where a plain click replaces it.
    user::Click(View(), At(50, 50), Qt::ShiftModifier);
    EXPECT_THAT(Selected(), ElementsAre(kBottom, kTop));
    user::Click(View(), At(80, 0), Qt::ControlModifier);
    EXPECT_THAT(Selected(), ElementsAre(kTop));
    EXPECT_EQ(ColourAt(At(80, 0)), kBlack);

    // The rectangle spans x 20 to 40 and y -11 to 25. It holds the whole upright, from (30, -10)
    // to (30, 20), but only crosses the bottom line, which is therefore not selected.
    user::Drag(View(), At(40, 25), At(20, -11));
    EXPECT_THAT(Selected(), ElementsAre(kUpright));
    Press("Esc");
    EXPECT_THAT(Selected(), IsEmpty());
    EXPECT_FALSE(user::ChooseCommand(frame.get(), kDeleteCommand));
    EXPECT_EQ(Title(), "plan.qnd");
}

TEST_F(WindowEditing, LeavesLockedLayersAlone)
{
    // The property goes to all objects of the list, so no line is left on an enabled layer for the
    // click or the rectangle to find.
    Drawing().Store.StrokeList.SetProperty(kPropLayer, 1);
    Drawing().Layers.SetEnable(1, 0);

    user::Click(View(), At(50, 50));
    EXPECT_THAT(Selected(), IsEmpty());
    user::Drag(View(), At(40, 25), At(20, -11));
    EXPECT_THAT(Selected(), IsEmpty());
}

TEST_F(WindowEditing, DeletesUndoesAndRedoes)
{
    // ChooseCommand returns false for a command that is disabled, as undo is before the first
    // operation and redo after the last.
    EXPECT_FALSE(user::ChooseCommand(frame.get(), kUndoCommand));
    DeleteTopLine();
    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright));
    EXPECT_EQ(ColourAt(At(50, 50)), kWhite);

    Press("Ctrl+Z");
    EXPECT_EQ(Lines(), kPlan);
    EXPECT_EQ(ColourAt(At(50, 50)), kBlack);

    Press("Ctrl+Y");
    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright));
    EXPECT_FALSE(user::ChooseCommand(frame.get(), kRedoCommand));
}

TEST_F(WindowEditing, DragsWithAPreviewThatLeavesNoTrace)
{
    const CPoint from = At(50, 50);
    const CPoint to = from + CSize(0, 40);
    // A move of one pixel across and two down stays below the distance at which a drag begins.
    user::Drag(View(), from, from + CSize(1, 2));
    EXPECT_EQ(Lines(), kPlan) << "A shaky click is no drag.";
    const QImage before = user::Screenshot(View());

    user::Press(View(), from);
    user::Move(View(), to, Qt::LeftButton);
    EXPECT_EQ(ColourAt(to), kRubberBand);
    Press("Esc");
    // The button is still down when Esc ends the drag, so its release must not complete the move.
    // The screenshots are compared whole to find any remains of the preview.
    user::Release(View(), to);
    EXPECT_EQ(user::Screenshot(View()), before);
    EXPECT_EQ(Lines(), kPlan);

    user::Drag(View(), from, to);
    // View pixels count downwards and paper upwards, so 40 pixels down lower the line by 40 /
    // ZoomRate: at a rate of 4, from 50 to 40. The moved line goes to the end of the list.
    const double y = 50 - 40 / View()->ViewInfo().ZoomRate;
    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright, Path{{0, y}, {100, y}}));
    EXPECT_EQ(Selected().size(), 1U);
    Press("Ctrl+Z");
    EXPECT_EQ(Lines(), kPlan);
}

// The dragged line is gone by the time the button is released, so the release has nothing to move
// and must not bring the line back.
TEST_F(WindowEditing, ADeletionInTheMiddleOfADragEndsIt)
{
    user::Press(View(), At(50, 50));
    user::Move(View(), At(50, 40), Qt::LeftButton);
    Press("Del");
    user::Release(View(), At(50, 40));

    EXPECT_THAT(Lines(), ElementsAre(kBottom, kUpright));
    EXPECT_EQ(ColourAt(At(50, 40)), kWhite);
}

TEST_F(WindowEditing, ZoomsRoundThePointerPansAndFits)
{
    // `view` is a reference and follows each change, while `fitted` is a copy of the view as it
    // was at the start.
    const CViewInfo& view = View()->ViewInfo();
    const CViewInfo fitted = view;
    const CPoint pointer = At(30, 0);

    user::TurnWheel(View(), pointer, 2);
    EXPECT_DOUBLE_EQ(view.ZoomRate, fitted.ZoomRate * 1.2 * 1.2);
    // Zooming keeps the paper point under the pointer where it is, and panning takes that point
    // along to `moved`.
    EXPECT_EQ(view.ViewToPap(&pointer), fitted.ViewToPap(&pointer));

    const CPoint moved = pointer + CSize(60, -30);
    user::Drag(View(), pointer, moved, Qt::MiddleButton);
    EXPECT_EQ(view.ViewToPap(&moved), fitted.ViewToPap(&pointer));
    EXPECT_EQ(ColourAt(At(40, 0)), kBlack);

    Press("Home");
    EXPECT_EQ(view.ZoomRate, fitted.ZoomRate);
    EXPECT_EQ(view.Origin, fitted.Origin);
}

TEST_F(WindowEditing, TheCoordinatesFollowWhatTheViewBringsUnderThePointer)
{
    // The pointer is about 8.6 pixels from the end of the top line, too far to snap to it. Zooming
    // out draws the end nearer in pixels, and the pane has to notice although the pointer rests.
    const CPoint nearTheEnd = At(100, 50) + CSize(7, 5);
    const std::string beside = PositionShownAt(nearTheEnd);
    ASSERT_THAT(beside, testing::StartsWith("X 10.0"));
    ASSERT_NE(beside, "X 10.000 m   Y 5.000 m") << "The end is out of reach.";

    user::TurnWheel(View(), nearTheEnd, -2);
    EXPECT_EQ(PaneText(FrameBars::kPositionPane), "X 10.000 m   Y 5.000 m")
        << "Zoomed out, the end is within reach.";
    Press("Home");
    EXPECT_EQ(PaneText(FrameBars::kPositionPane), beside);

    // Each shows what a move of the pointer to where it is would show, which is new.
    const CPoint to = At(60, 25) + CSize(50, 30);
    const auto expectFollowed = [&](const std::function<void()>& moveTheView) {
        const std::string before = PaneText(FrameBars::kPositionPane);
        moveTheView();
        const std::string shown = PaneText(FrameBars::kPositionPane);
        // Without this check a pane that is never updated could pass. The text is read before
        // PositionShownAt moves the pointer, which would refresh it.
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, PositionShownAt(to));
    };
    for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
        SCOPED_TRACE(button);
        // The pan begins where nothing was shown yet.
        expectFollowed([&] { user::Drag(View(), At(60, 25), to, button); });
        expectFollowed([&] { Press("Home"); });
    }
}

TEST_F(WindowEditing, ThePointModeSnapsTheCoordinates)
{
    // The upright crosses the bottom line at (30, 0), where neither has an end; (100, 50) is an
    // end without a crossing. "/3" divides the top line, so the mark nearest 60 is 66.667, or
    // 6.667 m at 1:100. "1.5m" is 15 mm on paper, measured here from the end at 100: 85, or 8.5 m.
    // For "線上" only Y is fixed.
    const struct {
        const char* mode;
        CDPoint near;
        const char* snapped;
        bool snaps;
    } cases[] = {
        {"端点＋交点", {30, 0}, "X 3.000 m   Y 0.000 m", true},
        {"端点", {100, 50}, "X 10.000 m   Y 5.000 m", true},
        {"端点", {30, 0}, "X 3.000 m   Y 0.000 m", false},
        {"交点", {30, 0}, "X 3.000 m   Y 0.000 m", true},
        {"交点", {100, 50}, "X 10.000 m   Y 5.000 m", false},
        {"線上", {60, 50}, "Y 5.000 m", true},
        {"/3", {60, 50}, "X 6.667 m   Y 5.000 m", true},
        {"1.5m", {70, 50}, "X 8.500 m   Y 5.000 m", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        user::Type(Combo(kPointToolBar, kPointModeCombo), c.mode);
        Press("Return");
        // The pointer is a few pixels off, so the exact coordinates appear only if the mode snaps.
        const std::string shown = PositionShownAt(At(c.near.x, c.near.y) + CSize(-2, 3));
        EXPECT_EQ(shown.ends_with(c.snapped), c.snaps) << shown;
    }
    EXPECT_THAT(messages.texts, IsEmpty());
}

TEST_F(WindowEditing, ATypedScaleBecomesTheDrawings)
{
    user::Type(Combo(kScaleToolBar, kScaleCombo), "250");
    Press("Return");

    // The lines keep their place on paper, and only the real size changes: 100 mm at 1:250 is 25
    // m, where it was 10 m at 1:100.
    EXPECT_EQ(PositionShownAt(At(100, 50)), "X 25.000 m   Y 12.500 m");
    EXPECT_EQ(Title(), "plan.qnd *");
}

TEST_F(WindowEditing, TheCombosShowAndChangeTheSelection)
{
    auto* lineTypes = dynamic_cast<CComboBox*>(Combo(kLineTypeToolBar, kLineTypeCombo));
    auto* layers = dynamic_cast<CComboBox*>(Combo(kLineTypeToolBar, kLayerCombo));
    const auto properties = [&](UINT property) {
        std::vector<int> values;
        for (const CStroke* object : Drawing().Store.StrokeList)
            values.push_back(object->GetProperty(property));
        return values;
    };

    user::Click(View(), At(30, 10));
    // Item 0 is by-layer, so item 1 gives line type 0. The layer combo has no such item, and its
    // item 4 is layer 4.
    user::ChooseItem(lineTypes, 1);
    user::ChooseItem(layers, 4);
    EXPECT_THAT(properties(kPropLineType), ElementsAre(kByLayer, kByLayer, 0));
    EXPECT_THAT(properties(kPropLayer), ElementsAre(0, 0, 4));
    EXPECT_EQ(layers->GetCurSel(), 4);

    user::Click(View(), At(50, 50), Qt::ShiftModifier);
    // The two selected lines are on different layers, so the combo shows none.
    EXPECT_EQ(layers->GetCurSel(), CB_ERR);

    // Each choice in a combo is an operation of its own: one undo takes back the layer and leaves
    // the line type.
    Press("Ctrl+Z");
    EXPECT_THAT(properties(kPropLayer), ElementsAre(0, 0, 0));
    EXPECT_THAT(properties(kPropLineType), ElementsAre(kByLayer, kByLayer, 0));
}

TEST_F(WindowEditing, InputDuringAPaintStopsItAndThenTakesEffectInOrder)
{
    const LPARAM onTop = PackPoint(At(50, 50));
    DuringNextPaint([&] {
        View()->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, onTop);
        View()->PostMessage(WM_LBUTTONUP, 0, onTop);
        // Delete, undo and redo end with the line deleted only if they run in this order and after
        // the click that selects it.
        for (const UINT command : {kDeleteCommand, kUndoCommand, kRedoCommand})
            frame->PostMessage(WM_COMMAND, command);
    });

    EXPECT_THAT(Lines(), ElementsAre(testing::_, kBottom, kUpright));
    EXPECT_EQ(ColourAt(At(50, 50)), kWhite);
    EXPECT_EQ(ColourAt(At(80, 0)), kBlack) << "The paint is made up for.";
}

TEST_F(WindowEditing, APaintGivesWayToAZoom)
{
    // Kept as a pixel of the old zoom. Once zoomed out about (80, 0), the top line has left it,
    // and black there would be left over from the stopped paint.
    const CPoint onTop = At(50, 50);
    DuringNextPaint([&] {
        View()->PostMessage(WM_MOUSEWHEEL, MAKELONG(0, -WHEEL_DELTA), PackPoint(At(80, 0)));
    });

    EXPECT_EQ(ColourAt(onTop), kWhite);
    EXPECT_EQ(ColourAt(At(50, 50)), kBlack);
}

TEST_F(WindowEditing, ADrawingCanBeClosedWhileItIsPainted)
{
    // Posted and not sent, so the window isn't destroyed while its Draw() calls are still running.
    DuringNextPaint([&] { frame->ActiveWindow()->PostMessage(WM_CLOSE); });

    EXPECT_EQ(frame->ActiveWindow(), nullptr);
}

TEST_F(WindowEditing, OutlivesAnObjectThatFailsPaintsAndClicks)
{
    struct Unmeasurable : CLine {
        // Fails wherever its extent is asked for, in painting as well as in selecting. The user
        // must still be able to save the drawing after that.
        CVect GetMinMax() override { throw std::bad_alloc(); }
    };
    Drawing().Store.StrokeList.AddHead(std::make_unique<Unmeasurable>().release());
    Drawing().UpdateAllViews();
    DispatchWaitingMessages();
    EXPECT_EQ(PaneText(FrameBars::kMessagePane), "操作を完了できませんでした。");

    user::Drag(View(), At(60, 20), At(70, 30));
    ChooseFile(kSaveAsCommand, "rescued");

    EXPECT_EQ(Title(), "rescued.qnd");
}

TEST_F(WindowEditing, APaintWithinAPaintIsPutOff)
{
    DuringNextPaint([&] {
        View()->Invalidate();
        // UpdateWindow asks for a paint at once, inside the one that is running. The plan must
        // still be complete in the end.
        View()->UpdateWindow();
    });

    EXPECT_EQ(ColourAt(At(50, 50)), kBlack);
}

}  // namespace
