/*
 * Checks how a block shows, draws, picks and copies its members through its own transform. The
 * source members keep their own coordinates and styles, and showing a block makes new strokes from
 * them. Most tests share the fixture's block, turned by a quarter and doubled, and compare its
 * paths or boxes with results worked out by hand. Lists and strokes change owner by release(), so
 * a unique_ptr is empty once its object is in a block.
 */
#include "quenda2/objects/block/block.h"

#include "platform/base/scoped_value.h"
#include "platform/windows/message_queue.h"
#include "platform/windows/window.h"
#include "quenda2/quenda2.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;

std::unique_ptr<CBlock> BlockOf(const std::vector<Path>& paths)
{
    return std::make_unique<CBlock>("B", ListOfLines(paths).release());
}

std::unique_ptr<CBlock> BlockAround(std::unique_ptr<CStroke> member)
{
    auto block = std::make_unique<CBlock>();
    block->AddStroke(member.release(), 0);
    return block;
}

// The shown strokes are new objects in a list that the caller owns. Their paths are taken as
// values before the list goes.
std::vector<Path> Shown(const CBlock& block)
{
    return PathsOf(*OwnedList(block.CreateShowStrokes()));
}

std::vector<int> PropertiesOf(const CMyObList& list, StrokeProperty property)
{
    std::vector<int> values;
    for (const CStroke* member : list)
        values.push_back(member->GetProperty(property));
    return values;
}

// The member point (4, 3) shows how the transform works: adding (-1, -1) gives (3, 2), the quarter
// turn (-2, 3), the factor 2 gives (-4, 6), and subtracting (-20, -30) gives (16, 36).
class Block : public testing::Test {
protected:
    TestHost host;
    /// Shown from (20, 30) to (20, 36), and from (20, 36) to (16, 36).
    std::unique_ptr<CBlock> block{
        BlockOf({{{1, 1}, {4, 1}}, {{4, 1}, {4, 3}}})->Clone({-1, -1}, {-20, -30}, kHalfPi, 2)};
};

TEST_F(Block, ShowsItsMembersThroughItsTransformAndInItsOwnStyle)
{
    // The factors act along the block's own axes before the turn. The second line is 2 high, so it
    // becomes 6 long and, once turned, runs left from 20 to 14.
    block->YScale = 3;
    block->SetProperty(kPropLineType, TestHost::kRed);
    block->SetProperty(kPropLayer, 5);

    const OwnedList shown(block->CreateShowStrokes());

    EXPECT_THAT(PathsOf(*shown), ElementsAre(Path{{20, 30}, {20, 36}}, Path{{20, 36}, {14, 36}}));
    EXPECT_EQ(shown->Box, CVect(14, 30, 20, 36));
    EXPECT_THAT(PropertiesOf(*shown, kPropLineType), testing::Each(TestHost::kRed));
    EXPECT_THAT(PropertiesOf(*shown, kPropLayer), testing::Each(5));
    // 50 is 100 divided by the XScale of 2; the YScale of 3 has no part in it.
    EXPECT_THAT(PropertiesOf(*shown, kPropScale), testing::Each(50));
    EXPECT_THAT(PropertiesOf(*block->GetSourceList(), kPropLayer), testing::Each(0));
}

TEST_F(Block, AMagnifiedCopyHasTheNewFactorsInPlaceOfTheOld)
{
    // The insertion point (20, 30) moves away from the base to (10 + 3 × 10, 3 × 30) = (40, 90).
    // The first line is 3 × 3 = 9 long, where multiplying by the old factor too would give 18.
    const CDPoint base(10, 0);
    const std::unique_ptr<CStroke> copy(block->CopyMagnify({3, 3}, &base, 1));

    EXPECT_THAT(Shown(dynamic_cast<CBlock&>(*copy))[0], ElementsAre(IsAt(40, 90), IsAt(40, 99)));
    EXPECT_EQ(dynamic_cast<CBlock&>(*copy).GetSourceList()->Box, CVect(1, 1, 4, 3));
}

