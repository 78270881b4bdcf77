/*
 * Checks how blocks and their inserts are read from DXF, and how a block is written back. Input is
 * a string of group codes and values parted by bars, such as "2|A|0|LINE|11|1". Define reads one
 * block into `blocks`, and Insert places a block from that list by name, so blocks are normally
 * defined before they are inserted. An insert that comes before its block waits until
 * PlaceLateDxfInserts runs. The tests then compare the paths, looks and counts of what was placed.
 */
#include "platform/base/scoped_value.h"
#include "platform/drawing_db/database.h"
#include "quenda2/quenda2.h"
#include "support/dxf_text.h"
#include "support/polylines.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

/// One DXF unit is 10 mm on the paper.
class BlockDxf : public testing::Test {
protected:
    /// Keeps the block unless it is refused.
    int Define(const CString& groups)
    {
        DxfText text("BLOCK", groups);
        auto block = std::make_unique<CBlock>();
        // The list is passed along because a repeated name is refused against it and nested
        // inserts find their blocks in it. A negative result means refusal: the block is freed
        // here, and `last` still points to the one before.
        const int result = block->SetBlockFromDxf(&text, host.Tables(), text.keyword, blocks.get());
        if (result >= 0)
            last = blocks.Add(std::move(block));
        return result;
    }

    /// The caller owns the result.
    CMyObList* Insert(const CString& groups)
    {
        DxfText text("INSERT", groups + "|0|NEXT");
        CMyObList* list =
            CBlock::GetDxfInsertBlock(&text, host.Tables(), text.keyword, blocks.get());
        // The reader has to consume the insert's own groups and stop at the entity after it.
        EXPECT_EQ(text.keyword, "NEXT");
        return list;
    }

    std::vector<Path> Inserted(const CString& groups)
    {
        return PathsOf(*OwnedList(Insert(groups)));
    }

    TestHost host;
    OwnedList blocks;
    // Owned by `blocks`.
    CBlock* last = nullptr;
};

TEST_F(BlockDxf, RefusesAnonymousExternalAndRepeatedBlocks)
{
    for (const int flags : {0, 2, 64, 66})
        EXPECT_EQ(Define(CString::Formatted("2|B%d|70|%d|0|ENDBLK", flags, flags)), 0) << flags;
    // 65 is refused for its bit 1 alone, as 64 and 66 pass above. The name X can recur because a
    // refused block does not take it.
    for (const int flags : {1, 4, 8, 16, 32, 65})
        EXPECT_EQ(Define(CString::Formatted("2|X|70|%d|0|ENDBLK", flags)), -1) << flags;
    EXPECT_EQ(Define("2|B0|70|0|0|ENDBLK"), -1);
    // Names differ by case, so this is a new block, and ENDSEC closes it as well as ENDBLK does.
    EXPECT_EQ(Define("2|b0|70|0|0|ENDSEC"), 0);
}

TEST_F(BlockDxf, SkipsWholeWhatItDoesNotKnow)
{
    // The groups after an unknown entity belong to it: the 2, 8 and 10 after HATCH must not change
    // the block's name, layer or base point.
    EXPECT_EQ(Define("2|A|0|HATCH|2|SOLID|8|LAYER9|10|5|0|LWPOLYLINE|70|1|0|MLINE|2|S|70|1|"
                     "0|INSERT|2|MISSING|0|LINE|11|1|0|ENDBLK"),
              0);

    // Until this call a block named MISSING could still turn up, so its insert is not yet counted
    // as skipped.
    CBlock::PlaceLateDxfInserts(blocks.get(), host.Tables());

    EXPECT_EQ(last->Name, "A");
    EXPECT_EQ(last->GetProperty(kPropLayer), 0);
    EXPECT_THAT(PathsOf(*last->SourceList), ElementsAre(Path{{0, 0}, {10, 0}}));
    EXPECT_THAT(last->SkippedEntities, ElementsAre(Pair("HATCH", 1), Pair("INSERT", 1),
                                                   Pair("LWPOLYLINE", 1), Pair("MLINE", 1)));
}

