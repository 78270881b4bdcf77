/*
 * Exercises the store that holds a drawing's objects: selecting, picking, snapping points,
 * grouping, guarding line types, and collecting in RgnList what is to be shown. Each test starts
 * with three parallel lines on separate layers and works through the store owned by the test host.
 * Much depends on RgnList, because point snapping searches it and rebuilding it can be cut short
 * by waiting messages. The last test uses a store with no host at all.
 */
#include "quenda2/document/object_store.h"

#include "platform/base/scoped_value.h"
#include "quenda2/annotations/leaders/leader.h"
#include "quenda2/core/combo_entry.h"
#include "quenda2/core/tables/layer_table.h"
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/text/text.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/scripted_window.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three level lines 12 mm long at heights 10, 20 and 30, on the layers 0, 1 and 2.
class ObjectStore : public testing::Test {
protected:
    CStroke* Add(std::unique_ptr<CStroke> stroke)
    {
        // The unique_ptr lets go only after AddTail has returned, so the stroke is not lost if
        // that throws. From then on the store owns it, and the returned pointer is only for
        // looking.
        store.AddTail(stroke.get());
        return stroke.release();
    }
    CStroke* AddLine(int layer)
    {
        const double y = 10 * (layer + 1);
        CStroke* line = Add(LineOf({{0, y}, {12, y}}));
        line->SetProperty(kPropLayer, layer);
        return line;
    }
    std::vector<int> Levels() const { return {low->GetSnap(), middle->GetSnap(), high->GetSnap()}; }
    int Rebuild() { return store.SetWndRgnList(&everything, &host.Layers(), nullptr); }

    TestHost host;
    RecordingDC dc;
    // The members below are built in this order: AddLine uses both host and store, so those must
    // come first.
    CObjManage& store = host.Store();
    CStroke* low = AddLine(0);
    CStroke* middle = AddLine(1);
    CStroke* high = AddLine(2);
    CVect everything{-1, -1, 99, 99};
};

TEST_F(ObjectStore, SelectsAndHighlightsOnLayersOpenToEditing)
{
    host.Layers().SetEnable(0, 0);
    host.Layers().SetEnable(1, 0);
    host.Layers().SetVisible(2, 0);
    EXPECT_EQ(store.SetSnapRect(&dc, 1, &everything, 1, 0), 1) << "Only the active layer is open.";
    EXPECT_EQ(dc.calls.at(0).pen.Color(), TestHost::kHighlightColour);

    host.Layers().SetEnable(1, 1);
    // The arrow crosses all three lines at x = 5. Only the middle one is newly selected, at level
    // 2: the low one keeps its level 1, and the high one is on a hidden layer.
    const CVect arrow(5, 0, 5, 50);
    EXPECT_EQ(store.SetSnapArrow(&dc, 2, &arrow, 0), 1);
    EXPECT_THAT(Levels(), ElementsAre(1, 2, 0));

    host.Layers().SetVisible(2, 1);
    // At y = 30 the lasso spans only x from 3 to 7 of the 12 mm line. It crosses the line without
    // enclosing it, so the last argument decides whether the line is taken.
    const auto lasso = LineOf({{5, 25}, {9, 35}, {1, 35}});
    const ScopedValue noSnap(CLine::bAbleSnap, 0);
    EXPECT_EQ(store.SetSnapPolygon(&dc, 3, lasso.get(), 0, 1), 0);
    EXPECT_EQ(store.SetSnapPolygon(&dc, 3, lasso.get(), 0, 0), 1);
}

TEST_F(ObjectStore, TakesSelectionStepsBack)
{
    low->SetSnap(1);
    middle->SetSnap(2);
    store.SetSnapLev(2);
    // Only the objects of the latest level, 2, are released, and the level falls to 1. The
    // argument 0 leaves the view without a repaint; the 1 given to ResetSnapAll below asks for
    // one.
    store.ResetSnapOnece(0);
    EXPECT_THAT(Levels(), ElementsAre(1, 0, 0));
    EXPECT_EQ(store.GetSnapLev(), 1);
    EXPECT_FALSE(host.View()->GetUpdateRect());

    store.ResetSnapByType(kKindLine, 1, 0);
    EXPECT_EQ(store.IsSnaped(), 1);
    store.ResetSnapByType(kKindLine, 0, 0);
    EXPECT_EQ(store.IsSnaped(), 0);

    high->SetSnap(1);
    store.ResetSnapAll(1);
    EXPECT_EQ(store.IsSnaped() + store.GetSnapLev(), 0);
    EXPECT_TRUE(host.View()->GetUpdateRect());
}