TEST_F(Block, TurnsAsItsPreviewShowsAndDoesNotMirror)
{
    const CDPoint centre(20, 20);
    RecordingDC preview;
    // The preview is drawn before the block turns, as it has to apply the turn itself. Its
    // segments are compared below with those of the turned block.
    block->DrawRot(&preview, host.View(), &centre, -kHalfPi, 1);
    block->Rot(&centre, -kHalfPi);
    const CVect axis(0, 0, 0, 1);
    block->Mirror(&axis);

    EXPECT_THAT(Shown(*block), ElementsAre(Path{{30, 20}, {36, 20}}, Path{{36, 20}, {36, 24}}));
    RecordingDC drawn;
    block->Draw(&drawn, host.View(), kDrawPreview, &kOrigin, 1);
    EXPECT_EQ(preview.Segments().size(), 2U);
    EXPECT_EQ(preview.Segments(), drawn.Segments());
}

TEST_F(Block, AnInnerBlockKeepsItsOwnFactors)
{
    const std::unique_ptr<CBlock> outer(BlockAround(std::move(block))->Clone({}, {}, 0, 3));

    // The inner factor 2 and the outer 3 both apply: the first line, 3 long in the source, spans
    // 18, from y = 90 to 108.
    EXPECT_EQ(outer->GetMinMax(), CVect(48, 90, 60, 108));
}

TEST_F(Block, ANegativeFactorReflectsAnInnerBlockThatIsTurned)
{
    // The inner line of length 5 ends at (3, 4) after its turn. Reflecting that result gives (-3,
    // 4), so the outer factor must act after the inner turn.
    const auto outer = BlockAround(
        std::unique_ptr<CBlock>(BlockOf({{{0, 0}, {5, 0}}})->Clone({}, {}, std::atan2(4, 3), 1)));
    outer->XScale = -1;

    EXPECT_EQ(outer->GetMinMax(), CVect(-3, 0, 0, 4));
}

// At a cost that doubled with each level, this would never end.
TEST_F(Block, CanBeNestedAsDeepAsADocumentAllows)
{
    for (int level = 0; level < 60; ++level) {
        // Each level moves the contents right by 1, and the full turn changes nothing visible. The
        // new block is made before reset() stores it, so the old one can be moved into its wrapper
        // in the same statement.
        block.reset(BlockAround(std::move(block))->Clone({}, {-1, 0}, kTwoPi, 1));
        if (level == 20) {
            auto hatch = std::make_unique<CHatch>(LineOf(kSquareOfTen).get());
            // The hatch takes over the block built so far as one of its lines.
            hatch->HatchLines->AddTail(block.release());
            block = BlockAround(std::move(hatch));
        }
    }
    host.SetVersion(kVersionBalloons);
    CBlock loaded;
    LoadFromBytes(loaded, StoredBytes(*block));

    // The hatch is added at level 20, so its boundary is moved by the 39 levels after that, from 0
    // to 39. The block inside the hatch does not widen the box.
    EXPECT_EQ(loaded.GetMinMax(), CVect(39, 0, 49, 10));
    RecordingDC dc;
    loaded.Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
    EXPECT_EQ(dc.Segments().size(), 2U);
}

TEST_F(Block, IsPickedByItsNearestMemberAndGrippedAtItsInsertionPoint)
{
    // A member without vertices has no nearest point and must not disturb the search.
    block->AddStroke(LineOf({}).release(), 0);
    const CDPoint p(21, 32);
    int hit = 0;
    int onSegment = 0;
    int index = -1;
    double distance = 0;
    CVect segment;

    EXPECT_THAT(block->GetOnlineNear(&p, hit, distance, onSegment, &segment, index), IsAt(20, 32));
    EXPECT_EQ(hit, 1);
    EXPECT_NEAR(distance, 1, 1e-6);
    EXPECT_EQ(onSegment, 1);
    EXPECT_EQ(segment, CVect(20, 30, 20, 36));
    // The grip is the insertion point, not the nearest vertex by way of the picked member: from
    // (21, 32) to (20, 30) is the root of 1 + 4.
    EXPECT_THAT(block->GetOldPoint(&p, index, distance), IsAt(20, 30));
    EXPECT_DOUBLE_EQ(distance, std::sqrt(5));
}

