/*
 * Checks CLTypeArray: looking up line types by index, id, likeness or colour, registering new ones
 * without repeats, and copying. The fixture has a solid type and two dashed ones that are nearly
 * alike, so a search shows what it compares by which of the two it returns. Current is state
 * shared by several calls: lookups move it, even when they find nothing.
 */
#include "quenda2/core/tables/line_type_table.h"

#include <memory>

#include "quenda2/core/tables/layer_table.h"
#include "support/matchers.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);

class LineTypeTable : public testing::Test {
protected:
    LineTypeTable()
    {
        table.Adopt(std::make_unique<CLineType2>("black", kStyleSolid, 1, kBlack, kWhite, 10));
        table.Adopt(std::make_unique<CLineType2>("long", kStyleDashed, 1, kRed, kRed, 11));
        table.Adopt(std::make_unique<CLineType2>("short", kStyleDashed, 1, kRed, kRed, 12));
        // Apart from name and id, this dash length is all that separates the two dashed types.
        table.At(2)->Segment[0] = 2;
    }
    ~LineTypeTable() override { table.InitLType(); }

    CLTypeArray table;
};

TEST_F(LineTypeTable, FallsBackToTheLineTypeOfTheActiveLayer)
{
    EXPECT_EQ(table.GetLtype(-1), nullptr);

    TestHost host;
    host.Layers().SetActive(4);
    host.Layers().GetLayer(4)->SetDependLinetypeId(2);
    EXPECT_EQ(table.GetLtype(-1), table.At(2));
    EXPECT_EQ(table.GetLtype(3), table.At(2));
    // The index asked for is remembered although it is past the end and another line type was
    // returned.
    EXPECT_EQ(table.Current, 3);
    host.Layers().SetActive(999);
    // Without an argument Current is used, which is still 3. The active layer does not exist now,
    // so nothing is left to fall back on.
    EXPECT_EQ(table.GetLtype(), nullptr);
}

TEST_F(LineTypeTable, SearchesByWhatItIsAskedToCompare)
{
    const CLineType2* like = table.At(2);
    // Unless told to compare more, the search sees both dashed types as equal and stops at the
    // first. TRUE as third argument or 1 as fourth tells them apart; 2 does not.
    EXPECT_EQ(table.SerchIndex(like, 0, FALSE, FALSE), 1);
    EXPECT_EQ(table.SerchIndex(like, 0, TRUE, FALSE), 2);
    EXPECT_EQ(table.SerchIndex(like, 0, FALSE, 1), 2);
    EXPECT_EQ(table.SerchIndex(like, 0, FALSE, 2), 1);
    // The second argument is the index to start from, and a negative one finds nothing.
    EXPECT_EQ(table.SerchIndex(like, 2, FALSE, FALSE), 2);
    EXPECT_EQ(table.SerchIndex(like, -1, FALSE, FALSE), -1);
    EXPECT_EQ(table.SerchIndex2(like), 2);

    EXPECT_EQ(table.SerchIndex(11, 0), 1);
    table.SetSequentialID();
    EXPECT_EQ(table.SerchIndex(11, 0), -1);
}

TEST_F(LineTypeTable, ColourSearchLeavesTheLastOneLookedAtCurrent)
{
    EXPECT_EQ(table.find_samecolor_linetype(kRed, FALSE), 1);
    EXPECT_EQ(table.Current, 1);
    // No line type has white as its first colour, so the walk runs to the end and leaves Current
    // at 2. With TRUE the second colour is compared, and index 0 matches.
    EXPECT_EQ(table.find_samecolor_linetype(kWhite, FALSE), -1);
    EXPECT_EQ(table.Current, 2);
    EXPECT_EQ(table.find_samecolor_linetype(kWhite, TRUE), 0);
}

TEST_F(LineTypeTable, RegistersALineTypeOnce)
{
    const double dashes[] = {1.5, 2, 3, 4};
    const double gaps[] = {0.5, 0.25, 1, 1};
    // White is entered as black with white as second colour, so this solid line is the one already
    // at index 0.
    EXPECT_EQ(table.RegistLineType("white", kWhite, 0.13, -1, nullptr, nullptr), 0);
    // Dashes and gaps are stored in turn, and at most three pairs are kept. The fourth pair is
    // dropped, so the next call, with three pairs and another name, finds the same entry.
    EXPECT_EQ(table.RegistLineType("chain", kWhite, 9, 4, dashes, gaps), 3);
    EXPECT_EQ(table.RegistLineType("other", kBlack, 9, 3, dashes, gaps), 3);
    const double lengths[8] = {1.5, 0.5, 2, 0.25, 3, 1};
    EXPECT_TRUE(*table.At(3) ==
                CLineType2("chain", kStyleDashDotDot, 5, 9, kBlack, kWhite, 6, lengths, 0));

    // The length of the dash decides: with the same gap, 1.5 counts as a dot and 2 as a dash.
    EXPECT_EQ(table.At(table.RegistLineType("", kRed, 1, 1, dashes, gaps))->Type, kStyleDotted);
    EXPECT_EQ(table.At(table.RegistLineType("", kRed, 1, 1, dashes + 1, gaps))->Type, kStyleDashed);
}

TEST_F(LineTypeTable, CopyHasLineTypesOfItsOwnThatMapBack)
{
    const std::unique_ptr<CLTypeArray> copy(table.Copy());
    EXPECT_EQ(copy->Current, 2);
    EXPECT_EQ(table.Current, 2);

    copy->At(0)->WidthMm = 3;
    int indexes[3] = {};
    table.MakeConvertTable(copy.get(), indexes);
    // The changed width leaves the first type without a match. Dash lengths are not compared, so
    // both dashed types map to the earlier one.
    EXPECT_THAT(indexes, ElementsAre(-1, 1, 1));
    copy->InitLType();
    EXPECT_EQ(copy->Current, -1);
}

}  // namespace
