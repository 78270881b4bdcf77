/*
 * Checks the leader that ends in a balloon around its main text. The text gives the radius, the
 * radius gives the outline in one of three shapes, and the polyline is cut off where it meets that
 * outline. Drawing, exploding, picking and dragging all depend on whether anything of the leader
 * is left outside. The last tests cover the name and the stored form, including the split into
 * simple pieces for older versions.
 */
#include "quenda2/annotations/leaders/leader_fixture.h"
#include "support/stored_bytes.h"

namespace {

class Balloon : public LeaderFixture {
protected:
    /// Its radius is 0.7 * 10 = 7.
    static std::unique_ptr<CPulloutBalloon> BalloonAlong(const Path& path, const char* note = "")
    {
        // Five letters of 2 make the text 10 wide, which exceeds its height of 8 and so decides
        // the radius.
        return Along<CPulloutBalloon>(path, 1, note, "12345");
    }
};

TEST_F(Balloon, TakesItsRadiusFromTheLongerSideOfTheMainText)
{
    const struct {
        CString text;
        // The radius is 0.7 times the larger of width and height: "12" is 4 wide but 8 high, which
        // gives 5.6. Leading blanks do not count, each Japanese character is as wide as two
        // letters (12 * 0.7 = 8.4), and a text of blanks has no radius.
        double radius;
    } cases[] = {{"12", 5.6}, {"12345", 7}, {"  12345", 7}, {"日本語"_sjis, 8.4}, {"  ", 0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CPulloutBalloon(nullptr, 1, "", c.text).GetBalloonRadius(), c.radius);
}

TEST_F(Balloon, StretchesItsLegOnlyWhenAsked)
{
    const auto balloon = BalloonAlong({{0, 0}, {50, 0}});

    balloon->SetPulloutStr("AB", "12345", 0);
    // Unstretched, the leg keeps its length of 50 and the note stands at its middle.
    EXPECT_THAT(balloon->LeaderText->Org, IsAt(25, 1));
    balloon->SetPulloutStr("AB", "12345", 1);
    // The stretched leg holds the note, the balloon's diameter and the mark, and the main text
    // sits at its end.
    EXPECT_THAT(balloon->MainText->Org, IsAt(4 + 14 + 3.1, 0));
}

TEST_F(Balloon, HasAnOutlineOfEachShape)
{
    const auto balloon = BalloonAlong({{-50, 0}, {0, 0}});
    // The shape set here stays on the balloon after the call, and the check of the whole box below
    // relies on that.
    const auto outline = [&](int shape) {
        balloon->SetBalloonType(shape);
        return std::unique_ptr<CStroke>(balloon->MakeBalloonStroke(nullptr));
    };

    EXPECT_EQ(outline(kBalloonCircle)->GetMinMax(), CVect(-7, -7, 7, 7));
    EXPECT_EQ(PathOf(*outline(kBalloonSquare)),
              (Path{{-7, -7}, {-7, 7}, {7, 7}, {7, -7}, {-7, -7}}));
    // The corners lie 1.6 * 7 = 11.2 from the centre and the base 0.8 * 7 = 5.6 below it. Half the
    // base is 5.6 * √3 = 9.69948.
    EXPECT_EQ(PathOf(*outline(kBalloonTriangle)),
              (Path{{0, 11.2}, {-9.69948, -5.6}, {9.69948, -5.6}, {0, 11.2}}));
    // The box allows 11.2 on every side of the centre, so it goes below the triangle's base at
    // -5.6.
    EXPECT_EQ(balloon->GetMinMax(), CVect(-50, -11.2, 11.2, 11.2));
    EXPECT_EQ(outline(3), nullptr);
}

TEST_F(Balloon, EndsItsPolylineOnTheOutlineFromEveryDirection)
{
    for (const int shape : {kBalloonCircle, kBalloonSquare, kBalloonTriangle}) {
        // Steps of 15 degrees also hit the corners, at 45 degrees for the square and at 90, 210
        // and 330 for the triangle.
        for (int degrees = 0; degrees < 360; degrees += 15) {
            const CDPoint direction = UnitVector(ToRadians(degrees));
            const auto balloon = BalloonAlong({direction * 40, {0, 0}});
            balloon->SetBalloonType(shape);

            const std::unique_ptr<CLine> line(
                balloon->CreateBalloonBlankedLine(balloon->LeaderLine));
            const std::unique_ptr<CStroke> outline(balloon->MakeBalloonStroke(nullptr));
            const CDPoint end = *line->GetLastPoint();
            EXPECT_NEAR(NearestPointOn(*outline, end).distance, 0, 1e-6)
                << shape << " at " << degrees;
            // The cut must shorten the leg without turning it, so the end still lies in the
            // direction the leg came from.
            EXPECT_EQ(end / Hypot(end, kOrigin), direction);
        }
    }
}

TEST_F(Balloon, ShowsItsLeaderOnlyWhileThatReachesOutside)
{
    // The leg is 5 long and the radius 7, so the whole leader lies inside the circle. Only the
    // outline and the main text remain, and the note is hidden too.
    const auto balloon = BalloonAlong({{45, 50}, {50, 50}}, "NOTE");
    EXPECT_EQ(balloon->GetBalloonBlank(balloon->LeaderLine), -1);
    EXPECT_EQ(OwnedList(balloon->TransformIntoLines())->GetCount(), 2);
    EXPECT_EQ(Drawn(*balloon)->Text(), "12345");
    EXPECT_EQ(balloon->GetMainTextDrawing(), 0);
    // The nearest thing is the outline at x = 50 - 7 = 43, not the hidden vertex at 45.
    EXPECT_DOUBLE_EQ(NearestPointOn(*balloon, {44, 50}).distance, 1);

    DragGrip(*balloon, {45, 50}, {30, 0});

    // The grip at the hidden vertex moves the balloon's centre from 50 to 80 and leaves the vertex
    // where it was.
    EXPECT_EQ(PathOf(*balloon->LeaderLine), (Path{{45, 50}, {80, 50}}));
    EXPECT_EQ(OwnedList(balloon->TransformIntoLines())->GetCount(), 5);
    EXPECT_EQ(Drawn(*balloon)->Text(), "NOTE12345");
}

TEST_F(Balloon, MadeAtAPointIsAnOutlineAndATextInTheGivenStyle)
{
    const CText style("other", {1, 2}, 10, 20, 0, 1, kAlignLeft);
    CPulloutBalloon balloon({30, 40}, "7", &style);

    EXPECT_EQ(PathOf(*balloon.LeaderLine), (Path{{30, 40}, {30, 40}}));
    // The size comes from the given style, not from the defaults: 20 high * 0.7 = 14 on each side
    // of (30, 40).
    EXPECT_EQ(balloon.GetMinMax(), CVect(16, 26, 44, 54));
    const OwnedList pieces(balloon.TransformIntoLines());
    ASSERT_EQ(pieces->GetCount(), 2);
    const CText* text = TextsIn(pieces).at(0);
    EXPECT_EQ(text->String, "7");
    EXPECT_THAT(text->Org, IsAt(30, 40));
    EXPECT_EQ(text->Angle, 0);
}

TEST_F(Balloon, GivesAPlainLeaderThatStopsAtItsCircle)
{
    const struct {
        Path path;
        // The line is cut where it first enters the circle: at y = 4.2 that is x = -5.6, since
        // 5.6² + 4.2² = 7². What comes after is dropped, even where it leaves the circle again. A
        // line that starts inside leaves nothing, and then the mark goes as well.
        Path outside;
    } cases[] = {
        {{{-30, 30}, {-30, 0}, {0, 0}}, {{-30, 30}, {-30, 0}, {-7, 0}}},
        {{{-30, 4.2}, {30, 4.2}, {0, 0}}, {{-30, 4.2}, {-5.6, 4.2}}},
        {{{1, 1}, {30, 0}, {0, 0}}, {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<CPulloutLine> plain(
            BalloonAlong(c.path)->GetPulloutLine_NoBattingCircle());

        EXPECT_EQ(plain->GetPulloutType(), kLeaderPlain);
        EXPECT_EQ(PathOf(*plain->LeaderLine), c.outside);
        EXPECT_EQ(plain->LeaderMark->MarkType, c.outside.empty() ? kEndNone : kEndOpenArrow);
    }
}

TEST_F(Balloon, NamesItselfApartFromOthers)
{
    CPulloutBalloon first;
    CPulloutBalloon second;

    const CString name = first.SetBaloonNameAuto("");
    EXPECT_THAT(std::string(name.View()), testing::MatchesRegex("BLN#[0-9A-F]+"));
    EXPECT_EQ(first.GetEntName(), name);
    EXPECT_NE(second.SetBaloonNameAuto(""), name);
}

TEST_F(Balloon, StoresItsShapeAheadOfEverythingElse)
{
    const auto balloon = BalloonAlong({{0, 0}, {50, 0}});
    balloon->SetBalloonType(kBalloonTriangle);
    balloon->GetMinMax();

    EXPECT_EQ(StoredBytes(*balloon), BytesWrittenBy([&](CArchive& ar) {
                  // The shape comes before the whole base part, so a reader has to take it first.
                  ar << 2;
                  balloon->CPulloutIron::Serialize(ar);
              }));
}

TEST_F(Balloon, IsStoredAsItsPiecesBeforeVersion400)
{
    OwnedList list;
    CStroke* balloon = list.Add(BalloonAlong({{0, 0}, {50, 0}}, "NOTE"));
    list.Add(BalloonAlong({{0, 0}, {0, 50}}));
    list.Add(Along<CPulloutIron>({{0, 0}, {0, 50}}));
    const auto countIn = [](const std::string& bytes) {
        const OwnedList loaded;
        LoadFromBytes(*loaded, bytes);
        return std::pair(loaded->GetCount(), loaded->GetTypeCount(kKindLeader));
    };

    host.SetVersion(399);
    // The balloon with a note becomes 5 pieces, the one without 4, and the circle leader stays
    // whole as the one leader left.
    EXPECT_EQ(countIn(StoredBytes(*list)), std::pair(5 + 4 + 1, 1));
    // A balloon stored on its own is split as well, and its bytes can be loaded as a list.
    EXPECT_EQ(countIn(StoredBytes(*balloon)), std::pair(5, 0));
    host.SetVersion(400);
    EXPECT_EQ(countIn(StoredBytes(*list)), std::pair(3, 3));
}

}  // namespace