TEST_F(BlockDxf, MembersStartWithTheBlocksLayerAndTheFontOfDimensions)
{
    const ScopedValue font(CSizeObj::defTextFont, "Dimensional");
    Define("8|LAYER4|2|A|62|1|0|TEXT|1|x|40|1|0|CIRCLE|8|LAYER6|40|1|0|ENDBLK");

    const std::vector<CStroke*> members = ObjectsOf(*last->SourceList);
    ASSERT_EQ(members.size(), 2U);
    EXPECT_EQ(members[0]->GetProperty(kPropLayer), 3);
    EXPECT_EQ(members[0]->GetFontName(), "Dimensional");
    // The circle names no colour and gets black: the block's own red is not handed down to it.
    EXPECT_EQ(members[1]->GetLineType(), TestHost::kBlack);
    EXPECT_EQ(members[1]->GetProperty(kPropLayer), 5);
    EXPECT_EQ(host.LineTypes().At(last->GetLineType())->Color, RGB(255, 0, 0));
}

TEST_F(BlockDxf, BothReadersStopAtTheEndOfTheFile)
{
    EXPECT_EQ(Define("2|A"), 0);
    EXPECT_EQ(Define("2|B|0|LINE|11|1"), 1);
    EXPECT_EQ(Define("2|C|0|LINE|11|1|0|OTHER|1"), 0);
    EXPECT_EQ(Define("2|D|0|INSERT|2|B"), 0);
    // D holds the line of B, although the text ends right after the insert's name.
    EXPECT_EQ(last->SourceList->GetCount(), 1);
}

TEST_F(BlockDxf, AnInsertPutsTheBasePointOnItsOwn)
{
    Define("2|A|10|1|20|1|0|LINE|10|1|20|1|11|2|21|3|0|ENDBLK");
    Define("2|OUTER|10|5|0|INSERT|2|A|10|6|41|2|42|2|0|ENDBLK");

    // The base point (1, 1) lands on (5, 6), and the end, 1 and 2 further on, on (6, 8), which is
    // (60, 80) on the paper.
    EXPECT_THAT(Inserted("2|A|10|5|20|6"), ElementsAre(Path{{50, 60}, {60, 80}}));
    // Scaling comes before turning: the line's (1, 2) becomes (-2, 6), then (-6, -2) after a
    // quarter turn, and ends at (-1, -2) from (5, 0).
    EXPECT_THAT(Inserted("2|A|10|5|41|-2|42|3|50|90"), ElementsAre(Path{{50, 0}, {-10, -20}}));
    EXPECT_THAT(Inserted("2|OUTER|41|3|42|3"), ElementsAre(Path{{30, 0}, {90, 120}}));
    EXPECT_EQ(Insert("2|a"), nullptr);
}

// The places are ezdxf's `multi_insert`, which goes row by row.
TEST_F(BlockDxf, AGridRunsAlongTheInsertsTurnedAxesColumnByColumn)
{
    Define("2|A|0|LINE|11|1|0|ENDBLK");

    Path starts;
    // Two columns 1 apart and three rows 2 apart, turned by 30 degrees. A row step is (-10, 17.32)
    // on the paper and a column step (8.66, 5), so the first three starts are the rows of the
    // first column.
    for (const Path& path : Inserted("2|A|10|1|50|30|70|2|71|3|44|1|45|2"))
        starts.push_back(path.front());
    EXPECT_EQ(starts, (Path{{10, 0},
                            {0, 17.320508},
                            {-10, 34.641016},
                            {18.660254, 5},
                            {8.660254, 22.320508},
                            {-1.339746, 39.641016}}));
    // A count of 0 is taken as 1.
    EXPECT_EQ(Inserted("2|A|70|0|71|0|44|1|45|1").size(), 1U);
}

/// The layer of each object, and its colour and pattern, or "by layer".
std::vector<std::string> LooksOf(const CMyObList& objects, const CLTypeArray& lineTypes)
{
    std::vector<std::string> looks;
    for (const CStroke* object : ObjectsOf(objects)) {
        // No entry in the table means that the object takes its look from its layer.
        const CLineType2* lineType = lineTypes.At(object->GetLineType());
        const CString look =
            lineType ? CString::Formatted("%06X style %d", lineType->Color, lineType->Type)
                     : CString("by layer");
        looks.push_back(std::to_string(object->GetProperty(kPropLayer)) + " " +
                        std::string(look.View()));
    }
    return looks;
}