TEST_F(ObjectStore, SelectsTheFirstObjectOfEachName)
{
    low->SetSnap(4);
    middle->SetEntName("beam");
    high->SetEntName("beam");
    CStringArray names;
    for (const char* name : {"beam", "", "post", "beam"})
        names.Add(name);
    // The result counts the names that were found, not the objects: "beam" is listed twice and
    // finds the middle line both times. The earlier selection of the low line is dropped.
    EXPECT_EQ(store.SetSnapFromName(&names), 2);
    EXPECT_THAT(Levels(), ElementsAre(0, 1, 0));
}

TEST_F(ObjectStore, HandsOutTheSelectionOrCopiesOfIt)
{
    middle->SetSnap(1);
    const CDPoint by(0, 20);
    // With 0 the list holds the store's own objects, so it must not be an OwnedList, which would
    // delete them. They also stay where they are.
    const std::unique_ptr<CMyObList> shared(store.MakeGroupFromSnap(&by, 0));
    EXPECT_THAT(ObjectsOf(*shared), ElementsAre(middle));
    EXPECT_EQ(shared->Box, CVect(0, 20, 12, 20));
    // The displacement is subtracted from the copies: the line at height 20 moves to 20 - 20 = 0.
    const OwnedList copies(store.MakeGroupFromSnap(&by, 1));
    EXPECT_THAT(PathsOf(*copies), ElementsAre(Path{{0, 0}, {12, 0}}));
    EXPECT_EQ(copies->Box, CVect(0, 0, 12, 0));
}

TEST_F(ObjectStore, PicksTheNearestObjectThatPassesTheFilters)
{
    // From here the low, middle and high lines are 12, 2 and 8 away. Each filter below removes the
    // nearest one left, so the choice goes from middle to high to low.
    const CDPoint p(3, 22);
    CDPoint nearest;
    double distance = 0;
    const auto pick = [&](int includeSelected, int filter, const int* kinds = nullptr) {
        return store.GetSnapedStroke(&p, nearest, distance, includeSelected, filter, kinds);
    };
    middle->SetSnap(1);
    EXPECT_EQ(pick(1, 0), middle);
    EXPECT_EQ(std::pair(nearest, distance), std::pair(CDPoint(3, 20), 2.0));
    EXPECT_EQ(pick(0, 0), high);
    host.Layers().SetEnable(2, 0);
    EXPECT_EQ(pick(0, 1), low);
    // The array is indexed by kind, and a zero shuts that kind out. With nothing to pick, the
    // distance is set to kFarAway, not left at its old value.
    const int noKinds[kKindImage + 1] = {};
    EXPECT_EQ(pick(0, 1, noKinds), nullptr);
    EXPECT_EQ(distance, kFarAway);

    const CStroke* text = Add(std::make_unique<CText>("wide", CDPoint(0, 15), 20, 20, 0, 0, 8));
    EXPECT_EQ(pick(1, 0), text);
    EXPECT_EQ(distance, 0);
}

