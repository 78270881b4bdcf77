// What holds for all three kinds of leader alike.

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "quenda2/annotations/annotation_parts.h"
#include "quenda2/annotations/leaders/leader_fixture.h"
#include "support/stored_bytes.h"

namespace {

// The last leg of the test leaders starts here, so turning a leader about this point changes only
// the angle of that leg relative to it.
constexpr CDPoint kElbow(50, 50);
/// The vertical and the boundaries of the plain leader, and a little to either side of them.
constexpr double kDegrees[] = {0, 37, 89, 90, 91, 100, 110, 111, 180, 249, 251, 260, 269, 270, 271};

class EveryLeader : public LeaderFixture, public testing::WithParamInterface<LeaderKind> {
protected:
    // The circle and balloon leaders ask for marks on two legs, while the plain one has a single
    // mark. Later counts of segments depend on this.
    static std::unique_ptr<CPulloutLine> LeaderAlong(const Path& path)
    {
        if (GetParam() == kLeaderPlain)
            return Along<CPulloutLine>(path, "NOTE");
        if (GetParam() == kLeaderCircle)
            return Along<CPulloutIron>(path, 2, "NOTE", "AB", "1");
        return Along<CPulloutBalloon>(path, 2, "NOTE", "12");
    }

    static std::unique_ptr<CPulloutLine> LeaderAt(double degrees)
    {
        // The last leg is 30 long and leaves the elbow at the given angle. The first point is off
        // the round grid.
        return LeaderAlong({{20.03, 10.03}, kElbow, Polar(kElbow, 30, degrees * M_PI / 180)});
    }

    static CDPoint NoteOrigin(CPulloutLine& leader)
    {
        // The note's place is worked out along with the box, so reading Org without this call
        // could give an outdated place.
        leader.GetMinMax();
        return leader.LeaderText->Org;
    }