// The looks are those that ezdxf's drawing add-on resolves. LAYER2 is red, LAYER3 dashed.
TEST_F(BlockDxf, MembersOnLayerZeroOrByBlockLookAsTheInsertThatPlacesThem)
{
    // Layers are counted from 0, so this is LAYER2 and the next one LAYER3.
    host.Layers().GetLayer(1)->SetDependLinetypeId(TestHost::kRed);
    host.Layers().GetLayer(2)->SetDependLinetypeId(TestHost::kDashed);
    Define("2|T|8|0|0|LINE|8|0|11|1|0|LINE|8|0|62|0|6|BYBLOCK|11|2|"
           "0|LINE|8|LAYER3|62|0|11|3|0|LINE|8|LAYER3|11|4|0|ENDBLK");
    Define("2|OUTER|8|0|0|INSERT|2|T|8|0|62|0|0|ENDBLK");

    // Colours are stored blue first.
    EXPECT_THAT(LooksOf(*OwnedList(Insert("2|T|8|LAYER2|62|5|6|DASHED")), host.LineTypes()),
                ElementsAre("1 by layer", "1 FF0000 style 1", "2 FF0000 style 1", "2 by layer"));
    // The inner insert is by block itself, so the red of the outer one passes through both levels.
    EXPECT_THAT(LooksOf(*OwnedList(Insert("2|OUTER|8|LAYER2|62|1")), host.LineTypes()),
                ElementsAre("1 by layer", "1 0000FF style 0", "2 0000FF style 1", "2 by layer"));
    // This insert is by layer. The third member therefore takes the red of LAYER2, where the
    // insert lies, but keeps the dashes of its own LAYER3.
    EXPECT_THAT(LooksOf(*OwnedList(Insert("2|T|8|LAYER2")), host.LineTypes()),
                ElementsAre("1 by layer", "1 by layer", "2 0000FF style 1", "2 by layer"));
}

TEST_F(BlockDxf, AMemberThatCannotBeCopiedLeavesTheOthersTheirLooksAndIsCounted)
{
    host.Layers().GetLayer(1)->SetDependLinetypeId(TestHost::kRed);
    Define("2|T|8|0|0|LINE|8|0|11|1|0|LINE|8|0|62|0|6|BYBLOCK|11|2|0|LINE|8|LAYER3|62|0|11|3|"
           "0|ENDBLK");
    // A bare stroke has no copy.
    last->SourceList->AddHead(new CStroke);

    // The bare stroke comes first in the block, so looks handed out by position among the copies
    // would each land on the wrong object.
    EXPECT_THAT(
        LooksOf(*OwnedList(Insert("2|T|8|LAYER2|62|5|6|DASHED|70|2|44|1")), host.LineTypes()),
        ElementsAre("1 by layer", "1 FF0000 style 1", "2 FF0000 style 0", "1 by layer",
                    "1 FF0000 style 1", "2 FF0000 style 0"));
    // One for each of the two columns.
    EXPECT_EQ(last->LostDxfCopies, 2U);
}

TEST_F(BlockDxf, AnInsertOfABlockReadLaterIsPlacedOnceAllAreRead)
{
    Define("2|FIRST|0|LINE|11|1|0|INSERT|2|LATER|10|2|41|2|0|ENDBLK");
    const CBlock* first = last;
    // It inserts itself, and a block that never comes.
    Define("2|MIDDLE|10|-1|0|INSERT|2|FIRST|0|INSERT|2|NONE|0|INSERT|2|MIDDLE|0|ENDBLK");
    const CBlock* middle = last;
    Define("2|LATER|0|LINE|11|0|21|1|0|ENDBLK");
    EXPECT_THAT(PathsOf(*first->SourceList), ElementsAre(Path{{0, 0}, {10, 0}}));
    // FIRST is already read, but it still waits for LATER; copying it now would lose that part.
    EXPECT_TRUE(middle->SourceList->IsEmpty());

    CBlock::PlaceLateDxfInserts(blocks.get(), host.Tables());

    // The base point at -1 moves everything 10 to the right: the line of FIRST, and LATER from 20
    // to 30.
    EXPECT_THAT(Inserted("2|MIDDLE"), ElementsAre(Path{{10, 0}, {20, 0}}, Path{{30, 0}, {30, 10}}));
    // The insert of NONE and the block's insert of itself.
    EXPECT_THAT(middle->SkippedEntities, ElementsAre(Pair("INSERT", 2)));
}

