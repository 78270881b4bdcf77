/*
 * Checks what a CMyObList does with its objects as a whole: sharing, grouping, counting, moving,
 * copying, finding crossings and cleaning up. The tests build a list from short paths, apply an
 * operation and compare the paths, or the pointers that ObjectsOf gave beforehand. Lists that come
 * back as raw pointers belong to the caller and are wrapped in an OwnedList at once.
 */
#include "quenda2/objects/text/text.h"
#include "support/polylines.h"

namespace {

using testing::ElementsAre;

const Path kAcross = {{0, 5}, {10, 5}};
const Path kUp = {{4, 0}, {4, 8}};

TEST(ObjectList, SharesItsObjectsUntilToldToDeleteThem)
{
    OwnedList owner = ListOfLines({kAcross, kUp});
    CStroke* named = ObjectsOf(*owner)[1];
    named->SetEntName("post");
    auto found = std::make_unique<CMyObList>();
    EXPECT_EQ(owner->MakeListFromEntName("post", found.get()), 1);

    CMyObList sharing;
    // With 1 the source list is handed over, hence release(). Its objects still belong to owner.
    sharing.AddTailList(found.release(), 1);
    sharing.AddTailList(nullptr, 1);
    EXPECT_THAT(ObjectsOf(sharing), ElementsAre(named));
    EXPECT_TRUE(CStroke::IsAlive(named));
    // From here sharing holds the address of a deleted object, so its destructor must leave its
    // objects alone.
    owner->DeleteAll();
    EXPECT_FALSE(CStroke::IsAlive(named));
    EXPECT_EQ(owner->GetFirstStroke(), nullptr);
}

TEST(ObjectList, RenumbersGroupsFromTheTailAndDissolvesSingles)
{
    const OwnedList list = ListOfLines(std::vector(7, kUp));
    const std::vector<CStroke*> s = ObjectsOf(*list);
    for (std::size_t i = 0; const int group : {0, 3, 9, 3, 7, 9, 0})
        s[i++]->SetGroupID(group);

    // Numbers are given out from 6, starting at the tail: group 9 becomes 6 and group 3 becomes 7.
    // Group 7 has one member, which goes back to 0 without using up a number. The members of a
    // group also end up side by side, with the group numbered last at the head.
    list->SetAnotherGroupID(5);
    EXPECT_THAT(ObjectsOf(*list), ElementsAre(s[3], s[1], s[4], s[5], s[2], s[6], s[0]));
    for (std::size_t i = 0; const int group : {0, 7, 6, 7, 0, 6, 0})
        EXPECT_EQ(s[i++]->GetGroupID(), group);
}

TEST(ObjectList, CountsObjectsByKindLayerAndFont)
{
    OwnedList list = ListOfLines({kAcross, kUp});
    list->ChangeProperty(kPropLayer, 255);
    list->GetFirstStroke()->SetProperty(kPropLayer, 256);
    for (int i = 0; i < 2; ++i)
        list.Add(std::make_unique<CText>(0, 3, 100, 0));

    // The 9 is a stale count that has to be cleared. Layer 256 has no entry in the array, so of
    // the two lines only the one on 255 is counted.
    int counts[256] = {9};
    list->CountStrokeEachLayer(counts);
    EXPECT_EQ(std::tuple(counts[0], counts[3], counts[255]), std::tuple(0, 2, 1));
    EXPECT_EQ(list->GetTypeCount(kKindText), 2);
    CStringArray fonts;
    EXPECT_EQ(list->ListupUsedFontName(&fonts), 1);
    EXPECT_EQ(CMyObList::GetFontIndex(&fonts, CText::curFontname), 0);
}

TEST(ObjectList, KeepsItsBoxThroughMovesAndStretches)
{
    CMyObList empty;
    empty.SetMinMax();
    // The empty box is inside out, so whatever is taken in first sets all its sides.
    EXPECT_EQ(empty.Box, CVect(kFarAway, kFarAway, -kFarAway, -kFarAway));

    const OwnedList list = ListOfLines({kAcross, kUp});
    list->Stretch(1, 1, 0);
    EXPECT_EQ(list->Box, CVect(0, 0, 10, 8));
    const CDPoint by(1, 2);
    list->Offset(&by, 1);
    // Offset subtracts the vector: x goes from 0..10 to -1..9 and y from 0..8 to -2..6.
    EXPECT_EQ(list->Box, CVect(-1, -2, 9, 6));

    list->Rot(&kOrigin, kPi);
    CVect present;
    list->GetMinMax(&present.StartPoint, &present.EndPoint);
    EXPECT_EQ(present, CVect(-9, -6, 1, 2));
    // Rot turns the objects but leaves Box as it was. GetMinMax measures the objects themselves,
    // so after a rotation the two differ until the box is worked out anew.
    EXPECT_EQ(list->Box, CVect(-1, -2, 9, 6));
}

TEST(ObjectList, CopiesWhatCanBeCopied)
{
    OwnedList list = ListOfLines({kUp});
    // A plain CStroke gives null from Copy, and the copied list has to leave it out instead of
    // storing the null.
    list.Add(std::make_unique<CStroke>());
    list->SpareFactors = {2, 3};
    const CDPoint by(4, 0);
    const OwnedList copy(list->Copy(&by));
    EXPECT_THAT(PathsOf(*copy), ElementsAre(Path{{0, 0}, {0, 8}}));
    EXPECT_THAT(copy->SpareFactors, ElementsAre(2, 3));
    EXPECT_THAT(PathsOf(*OwnedList(list->TransformIntoLines())), ElementsAre(kUp));
    EXPECT_THAT(PathsOf(*OwnedList(list->MakeSeparateLines())), ElementsAre(kUp));
}

TEST(ObjectList, MagnifyingDividesTheScale)
{
    const OwnedList list = ListOfLines({kUp});
    // The results fit a starting scale of 100: 100 / 3 is cut to 33, 100 / 500 would be 0 and is
    // raised to 1, and factors of 0 or less also give 1.
    const std::pair<double, int> cases[] = {{2, 50}, {3, 33}, {500, 1}, {0, 1}, {-2, 1}};
    for (const auto& [factor, scale] : cases) {
        const OwnedList copy(list->CopyMagnify({factor, 1}, nullptr, 0));
        EXPECT_EQ(copy->GetFirstStroke()->GetScale(), scale) << factor;
        EXPECT_THAT(PathsOf(*copy), ElementsAre(Path{{4 * factor, 0}, {4 * factor, 8}}));
    }
}

TEST(ObjectList, FlagsEachCrossingWithItsObject)
{
    const OwnedList list = ListOfLines({kAcross, kUp, {{0, 1}, {10, 1}}});
    const std::vector<CStroke*> s = ObjectsOf(*list);
    const auto addressOf = [&](std::size_t i) { return reinterpret_cast<INT_PTR>(s[i]); };

    const Path pairs = PathOf(*OwnedPoints(list->MakeCrossPointArray()).get());
    EXPECT_EQ(pairs, (Path{{4, 5}, {4, 1}}));
    // In a search over the whole list the flag holds the earlier object of the pair. When one
    // object is given, as below, it holds the other one.
    EXPECT_THAT(FlagsOf(pairs), ElementsAre(addressOf(0), addressOf(1)));
    const Path withOne = PathOf(*OwnedPoints(list->MakeCrossPointArray(s[1])).get());
    // The paths are equal although their flags differ, because comparing points leaves the flag
    // out.
    EXPECT_EQ(withOne, pairs);
    EXPECT_THAT(FlagsOf(withOne), ElementsAre(addressOf(0), addressOf(2)));
}

TEST(ObjectList, RemovesRepeatedShapesWithOrWithoutTheFirst)
{
    const std::vector<Path> paths = {kSquareOfTen, kUp, kSquareOfTen, kSquareOfTen};
    const OwnedList keeping = ListOfLines(paths);
    keeping->RemoveSameShape(0);
    EXPECT_THAT(PathsOf(*keeping), ElementsAre(kSquareOfTen, kUp));
    const OwnedList dropping = ListOfLines(paths);
    // With 1 the first square goes along with its repeats, and only the shape that occurs once is
    // left.
    dropping->RemoveSameShape(1);
    EXPECT_THAT(PathsOf(*dropping), ElementsAre(kUp));
}

TEST(ObjectList, CorrectingDeletesTheUselessAndTheOutlying)
{
    const OwnedList list = ListOfLines({kAcross, {{1, 1}, {1, 1}}, kUp});
    // The first line reaches x 10 and so leaves the box, and the second has no length. The third
    // touches the edge at y 8, which still counts as inside.
    const CVect box(0, 0, 9, 8);
    EXPECT_EQ(list->CorrectStroke(&box), 2);
    EXPECT_THAT(PathsOf(*list), ElementsAre(kUp));
}

TEST(ObjectList, FindsTheNearestPointOfAnyObject)
{
    const OwnedList list = ListOfLines({kAcross, kUp});
    const CDPoint p(7, 4);
    int hit = 0, onSegment = 0, index = 0;
    double distance = 0;
    EXPECT_THAT(list->GetOnlineNear(&p, hit, distance, onSegment, nullptr, index), IsAt(7, 5));
    EXPECT_EQ(distance, 1);
    // This looks at end points only: (10, 5) is about 3.2 away, while both ends of the upright
    // line are 5 away.
    EXPECT_THAT(list->GetOldPoint(&p, index, distance), IsAt(10, 5));
    EXPECT_THAT(CMyObList().GetOldPoint(&p, index, distance), IsAt(0, 0));
    // An empty list gives the origin, which could be a real point, so the distance is what tells
    // that nothing was found.
    EXPECT_EQ(distance, kFarAway);
}

}  // namespace