TEST_F(ObjectStore, MovesAPointOntoAnObjectByThePointMode)
{
    const CDPoint centre(50, 50);
    Add(std::make_unique<CArc>(&centre, 5));
    const struct {
        CDPoint from;
        int mode;
        double value;
        CDPoint to;
    } cases[] = {
        {{5, 11}, kPickFree, 0, {5, 10}},         {{5, 11}, kPickDivision, 3, {4, 10}},
        {{5, 11}, kPickDistance, 200, {2, 10}},   {{7, 11}, kPickDistance, 200, {10, 10}},
        {{50, 57}, kPickDistance, 200, {50, 55}}, {{51, 57}, kPickDivision, 4, {50, 55}},
        {{5, 11}, kPickDivision, 0, {5, 10}},     {{5, 11}, kPickDivision, 0.5, {5, 10}},
    };
    // Dividing the 12 mm line by 3 puts marks at 0, 4, 8 and 12, so x = 5 goes to 4. A distance of
    // 200 means 2 mm from an end: x = 5 goes to 2, and x = 7 to 12 - 2 = 10. A circle has no ends,
    // so there the distance is ignored. Divisions of less than one part give the plain nearest
    // point.
    for (const auto& c : cases) {
        const CCombo1Info mode("", c.mode, c.value);
        CDPoint p = c.from;
        EXPECT_EQ(store.GetOnlinePoint(&p, &mode), 1);
        EXPECT_EQ(p, c.to) << c.mode;
    }

    CDPoint p(9, 19);
    EXPECT_EQ(store.GetOldPoint(&p), 1);
    EXPECT_THAT(p, IsAt(12, 20));
    store.RgnList.RemoveAll();
    // When nothing is shown, the call fails and also resets the point to the origin; callers who
    // need the old point must keep it.
    EXPECT_EQ(store.GetOnlinePoint(&p, nullptr), 0);
    EXPECT_THAT(p, IsAt(0, 0));
}

TEST_F(ObjectStore, ClosesTheGapsBetweenGroups)
{
    CStroke* fourth = AddLine(3);
    low->SetGroupID(INT32_MAX);
    middle->SetGroupID(2);
    high->SetGroupID(-1);
    fourth->SetGroupID(2);
    // Groups are renumbered from 1 in the order of their old IDs: 2 becomes 1, and INT32_MAX
    // becomes 2. Members of one group stay together, and -1 is left as it is.
    store.TidyGroupID();
    EXPECT_EQ(std::vector({low->GetGroupID(), middle->GetGroupID(), high->GetGroupID(),
                           fourth->GetGroupID()}),
              std::vector({2, 1, -1, 1}));
    EXPECT_EQ(store.GetMaxGroupID(), 2);
}

TEST_F(ObjectStore, ProtectsTheLineTypesInUse)
{
    const auto protectedTypes = [&] {
        // The flags are worked out anew on each call, so a type that is no longer used loses its
        // protection, as red does in the second check.
        store.UsedLineType(&host.LineTypes());
        std::vector<int> flags;
        for (const CLineType2* lineType : ItemsAs<CLineType2>(host.LineTypes()))
            flags.push_back(lineType->NoDelete);
        return flags;
    };
    low->SetLineType(TestHost::kLineTypeCount);
    middle->SetLineType(-5);
    high->SetLineType(TestHost::kRed);
    EXPECT_THAT(protectedTypes(), ElementsAre(1, 1, 0, 0));
    // Checking also repairs: line types outside the table, above or below, are replaced by -1.
    EXPECT_EQ(std::pair(low->GetLineType(), middle->GetLineType()), std::pair(-1, -1));

    high->SetLineType(kByLayer);
    host.SetAnnotationLineTypes(kByLayer, TestHost::kBlue);
    // No object lies on layer 200, but the line type of a layer counts as used all the same.
    host.Layers().GetLayer(200)->SetDependLinetypeId(TestHost::kDashed);
    EXPECT_THAT(protectedTypes(), ElementsAre(1, 0, 1, 1));

    CStroke* leader = Add(std::make_unique<CPulloutLine>());
    leader->Set2ndProperty(kPropLineType, TestHost::kRed);
    EXPECT_THAT(protectedTypes(), ElementsAre(1, 1, 1, 1));
    leader->Set2ndProperty(kPropLineType, TestHost::kLineTypeCount);
    EXPECT_THAT(protectedTypes(), ElementsAre(1, 0, 1, 1));
    EXPECT_EQ(leader->Get2ndProperty(kPropLineType), kByLayer);
}