TEST_F(BlockDxf, AnInvisibleInsertPlacesNothing)
{
    Define("2|A|0|LINE|11|1|0|ENDBLK");
    Define("2|B|0|INSERT|2|A|60|1|0|CIRCLE|60|1|40|1|0|ENDBLK");
    EXPECT_EQ(Insert("2|A|60|1"), nullptr);
    EXPECT_TRUE(last->SourceList->IsEmpty());
    EXPECT_THAT(last->SkippedEntities,
                ElementsAre(Pair("invisible CIRCLE", 1), Pair("invisible INSERT", 1)));
}

TEST_F(BlockDxf, InsertsCannotMultiplyWithoutBound)
{
    Define("2|EMPTY|0|ENDBLK");
    Define("2|A|0|LINE|11|1|0|ENDBLK");
    // Nothing is there to place, so the call must return without walking through the huge grid.
    EXPECT_EQ(Insert("2|EMPTY|70|2147483647|71|2147483647"), nullptr);
    EXPECT_THAT(Inserted("2|A|70|2147483647|71|0"), testing::IsEmpty());

    const ScopedValue hundredLines(CBlock::nMaxInsertedPoints, 1000);
    Define("2|ROW|0|INSERT|2|A|70|30|0|ENDBLK");
    // The count runs on from one insert to the next. ROW has used 30 of the hundred lines; 90 more
    // are refused and not counted, 60 more make 90, and after that not even another 30 fit.
    EXPECT_EQ(Insert("2|ROW|71|3"), nullptr);
    EXPECT_EQ(Inserted("2|ROW|71|2").size(), 60U);
    EXPECT_EQ(Insert("2|ROW"), nullptr);
}

TEST_F(BlockDxf, TheLimitCountsEveryPointThatAMemberHolds)
{
    CString longPath;
    for (int x = 0; x < 900; ++x)
        longPath += CString::Formatted("|10|%d|20|0", x);
    Define("2|LEADER|0|LEADER" + longPath + "|0|ENDBLK");
    // Its locus has 902 points for each piece.
    Define("2|SPLINE|0|SPLINE|11|0|21|0|11|1|21|1|0|ENDBLK");

    // Stretched, an arc of one entity becomes an ellipse of thousands of points.
    Define("2|ARC|0|ARC|40|1|50|0|51|180|0|ENDBLK");

    const ScopedValue limit(CBlock::nMaxInsertedPoints, 5000);
    for (const CString name : {"2|LEADER", "2|SPLINE"}) {
        // Six copies of 900 or 902 points exceed 5000, while a single one fits.
        EXPECT_EQ(OwnedList(Insert(name + "|70|6"))->GetCount(), 0) << name;
        EXPECT_EQ(OwnedList(Insert(name))->GetCount(), 1) << name;
    }
    EXPECT_EQ(OwnedList(Insert("2|ARC|70|6"))->GetCount(), 6);
    // Stretched along x only, the arcs are no longer round, and six of them go over the limit that
    // six round ones stay under.
    EXPECT_EQ(OwnedList(Insert("2|ARC|41|1e6|70|6"))->GetCount(), 0);
}

TEST_F(BlockDxf, ABlockIsExportedAsItsMembersAndAHatchAsItsLines)
{
    auto hatch = std::make_unique<CHatch>();
    hatch->Create(LineOf(kSquareOfTen).get(), kHatchNormal, 0, 4, 0);
    CBlock block;
    block.AddStroke(hatch.release(), 0);
    block.AddStroke(LineOf(kSquareOfTen).release(), 0);

    const OdDbDatabasePtr database = OdDbDatabase::createObject();
    block.WriteDxf(database, 100, &kOrigin, &kOrigin, "0", nullptr, nullptr);

    // The outline is one entity, and the hatch gives two lines.
    EXPECT_EQ(database->entities().size(), 3U);
}

}  // namespace