    static std::vector<CPoint> LettersIn(const RecordingDC& dc)
    {
        std::vector<CPoint> places;
        for (const DrawCall& call : dc.Calls(DrawCall::kText))
            places.push_back(call.points.at(0));
        return places;
    }
};

// Drawing, exploding and picking each start from a leader of their own, freshly turned, so none of
// them can profit from a layout that another has left behind. The places are compared in any
// order, since the pieces need not come in the order of drawing.
TEST_P(EveryLeader, ExplodesAndPicksItsTextsWhereItDrawsThem)
{
    for (const double degrees : kDegrees) {
        SCOPED_TRACE(degrees);
        const auto turned = [&] {
            auto leader = LeaderAt(0);
            leader->Rot(&kElbow, degrees * M_PI / 180);
            return leader;
        };
        const OwnedList pieces(turned()->TransformIntoLines());

        RecordingDC exploded;
        for (CStroke* piece : pieces)
            piece->Draw(&exploded, host.View(), kDrawNormal, &kOrigin, 1);
        // Two empty lists would match, so the comparison below needs this check to mean anything.
        ASSERT_FALSE(LettersIn(exploded).empty());
        EXPECT_THAT(LettersIn(exploded),
                    testing::UnorderedElementsAreArray(LettersIn(*Drawn(*turned()))));
        for (const CText* text : TextsIn(pieces)) {
            // Corners 0 and 2 lie opposite each other, so this is the middle of the text's box,
            // where a pick must report a distance of 0.
            const CDPoint middle = Midpoint(*text->Rect.GetPt(0), *text->Rect.GetPt(2));
            EXPECT_EQ(NearestPointOn(*turned(), middle).distance, 0);
        }
    }
}

TEST_P(EveryLeader, ExplodesItsHalfArrowsOnTheSideWhereItDrawsThem)
{
    // What a mark adds to the segments drawn, in either order of their ends.
    using Segments = std::multiset<std::pair<std::pair<LONG, LONG>, std::pair<LONG, LONG>>>;
    const auto segmentsOf = [](const RecordingDC& dc) {
        Segments segments;
        // The pair from std::minmax refers to temporaries. It has to be copied into the set within
        // the same statement; kept in a variable, it would dangle.
        for (const DrawnSegment& s : dc.Segments())
            segments.insert(std::minmax(std::pair(s.from.x, s.from.y), std::pair(s.to.x, s.to.y)));
        return segments;
    };
    const auto markOnly = [](const Segments& with, const Segments& without) {
        Segments added;
        // The difference needs sorted input, which a multiset provides, and it respects how often
        // a segment occurs.
        std::ranges::set_difference(with, without, std::inserter(added, added.end()));
        return added;
    };
    // The leader is reused for several types and the two calls in one comparison may run in either
    // order, so the type is set right before each drawing.
    const auto drawnWith = [&](CPulloutLine& leader, int type) {
        leader.LeaderMark->MarkType = type;
        return segmentsOf(*Drawn(leader));
    };
    const auto explodedWith = [&](CPulloutLine& leader, int type) {
        leader.LeaderMark->MarkType = type;
        RecordingDC dc;
        for (CStroke* piece : OwnedList(leader.TransformIntoLines()))
            piece->Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
        return segmentsOf(dc);
    };
    // The first two legs point left, up and left, right and down-left.
    const Path paths[] = {
        {{80, 50}, kElbow, {20, 50}, {10, 50}},
        {{80, 20}, kElbow, {20, 80}, {10, 80}},
        {{20, 20}, kElbow, {20, 80}, {10, 80}},
    };
    for (const Path& path : paths) {
        for (const int type : {kEndLeftBarb, kEndRightBarb, kEndLeftFlag, kEndRightFlag}) {
            SCOPED_TRACE(testing::PrintToString(path.front()) + " type " + std::to_string(type));
            const auto leader = LeaderAlong(path);
            const Segments drawn = markOnly(drawnWith(*leader, type), drawnWith(*leader, kEndNone));
            const Segments exploded =
                markOnly(explodedWith(*leader, type), explodedWith(*leader, kEndNone));
            EXPECT_EQ(exploded, drawn);
            // Each of these marks consists of one segment, so the count equals the number of
            // marks.
            EXPECT_EQ(drawn.size(), GetParam() == kLeaderPlain ? 1 : 2);
        }
    }
}

TEST_P(EveryLeader, LeavesADraggedNoteOnTheSideWhereItWasDropped)
{
    for (const double degrees : kDegrees) {
        for (const double left : {6, -6}) {
            const auto leader = LeaderAt(degrees);
            const double angle = degrees * M_PI / 180;
            const CDPoint grip = NoteOrigin(*leader);

            // The target lies 11 along the leg and 6 to its left or right, turned into the
            // direction of the leg.
            DragGrip(*leader, grip, kElbow + Rotated({11, left}, angle) - grip);

            // The cross product with a unit vector is the signed distance to the left of the leg.
            // The place along the leg is not checked, as the note may slide there.
            EXPECT_NEAR(Cross(UnitVector(angle), NoteOrigin(*leader) - kElbow), left, 1e-6)
                << degrees;
        }
    }
}

TEST_P(EveryLeader, PreviewsWhatDraggingEachGripGives)
{
    constexpr CDPoint kBy(-35.25, 8.5);
    for (const double degrees : kDegrees) {
        Path grips = PathOf(*LeaderAt(degrees)->LeaderLine);
        // The note's origin is a grip besides the vertices, and NoteOrigin has it laid out first.
        grips.push_back(NoteOrigin(*LeaderAt(degrees)));
        for (const CDPoint& grip : grips) {
            const auto leader = LeaderAt(degrees);
            const auto before = Drawn(*leader, kDrawPreview)->Points();
            // Capturing marks what the grip moves. The preview then applies the offset to that
            // alone, because its last argument is 0.
            leader->SetPointCapture(&grip);
            const auto preview = Drawn(*leader, kDrawPreview, kBy, 0)->Points();

            DragGrip(*leader, grip, kBy);

            // A preview that ignored the offset would still have to differ from the drawing
            // before, so this check catches a drag that does nothing.
            EXPECT_NE(preview, before) << degrees;
            EXPECT_EQ(preview, Drawn(*leader, kDrawPreview)->Points()) << degrees;
        }
    }
}

TEST_P(EveryLeader, PreviewsItsNoteWhereRotatingAndMirroringPutIt)
{
    const CVect axis(45, 0, 52, 100);
    const auto leader = LeaderAt(20);
    const auto expectNoteIn = [&](const RecordingDC& preview) {
        // The preview also holds the polyline and marks, so the note's points need only be among
        // its points.
        EXPECT_THAT(preview.Points(),
                    testing::IsSupersetOf(Drawn(*leader->LeaderText, kDrawPreview)->Points()));
    };

    RecordingDC rotated;
    // The preview comes first because it shows the turn of a leader that is not turned yet. After
    // Rot it would turn twice. The mirroring below starts from the leader as already rotated.
    leader->DrawRot(&rotated, host.View(), &kElbow, 2.5, 1);
    leader->Rot(&kElbow, 2.5);
    expectNoteIn(rotated);

    RecordingDC mirrored;
    leader->DrawMirror(&mirrored, host.View(), &axis, 1);
    leader->Mirror(&axis);
    expectNoteIn(mirrored);
}

TEST_P(EveryLeader, MovesAFixedNoteOnlyWithTheWholeOrByItsOwnGrip)
{
    const auto leader = LeaderAt(0);
    leader->TextFixed = 1;
    // Dragging the elbow and setting the text distance leave a fixed note at (70, 80). Offset
    // subtracts its shift and takes the note along to (60, 80), and its own grip moves it by (1,
    // 2) to (61, 82).
    leader->LeaderText->SetOrg({70, 80});

    DragGrip(*leader, kElbow, {3, 4});
    leader->SetPulloutTextPosAngle(5);
    const CDPoint shift(10, 0);
    leader->Offset(&shift, 1);
    DragGrip(*leader, {60, 80}, {1, 2});

    const OwnedList loaded;
    OwnedList stored;
    // A copy goes through storing and loading, so the place holds only if the fixed flag survives
    // both.
    stored.Add(CopyOf(*leader));
    LoadFromBytes(*loaded, StoredBytes(*stored));
    const OwnedList pieces(loaded->TransformIntoLines());
    EXPECT_THAT(TextsIn(pieces), testing::Contains(testing::Field(&CText::Org, IsAt(61, 82))));
    EXPECT_THAT(LettersIn(*Drawn(*leader)),
                testing::IsSupersetOf(LettersIn(*Drawn(*leader->LeaderText))));
}

TEST_P(EveryLeader, KeepsItsArrowTheRightWayRoundUnderAFactorThatReflects)
{
    const std::unique_ptr<CStroke> copy(LeaderAt(0)->CopyMagnify({-2, 2}, &kOrigin, 1));
    // The length takes the size of the factor, 3.1 * 2. A negative length would open the arrow the
    // other way.
    EXPECT_DOUBLE_EQ(dynamic_cast<CPulloutLine&>(*copy).LeaderMark->MarkLength, 6.2);
}

// Without two points there is no leg to carry the texts, so even the note stays away.
// TransformIntoLines still returns a list, but an empty one.
TEST_P(EveryLeader, ShowsNothingWithFewerThanTwoPoints)
{
    for (const Path& path : {Path{}, Path{{5, 5}}}) {
        const auto leader = LeaderAlong(path);
        RecordingDC dc;
        leader->Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
        leader->DrawRot(&dc, host.View(), &kElbow, 1, 1);
        DragGrip(*leader, kElbow, {1, 1});

        EXPECT_THAT(dc.calls, testing::IsEmpty());
        EXPECT_TRUE(OwnedList(leader->TransformIntoLines())->IsEmpty());
    }
}

TEST_P(EveryLeader, DoesWithoutAnyOfItsParts)
{
    // Parts 3 and 4 exist only in the circle and balloon leaders, so a plain leader stays complete
    // in those two rounds.
    const auto without = [](int part) {
        auto leader = LeaderAt(30);
        if (part == 0)
            ReplacePart<CLine>(leader->LeaderLine, nullptr);
        if (part == 1)
            ReplacePart<CMarkPoint>(leader->LeaderMark, nullptr);
        if (part == 2)
            ReplacePart<CText>(leader->LeaderText, nullptr);
        if (auto* circled = dynamic_cast<CPulloutIron*>(leader.get()); circled && part >= 3)
            ReplacePart<CText>(part == 3 ? circled->MainText : circled->SubText, nullptr);
        return leader;
    };
    for (int part = 0; part < 5; ++part) {
        SCOPED_TRACE(part);
        // Copying is part of the test, since it has to cope with the missing part too.
        const auto leader = CopyOf(*without(part));
        CVect box(0, 0, 100, 100);
        leader->SetProperty(kPropLayer, 1);
        // The box doubles as a mirror axis. Its diagonal passes through the elbow, which therefore
        // stays in place and can still be gripped in the next step.
        leader->Mirror(&box);
        DragGrip(*leader, kElbow, {1, 1});
        const std::unique_ptr<CStroke> larger(leader->CopyMagnify({2, 2}, &kElbow, 1));

        // Only the polyline is vital: without it nothing is drawn, picked, selected or exploded,
        // while any other part can go missing without hiding the rest.
        const bool hasLine = part != 0;
        EXPECT_EQ(leader->LeaderLine != nullptr, hasLine);
        EXPECT_EQ(leader->IsStrokeRgnRect(&box, 1) != 0, hasLine);
        EXPECT_EQ(NearestPointOn(*larger, kElbow).distance < 100, hasLine);
        EXPECT_NE(Drawn(*leader)->calls.empty(), hasLine);
        EXPECT_NE(OwnedList(leader->TransformIntoLines())->IsEmpty() != 0, hasLine);

        const auto loaded = LeaderAlong({});
        LoadFromBytes(*loaded, StoredBytes(*leader));
        // A leader stored without its polyline is read back with a polyline of no points.
        EXPECT_EQ(loaded->LeaderLine->GetSize(), hasLine ? 3 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLeader,
                         testing::Values(kLeaderPlain, kLeaderCircle, kLeaderBalloon));

}  // namespace
