/*
 * Pins down the byte layout of stored blocks by comparing them with records written field by
 * field, then loads such records back. The version set on the host decides which form a block is
 * stored in, while loading has to recognise the form from the record itself. Some tests build a
 * record by hand, and others store a block and load it into another one, which is reused from load
 * to load.
 */
#include "quenda2/core/tables/line_type_table.h"
#include "quenda2/objects/block/block.h"
#include "support/polylines.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

constexpr COLORREF kOlive = RGB(128, 128, 0);

class BlockStorage : public testing::Test {
protected:
    /// The bytes of a block with the properties for new objects and these `fields`.
    template <class... Fields>
    static std::string Record(Fields... fields)
    {
        // The fields follow the base part in argument order, and the type of each argument decides
        // its bytes: 1 is written as an int and 1.0 as a double.
        return BytesWrittenBy([&](CArchive& ar) {
            CStroke().Serialize(ar);
            (ar << ... << fields);
        });
    }

    void GiveALineType()
    {
        // The new line type goes to the end of the host's table, so its index is the number of
        // entries that the host started with.
        host.LineTypes().Adopt(std::make_unique<CLineType2>("L", kStyleDashed, 4, kOlive, 9, 0));
        int count = 0;
        block.AddLineType(&host.LineTypes(), TestHost::kLineTypeCount, count);
    }

    // The count of the member list takes two bytes, so a plain int 0 here would shift the fields
    // after it.
    static constexpr WORD kNoMembers = 0;
    // Declared before the blocks, so the host is set up first and is still there when they are
    // destroyed.
    TestHost host;
    CBlock block{"door"};
    CBlock loaded;
};

TEST_F(BlockStorage, TheNewFormHasItsVersionItsTransformAndWholeLineTypes)
{
    GiveALineType();
    // The values 1 to 7 differ, so two fields stored in the wrong order would show up in the
    // bytes.
    block.InsertOffset = {1, 2};
    block.XScale = 3;
    block.YScale = 4;
    block.Angle = 5;
    block.BaseOffset = {6, 7};
    const std::string bytes =
        Record(CString("600"), CString("door"), kNoMembers, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 1, 1,
               CString("L"), 1, 4, kOlive, 9, 0.35, 2, 5.0, 1.0, 0);

    EXPECT_EQ(StoredBytes(block), bytes);
    EXPECT_EQ(block.Version, 600);
    LoadFromBytes(loaded, bytes);
    EXPECT_EQ(loaded.Version, 600);
    EXPECT_EQ(StoredBytes(loaded), bytes);

    host.SetVersion(400);
    // This form starts with the name and has no version and no transform. It also lacks the 9 set
    // for RevColor, which on loading takes the colour, olive.
    const std::string old =
        Record(CString("door"), kNoMembers, 1, 1, CString("L"), 1, 4, kOlive, 0, 0);
    EXPECT_EQ(StoredBytes(block), old);
    LoadFromBytes(loaded, old);
    EXPECT_EQ(loaded.Version, 100);
    EXPECT_EQ(loaded.LTypeArray->At(0)->RevColor, kOlive);
}

TEST_F(BlockStorage, LoadsTheFormsInBetween)
{
    host.SetVersion(400);
    const CString name = "L";
    // This form has two lists of line types: the pattern of 7 comes from the first, and the colour
    // of the second, white, becomes RevColor.
    LoadFromBytes(loaded, Record(CString("200"), kNoMembers, 1, 1, name, 1, 4, kOlive, 0.4, 1, 7.0,
                                 1, 1, name, 1, 4, kWhite, 0.4, 0, 0));
    EXPECT_EQ(loaded.LTypeArray->At(0)->RevColor, kWhite);
    EXPECT_THAT(loaded.LTypeArray->At(0)->Pattern(), testing::ElementsAre(7));

    // The line type claims 9 segments but keeps 8. The ninth must still be read, or the closing 0,
    // which stands for no layers, would be taken from the wrong place.
    LoadFromBytes(loaded, Record(CString("400"), kNoMembers, 8.0, 9.0, 1, 1, name, 1, 4, kOlive, 77,
                                 0.4, 9, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 0));
    EXPECT_THAT(loaded.InsertOffset, IsAt(8, 9));
    EXPECT_EQ(loaded.LTypeArray->At(0)->RevColor, 77U);
    EXPECT_EQ(loaded.LTypeArray->At(0)->SegCount, 8);
    EXPECT_EQ(loaded.LayerTable, nullptr);
}

TEST_F(BlockStorage, PlacedBlocksStayInPlaceInEveryVersion)
{
    block.SetStrokeList(ListOfLines({{{1, 0}, {2, 0}}}).release());
    OwnedList blocks;
    for (int i = 0; i < 20; ++i) {
        // Turned by a quarter and doubled, the line from (1, 0) to (2, 0) runs from (0, 2) to (0,
        // 4). The second offset is subtracted, so -i moves the block right by i.
        CBlock* placed =
            blocks.Add(std::unique_ptr<CBlock>(block.Clone({}, {-1.0 * i, 0}, kHalfPi, 2)));
        placed->SetLayers(&host.Layers());
    }
    for (const int version : {100, 400, 500, 1200}) {
        SCOPED_TRACE(version);
        host.SetVersion(version);
        const OwnedList twins;
        LoadFromBytes(*twins, StoredBytes(*blocks));

        ASSERT_EQ(twins->GetCount(), 20);
        for (int i = 0; CStroke * twin : twins) {
            EXPECT_EQ(twin->GetMinMax(), CVect(i, 2, i, 4));
            EXPECT_EQ(dynamic_cast<CBlock&>(*twin).LayerTable->GetCount(), 1);
            ++i;
        }
    }
}

TEST_F(BlockStorage, ANameThatLooksLikeAVersionLoadsBack)
{
    for (const int version : {400, 600}) {
        host.SetVersion(version);
        // In the old form the first string is either a version or the name, so a block named 600
        // could be mistaken for a newer record.
        for (const char* name : {"", "abc", "101", "150", "304", "600", "999", "200 ", "2000"}) {
            block.Name = name;
            LoadFromBytes(loaded, StoredBytes(block));
            EXPECT_EQ(loaded.Name, name) << version;
        }
    }
    host.SetVersion(400);
    LoadFromBytes(loaded, Record(CString("700"), kNoMembers, 0, 0, 0));
    EXPECT_EQ(loaded.Name, "700");
}

TEST_F(BlockStorage, ARecordThatIsCutOffRaises)
{
    block.SetStrokeList(ListOfLines({kSquareOfTen}).release());
    block.SetLineTypeArray(&host.LineTypes());
    block.SetLayers(&host.Layers());
    const std::string bytes = StoredBytes(block);

    // Steps of 3 bytes put cuts throughout the members, line types and layers. The same block is
    // loaded again after a failure, so a failed load must leave it usable.
    for (std::size_t size = 0; size < bytes.size(); size += 3)
        EXPECT_THROW(LoadFromBytes(loaded, bytes.substr(0, size)), CArchiveException) << size;
}

}  // namespace