TEST_F(Block, IsSelectedOnlyAsAWhole)
{
    const CVect across(19, 31, 21, 31);
    // This line stays within the block's box but touches neither member, so the box alone must not
    // count as a hit.
    const CVect between(17, 31, 19, 35);
    EXPECT_EQ(block->IsStrokeCross(&across, kPointTolerance), 1);
    EXPECT_EQ(block->IsStrokeCross(&between, kPointTolerance), 0);

    // The block reaches up to y = 36. A region up to 35 holds one line nearly whole, yet it gives
    // 0 even when a part would do.
    const struct {
        double top;
        int whole, inBox, inPolygon;
    } cases[] = {{37, 1, 1, 1}, {35, 1, 0, 0}, {35, 0, 0, 0}, {25, 0, 0, 0}};
    for (const auto& c : cases) {
        CVect box(15, 0, 21, c.top);
        const auto polygon = LineOf({{15, 0}, {21, 0}, {21, c.top}, {15, c.top}, {15, 0}});
        EXPECT_EQ(block->IsStrokeRgnRect(&box, c.whole), c.inBox) << c.top;
        EXPECT_EQ(block->IsStrokeRgnPoly(polygon.get(), c.whole), c.inPolygon) << c.top;
    }
}

TEST_F(Block, MarksOnlyItsInsertionPoint)
{
    const auto callsIn = [&](int mode) {
        RecordingDC dc;
        block->Draw(&dc, host.View(), mode, &kOrigin, 1);
        return dc.calls.size();
    };
    RecordingDC mark;
    // One mark is drawn by itself to learn how many calls it takes, so the test does not depend on
    // that number.
    MyVertexMark(&mark, &host.ViewInfo(), 20, 30);
    const std::size_t plain = callsIn(kDrawNormal);
    const std::size_t preview = callsIn(kDrawPreview);

    // The flag is static and is put back when the test ends. A normal draw then adds one mark and
    // none for the members' vertices, and it must leave the flag set.
    const ScopedValue marks(CStroke::bShowVertex, 1);
    EXPECT_EQ(callsIn(kDrawNormal), plain + mark.calls.size());
    EXPECT_EQ(callsIn(kDrawPreview), preview);
    EXPECT_EQ(CStroke::IsShowVertex(), 1);
}

TEST_F(Block, DrawsWithoutTakingMessages)
{
    host.View()->PostMessage(WM_COMMAND);
    RecordingDC dc;
    block->Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);

    EXPECT_EQ(dc.Segments().size(), 2U);
    MSG message;
    // The message posted before drawing must still be queued. Taking it out here keeps it from
    // later tests.
    EXPECT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Block, CopiesForAnInsertScaleTheirTextsAndKeepTheirRealSize)
{
    const auto source = BlockOf({{{1, 1}, {4, 2}}});
    source->AddStroke(std::make_unique<CText>("A", CDPoint(1, 0), 2, 3, 0, 0, 0).release(), 0);
    const CDPoint at(10, 20);

    const OwnedList copies(source->GetListCopy(&at, -2, 2));

    // The factors apply before the insertion point is added: (1, 1) goes to (10 - 2, 20 + 2). The
    // text height still becomes 3 × 2 = 6, without the sign of the first factor.
    EXPECT_THAT(PathOf(*copies->GetFirstStroke()), ElementsAre(IsAt(8, 22), IsAt(2, 24)));
    EXPECT_DOUBLE_EQ(dynamic_cast<CText&>(*copies->GetTail()).CharHeight, 6);
    EXPECT_THAT(PropertiesOf(*copies, kPropScale), testing::Each(50));
    const OwnedList flipped(source->GetListCopy(&at, 1, -1));
    EXPECT_THAT(PathOf(*flipped->GetFirstStroke()), ElementsAre(IsAt(11, 19), IsAt(14, 18)));
    EXPECT_THAT(PropertiesOf(*flipped, kPropScale), testing::Each(100));
}