TEST_F(ObjectStore, ShowsWhatIsOnVisibleLayersAndInTheBox)
{
    host.Layers().SetVisible(1, 0);
    // The low line ends at x = 12, just on the edge of the box, and is still shown. The high line
    // at 30 is above the box and the middle one is hidden.
    const CVect box(12, 0, 20, 25);
    EXPECT_EQ(store.SetWndRgnList(&box, &host.Layers(), host.View()), 0);
    EXPECT_THAT(ObjectsOf(store.RgnList), ElementsAre(low));
    // Without layers the box is not applied either: even the line at 30 is taken.
    EXPECT_EQ(store.SetWndRgnList(&box, nullptr, nullptr), 0);
    EXPECT_THAT(ObjectsOf(store.RgnList), ElementsAre(low, middle, high));

    CWnd noView;
    // A window that is not the drawing's view is refused, and RgnList keeps its three objects.
    EXPECT_EQ(store.SetWndRgnList(&box, &host.Layers(), &noView), 1);
    EXPECT_EQ(store.RgnList.GetCount(), 3);
    Add(std::make_unique<CStroke>());
    EXPECT_EQ(Rebuild(), 1);
    EXPECT_TRUE(store.RgnList.IsEmpty());
}

TEST_F(ObjectStore, RebuildingGivesWayToCommandsAndPaints)
{
    host.View()->PostMessage(WM_COMMAND, 1);
    // Without a box the waiting command does not interrupt. With one, the rebuild below returns 1
    // after taking a single object, and a waiting paint stops it before the first.
    EXPECT_EQ(store.SetWndRgnList(nullptr, &host.Layers(), nullptr), 0);
    EXPECT_EQ(Rebuild(), 1);
    EXPECT_THAT(ObjectsOf(store.RgnList), ElementsAre(low));

    host.View()->Invalidate();
    EXPECT_EQ(Rebuild(), 1);
    EXPECT_THAT(ObjectsOf(store.RgnList), IsEmpty());
}

TEST_F(ObjectStore, RebuildingSurvivesMessagesThatEraseOrRebuild)
{
    // The script runs while the list is being rebuilt and destroys two of its objects for good.
    // The rebuild must not touch their old pointers afterwards.
    const ScriptedWindow eraser([&] {
        low->SetSnap(1);
        middle->SetSnap(1);
        store.EraseSnapedStroke(0, 1, 0);
        store.ClearUndoList();
    });
    EXPECT_EQ(Rebuild(), 0);
    EXPECT_THAT(ObjectsOf(store.RgnList), ElementsAre(high));

    CStroke* added = AddLine(3);
    // Here a second rebuild runs inside the first. Each object must still appear once and in
    // order.
    const ScriptedWindow rebuilder([&] { Rebuild(); });
    Rebuild();
    EXPECT_THAT(ObjectsOf(store.RgnList), ElementsAre(high, added));
}

TEST_F(ObjectStore, PrintingIsNotInterrupted)
{
    host.View()->PostMessage(WM_COMMAND, 1);
    dc.printing = true;
    EXPECT_EQ(store.Draw(&dc, host.View(), &kOrigin), 0);
    // All three lines are drawn although a command is waiting. On the screen the same command
    // makes Draw give up and return 1.
    EXPECT_EQ(dc.calls.size(), 3U);
    dc.printing = false;
    EXPECT_EQ(store.Draw(&dc, host.View(), &kOrigin), 1);
    EXPECT_EQ(store.CanClose(), 0);
}

TEST(ObjectStoreWithoutAView, EditsButNeitherSelectsNorShows)
{
    CObjManage store;
    store.AddTail(LineOf(kSquareOfTen).release());
    store.CountOneUp();
    CVect box(-1, -1, 11, 11);
    EXPECT_EQ(store.SetSnapRect(nullptr, 1, &box, 1, 0), 0);
    // The rebuild is refused for want of a view, but the line that AddTail put into RgnList is
    // still there.
    EXPECT_EQ(store.SetWndRgnList(nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(store.RgnList.GetCount(), 1);
    EXPECT_EQ(store.OnUndo(), 1);
}

}  // namespace
