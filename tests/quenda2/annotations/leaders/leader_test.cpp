/*
 * Checks the plain leader and the circle leader one by one, with exact places for their texts. The
 * fixture's sizes make these easy to work out: a letter is 2 wide, a circle has the radius 5 and a
 * note stands 1 off the leg. The constructors stretch the last leg to fit the texts, whereas Along
 * adds the points afterwards and keeps them as given. Both suites share one fixture under two
 * names, so that the test names tell the kinds apart.
 */
#include "quenda2/annotations/leaders/leader_fixture.h"
#include "support/dxf_text.h"
#include "support/stored_bytes.h"

namespace {

using testing::ElementsAre;
using PlainLeader = LeaderFixture;
using CircleLeader = LeaderFixture;

TEST_F(PlainLeader, MakesItsLastLegAsLongAsTheNote)
{
    const auto path = LineOf({{0, 0}, {10, 10}, {40, 50}});

    // The note is 5 * 2 = 10 long, and the last leg runs along (3, 4) / 5, so it ends at (10 + 6,
    // 10 + 8). The given path reached further, to (40, 50). With an empty note the path stays as
    // it is.
    EXPECT_EQ(PathOf(*CPulloutLine(path.get(), "ABCDE").LeaderLine),
              (Path{{0, 0}, {10, 10}, {16, 18}}));
    EXPECT_EQ(PathOf(*CPulloutLine(path.get(), "").LeaderLine), PathOf(*path));
}

TEST_F(PlainLeader, TurnsTheNoteOverOnlyPastTheBoundary)
{
    // The leg and text angles are in degrees, and left is the note's signed distance to the left
    // of the leg. Up to 110 degrees either way the text follows the leg; beyond that it turns by
    // 180 and changes to the other side, as 120 becomes 300.
    const struct {
        double leg;
        double text;
        double left;
    } cases[] = {{0, 0, 1},      {100, 100, 1},   {110, 110, 1}, {120, 300, -1},
                 {180, 360, -1}, {-100, -100, 1}, {-120, 60, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leg);
        const double angle = c.leg * M_PI / 180;
        const auto leader = Along<CPulloutLine>({{0, 0}, Polar(kOrigin, 30, angle)}, "ABCD");

        const OwnedList pieces(leader->TransformIntoLines());
        const CText* note = TextsIn(pieces).at(0);
        // The exploded note begins where the leg begins, so its middle is half its width of 8
        // along.
        EXPECT_EQ(note->Org, Rotated({4, c.left}, angle));
        EXPECT_EQ(UnitVector(note->Angle), UnitVector(ToRadians(c.text)));

        leader->SetPulloutTextPosAngle(2);
        // Setting the distance puts the note at the middle of the leg, 30 / 2 = 15, and keeps the
        // side it was on.
        EXPECT_EQ(leader->LeaderText->Org, Rotated({15, 2 * c.left}, angle));
        EXPECT_EQ(leader->TextDist, 2);
    }
}

TEST_F(PlainLeader, KeepsASingleBarbOnTheUpperSide)
{
    for (const double run : {20, -20}) {
        const auto leader = Along<CPulloutLine>({{50, 50}, {50 + run, 50}});
        leader->LeaderMark->ChangeMarkType(kEndLeftBarb);

        // Pixels count downwards, so less than 500 means above the leg at y = 50.
        EXPECT_LT(Drawn(*leader)->Segments().back().to.y, 500) << run;
        // The barb changes sides only in the drawing; the stored type must not follow the
        // direction of the leg.
        EXPECT_EQ(leader->LeaderMark->MarkType, kEndLeftBarb);
    }
}

TEST_F(PlainLeader, OffersTheNoteAndTheVerticesAsGrips)
{
    const auto leader = Along<CPulloutLine>({{0, 0}, {10, 10}, {40, 10}}, "ABCD");
    const CDPoint nearNote(15, 11);
    const CDPoint nearEnd(40, 12);
    int grip = 0;
    double distance = 0;

    // The note is 8 wide and starts at the elbow, so its origin is at (10 + 4, 10 + 1).
    EXPECT_THAT(leader->GetOldPoint(&nearNote, grip, distance), IsAt(14, 11));
    EXPECT_EQ(grip, 1);
    EXPECT_THAT(leader->GetOldPoint(&nearEnd, grip, distance), IsAt(40, 10));
    // The note has number 1 and the vertices follow from 2, so the third vertex is 4.
    EXPECT_EQ(grip, 4);
    EXPECT_EQ(distance, 2);

    const auto bare = Along<CPulloutLine>({{5, 5}, {10, 10}});
    // With no text in the note, the nearest vertex is offered.
    EXPECT_THAT(bare->GetOldPoint(&kOrigin, grip, distance), IsAt(5, 5));
}

TEST_F(PlainLeader, IsSelectedByItsPolylineAndItsNote)
{
    const auto leader = Along<CPulloutLine>({{0, 0}, {10, 10}, {40, 10}}, "ABCD");
    // The note covers x from 10 to 18 and y from 11 to 19, so a line at x = 14 meets it and one at
    // x = 25 does not.
    const CVect throughNote(14, 15, 14, 30);
    const CVect pastNote(25, 15, 25, 30);
    CVect roundLine(-1, -1, 41, 11);
    CVect roundAll(-1, -1, 41, 20);
    const auto roundNote = LineOf({{9, 10.5}, {19, 10.5}, {19, 20}, {9, 20}, {9, 10.5}});

    EXPECT_TRUE(leader->IsStrokeCross(&throughNote, 0));
    EXPECT_FALSE(leader->IsStrokeCross(&pastNote, 0));
    // With 1 as the last argument the whole leader has to lie inside, and the note sticks out
    // above y = 11. With 0 a part is enough.
    EXPECT_FALSE(leader->IsStrokeRgnRect(&roundLine, 1));
    EXPECT_TRUE(leader->IsStrokeRgnRect(&roundAll, 1));

    EXPECT_TRUE(leader->IsStrokeRgnPoly(roundNote.get(), 0));
    // A selection also records in the flags which parts it caught, and each new one replaces the
    // flags of the last: the note loses its flag when the polyline is caught.
    EXPECT_EQ(leader->LeaderText->Org.flag, 1);
    EXPECT_TRUE(leader->IsStrokeRgnRect(&roundLine, 0));
    EXPECT_EQ(leader->LeaderText->Org.flag, 0);
    EXPECT_THAT(FlagsOf(PathOf(*leader->LeaderLine)), ElementsAre(1, 1, 1));
}

TEST_F(PlainLeader, StoresTheFixedFlagFromVersion300)
{
    const auto leader = Along<CPulloutLine>({{0, 0}, {10, 10}}, "A");
    // A value other than 0 and 1 shows that the flag is stored as it is.
    leader->TextFixed = 5;
    for (const int version : {299, 300}) {
        host.SetVersion(version);
        const std::string expected = BytesWrittenBy([&](CArchive& ar) {
            leader->CStroke::Serialize(ar);
            ar << 1 << 1 << 1 << 1.0;
            // Older versions have no such field, so a reader of version 299 would take every
            // following byte for the wrong one.
            if (version == 300)
                ar << 5;
            leader->LeaderLine->Serialize(ar);
            leader->LeaderMark->Serialize(ar);
            leader->LeaderText->Serialize(ar);
        });
        EXPECT_EQ(StoredBytes(*leader), expected) << version;
    }
}

TEST_F(PlainLeader, ReadsTheVerticesAndTheLayerOfALeaderEntity)
{
    const struct {
        // Codes and values alternate. Code 10 starts a vertex with its x, 20 gives the y, and 0
        // ends the entity with the next keyword.
        const char* groups;
        int result;
        // The coordinates grow tenfold on reading. A leader with a slanting last leg gets a level
        // one of length 1, from (10, 20) to (11, 20). A vertex without its y is dropped, and
        // meeting ENDSEC gives -1.
        Path path;
        const char* keyword;
        // The default is read when the cases are built, after the fixture has set it to the open
        // arrow.
        int mark = CSizeObj::defMarkSType;
    } cases[] = {
        {"8|LAYER3|62|1|10|0|20|0|30|9|10|10|20|0|211|1|0|TEXT", 1, {{0, 0}, {100, 0}}, "TEXT"},
        {"8|LAYER3|10|0|20|0|10|1|20|2", 1, {{0, 0}, {10, 20}, {11, 20}}, ""},
        {"8|LAYER3|10|1|20|1|10|2|0|ENDSEC", -1, {{10, 10}}, "ENDSEC"},
        {"8|LAYER3|71|1|10|0|20|0|10|1|20|0|0|TEXT", 1, {{0, 0}, {10, 0}}, "TEXT"},
        // Without an arrowhead, as ezdxf draws it.
        {"8|LAYER3|71|0|10|0|20|0|10|1|20|0|0|TEXT", 1, {{0, 0}, {10, 0}}, "TEXT", kEndNone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groups);
        CPulloutLine leader;
        DxfText text("LEADER", c.groups);

        EXPECT_EQ(text.ReadInto(leader, host.Tables()), c.result);
        EXPECT_EQ(PathOf(*leader.LeaderLine), c.path);
        EXPECT_EQ(text.keyword, c.keyword);
        EXPECT_EQ(leader.LeaderMark->GetProperty(kPropLayer), 2);
        EXPECT_EQ(leader.LeaderMark->MarkType, c.mark);
        // The colour under code 62 in the first case does not override this.
        EXPECT_EQ(leader.GetLineType(), kByLayer);
    }
}

TEST_F(CircleLeader, MakesRoomForTheCircleAndTheNote)
{
    const auto path = LineOf({{0, 0}, {100, 0}});

    // The circle takes its diameter of 10 and the note 4 * 2 = 8. Without a text in the circle
    // only the note needs room.
    EXPECT_THAT(*CPulloutIron(path.get(), 1, "ABCD", "X").LeaderLine->GetLastPoint(), IsAt(18, 0));
    EXPECT_THAT(*CPulloutIron(path.get(), 1, "ABCD", "").LeaderLine->GetLastPoint(), IsAt(8, 0));
}

TEST_F(CircleLeader, PutsTheCircleAheadOfTheNoteAsItIsRead)
{
    // On the leg to the right, the circle covers 0 to 10 and the note 10 to 18. Inside the circle,
    // "XY" and "1" are 6 wide together and centred on 5, so their middles are at 4 and 7. On the
    // leg to the left the order along the leg reverses, with the note next to the start. A leg
    // that leans by 1e-5 to the left of the vertical is already read from top to bottom.
    const struct {
        CDPoint end;
        CDPoint centre;
        Path texts;
    } cases[] = {
        {{30, 0}, {5, 6}, {{14, 1}, {4, 2}, {7, 2}}},
        {{-30, 0}, {-13, 6}, {{-4, 1}, {-14, 2}, {-11, 2}}},
        {{0, 30}, {-6, 5}, {{-1, 14}, {-2, 4}, {-2, 7}}},
        {{-1e-5, 30}, {6, 13}, {{1, 4}, {2, 14}, {2, 11}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.end));
        const auto leader = Along<CPulloutIron>({{0, 0}, c.end}, 1, "ABCD", "XY", "1");
        CArc circle;
        leader->GetBalloon(&circle);
        EXPECT_EQ(circle.Ori, c.centre);
        EXPECT_EQ(circle.Rad, 5);

        const OwnedList pieces(leader->TransformIntoLines());
        Path origins;
        for (const CText* text : TextsIn(pieces))
            origins.push_back(text->Org);
        EXPECT_EQ(origins, c.texts);
    }
}

TEST_F(CircleLeader, MarksOnlyTheLegsThatExist)
{
    const struct {
        // The number asked for is limited to the range from 0 to the 3 legs of the path, even at
        // the extremes of int.
        int legs;
        int marks;
    } cases[] = {{INT_MIN, 0}, {0, 0}, {1, 1}, {2, 2}, {INT_MAX, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.legs);
        const auto leader = Along<CPulloutIron>({{0, 0}, {10, 10}, {20, 10}, {30, 20}}, c.legs);

        EXPECT_EQ(OwnedList(leader->TransformIntoLines())->GetCount(), 1 + c.marks);
        // The polyline has 3 segments, and each open arrow adds 2 barbs.
        EXPECT_EQ(std::ssize(Drawn(*leader)->Segments()), 3 + 2 * c.marks);
    }
}

TEST_F(CircleLeader, KeepsOneLineTypeForThePolylineAndOneForTheRest)
{
    // The line types have to be set before the leader is made, since its parts take them over on
    // construction.
    host.SetAnnotationLineTypes(TestHost::kRed, TestHost::kBlue);
    CPulloutIron leader;
    leader.SetProperty(kPropLayer, 9);
    EXPECT_EQ(leader.LeaderLine->GetLineType(), TestHost::kRed);
    // A line type set on the leader reaches only the polyline, while the layer set above reaches
    // the other parts too.
    leader.SetProperty(kPropLineType, TestHost::kDashed);

    EXPECT_EQ(leader.LeaderLine->GetLineType(), TestHost::kDashed);
    for (const CStroke* part : std::initializer_list<CStroke*>{leader.LeaderMark, leader.LeaderText,
                                                               leader.MainText, leader.SubText}) {
        EXPECT_EQ(part->GetLineType(), TestHost::kBlue);
        EXPECT_EQ(part->GetProperty(kPropLayer), 9);
    }
}

TEST_F(CircleLeader, MagnifiesItsTextsAndItsMarkOnlyWhenAsked)
{
    const auto leader = Along<CPulloutIron>({{0, 0}, {30, 0}}, 1, "ABCD", "XY", "1");
    for (const int adapt : {0, 1}) {
        const std::unique_ptr<CPulloutIron> copy(
            dynamic_cast<CPulloutIron*>(leader->CopyMagnify({2, 2}, &kOrigin, adapt)));
        // The path doubles in both rounds, but the sizes of texts and marks only when adapt is 1.
        // The note then moves from 10 + 4 = 14 to 28 along the leg, while its distance of 1 from
        // the leg stays the same.
        const double size = adapt ? 2 : 1;

        EXPECT_THAT(*copy->LeaderLine->GetLastPoint(), IsAt(60, 0));
        EXPECT_THAT(copy->LeaderText->Org, IsAt(14 * size, 1));
        EXPECT_EQ(copy->SubText->CharHeight, 4 * size);
        EXPECT_EQ(copy->LeaderMark->MarkLength, 3.1 * size);
    }
}

}  // namespace