TEST_F(Block, LivesOnWithoutItsMemberList)
{
    const OwnedList taken(std::exchange(block->SourceList, nullptr));

    EXPECT_EQ(block->GetListCopy(&kOrigin, 1, 1), nullptr);
    EXPECT_THAT(Shown(*CopyOf(*block)), testing::IsEmpty());
    EXPECT_FALSE(StoredBytes(*block).empty());
    block->SetStrokeList(ListOfLines({kSquareOfTen}).release());
    // Handing the block its own list must not delete that list.
    block->SetStrokeList(block->GetSourceList());
    EXPECT_EQ(block->GetSourceList()->Box, CVect(0, 0, 10, 10));
}

TEST_F(Block, ItsOwnLineTypesAreThoseThatItsMembersHad)
{
    CBlock annotated;
    for (int i = 0; i < 3; ++i) {
        auto dimension = std::make_unique<CSizeLine>();
        dimension->SetProperty(kPropLineType, TestHost::kDashed);
        dimension->Set2ndProperty(kPropLineType, TestHost::kBlack);
        annotated.AddStroke(dimension.release(), 0);
    }
    // The three entries for black push red's own index onto the dashed one's in the document.
    for (const int lineType : {TestHost::kRed, kByLayer})
        annotated.AddStroke(std::make_unique<CLine>(lineType, 0, 100, 0).release(), 0);

    annotated.SetLineTypeArray(&host.LineTypes());

    // The new table holds black three times, then red at 3 and dashed once at 4. Members must be
    // mapped from their old indices: red's new 3 is dashed's old index, so a second pass over it
    // would turn it into 4. By-layer stays -1 and needs no entry.
    EXPECT_THAT(PropertiesOf(*annotated.SourceList, kPropLineType), ElementsAre(4, 4, 4, 3, -1));
    EXPECT_EQ(annotated.SourceList->GetFirstStroke()->Get2ndProperty(kPropLineType), 0);
    ASSERT_EQ(annotated.LTypeArray->GetSize(), 5);
    EXPECT_TRUE(*annotated.LTypeArray->At(3) == *host.LineTypes().At(TestHost::kRed));
    EXPECT_EQ(annotated.LTypeArray->At(4)->Id, 4);
}

TEST_F(Block, ItsOwnLayersAreThoseThatItsMembersLayOn)
{
    CBlock layered;
    for (const int layer : {7, 1, 7, 2})
        layered.AddStroke(std::make_unique<CLine>(0, layer, 100, 0).release(), 0);
    host.Layers().GetLayer(7)->DependLinetypeId = TestHost::kBlue;

    layered.SetLayers(&host.Layers());

    // Layers are numbered in the order of their old indices and not of the members: 1 becomes 0, 2
    // becomes 1, and 7, though used twice, becomes a single 2.
    EXPECT_THAT(PropertiesOf(*layered.SourceList, kPropLayer), ElementsAre(2, 0, 2, 1));
    ASSERT_EQ(layered.LayerTable->GetCount(), 3);
    // The layer keeps its own name and line type under its new index.
    EXPECT_EQ(layered.LayerTable->GetLayer(2)->ExportName, "LAYER8");
    EXPECT_EQ(layered.LayerTable->GetLayer(2)->DependLinetypeId, TestHost::kBlue);
}

}  // namespace
