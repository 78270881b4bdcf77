/*
 * Tests how CHatch fills a boundary with a tile read from a pattern file or passed as a list of
 * objects. The fixture writes a small file with one slanted line, and the tests compare the
 * generated pieces with GEOS or with coordinates worked out by hand. The other tests cover failed
 * loading and cancelling, where the hatch, the document's version and the main window must end in
 * a definite state.
 */
#include "platform/base/scoped_value.h"
#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "quenda2/quenda2.h"
#include "support/geos.h"
#include "support/polylines.h"
#include "support/scripted_window.h"
#include "support/stored_bytes.h"
#include "support/temporary_folder.h"
#include "support/test_host.h"
#include "support/user.h"

namespace {

/// A pattern file whose tile is 4 by 2. No view may be current.
std::string PatternFileOf(CMyObList& objects)
{
    const ScopedValue version(CStroke::current_version_use_for_ocx, kVersionOldest);
    return BytesWrittenBy([&](CArchive& ar) {
        // The file holds a preview bitmap, the tile's upper and lower limits, and then the
        // objects. The limits ±2 and ±1 are what make the tile 4 by 2.
        CDib(CSize(8, 8), 4).Serialize(ar);
        ar << 2.0 << 1.0 << -2.0 << -1.0;
        objects.Serialize(ar);
    });
}

class HatchPattern : public testing::Test {
protected:
    TemporaryFolder folder;
    const Path slash = {{-1.5, -0.75}, {1.5, 0.75}};
    // This runs before a test body makes its TestHost, so no view is current yet. Members are
    // initialised in order of declaration, so the folder and these bytes must stay ahead of the
    // path.
    const std::string bytes = PatternFileOf(*ListOfLines({slash}));
    const CString path = folder.Write("slash.pat", bytes);
    const std::unique_ptr<CLine> outline =
        LineOf({{0, 0}, {40, 3}, {37, 31}, {21, 12}, {2, 28}, {0, 0}});
    CHatch hatch{2, 3, 50, 0};
};

TEST_F(HatchPattern, TilesAreCutOffWhereGeosCutsThem)
{
    const TestHost host;
    ASSERT_EQ(hatch.Create(outline.get(), path, 0.5, 0, 0), 1);

    double judged = 0;
    for (int x = 0; x < 40; x += 2) {
        for (int y = 0; y < 31; ++y) {
            // At a scale of 0.5 the tile is 2 by 1. The line from (-0.75, -0.375) to (0.75,
            // 0.375), centred in the first tile at (1, 0.5), gives these ends.
            const auto line = LineOf({{x + 0.25, y + 0.125}, {x + 1.75, y + 0.875}});
            judged += geos::Length(geos::Intersection(geos::Polygon(*outline), geos::Line(*line)));
        }
    }
    double length = 0;
    for (const CStroke* line : *hatch.HatchLines) {
        length += dynamic_cast<const CLine&>(*line).GetLength();
        ASSERT_EQ(line->GetProperty(kPropLayer), 3);
    }
    EXPECT_NEAR(length, judged, 1e-4);
    EXPECT_EQ(hatch.PatternScale, 0.5);
    // Reading a file in the oldest format must not leave the document set to that format.
    EXPECT_EQ(CurrentDocumentVersion(), kVersionNewest);
}

TEST_F(HatchPattern, ASingleBlockStandsForItsMembers)
{
    OwnedList objects;
    objects.Add(std::make_unique<CBlock>("tile", ListOfLines({slash}).release()));
    const CString wrapped = folder.Write("block.pat", PatternFileOf(*objects));

    // The one tile is larger than the boundary.
    ASSERT_EQ(hatch.Create(LineOf(kSquareOfTen).get(), wrapped, 10, 0, 0), 1);

    // At a scale of 10 the tile is 40 by 20 with its centre at (20, 10). Its line runs from (5,
    // 2.5) to (35, 17.5) and is cut off at x = 10, where y is 5.
    EXPECT_THAT(PathsOf(*hatch.HatchLines), testing::ElementsAre(Path{{5, 2.5}, {10, 5}}));
    EXPECT_EQ(CurrentDocumentVersion(), kVersionEntityNames);
}

TEST_F(HatchPattern, EveryKindOfObjectScalesWithTheTile)
{
    OwnedList tile;
    tile.Add(std::make_unique<CEllipse>(&kOrigin, 0, kFullTurn, 0, kTwoPi, 0.5, 0.25));

    ASSERT_EQ(hatch.GeneratePatFromBlock(LineOf(kSquareOfTen).get(), tile.get(), 2, 2, 1, 1, 5, 0),
              1);

    ASSERT_EQ(hatch.HatchLines->GetCount(), 1);
    // The tile of 2 by 2 becomes 10 by 10 and covers the square once. The shift of (1, 1) scales
    // by 5 as well, as does the radius of 0.5.
    EXPECT_THAT(dynamic_cast<CEllipse&>(*hatch.HatchLines->GetHead()).Ori, IsAt(5, 5));
    EXPECT_DOUBLE_EQ(dynamic_cast<CEllipse&>(*hatch.HatchLines->GetHead()).RadA, 2.5);
    EXPECT_EQ(PathOf(*hatch.Boundary), kSquareOfTen);
}

TEST_F(HatchPattern, AFailureLeavesTheHatchAndTheDocumentsVersionAlone)
{
    const TestHost host;
    const user::MessageBoxes boxes;
    hatch.Create(outline.get(), kHatchNormal, 0, 5, 0);
    const std::string before = StoredBytes(hatch);

    EXPECT_THROW(hatch.Create(nullptr, folder.PathOf("missing"), 1, 0, 0), CFileException);
    // The first cut falls inside the preview's header, the second in the last byte of the objects,
    // so loading fails both early and late.
    for (const std::size_t size : {std::size_t{20}, bytes.size() - 1}) {
        const CString cut = folder.Write("cut.pat", bytes.substr(0, size));
        EXPECT_THROW(hatch.Create(nullptr, cut, 1, 0, 0), CException);
    }
    const OwnedList tile = ListOfLines({slash});
    // At 1e-7 a tile of 4 by 2 would be so small that 1e8 of them fit across a width of 40.
    for (const double bad : {0.0, -1.0, 1e-7, HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(hatch.Create(nullptr, path, bad, 0, 0), 0) << bad;
        EXPECT_EQ(hatch.GeneratePatFromBlock(outline.get(), tile.get(), bad, 2, 0, 0, 1, 0), 0);
    }

    EXPECT_EQ(StoredBytes(hatch), before);
}

TEST_F(HatchPattern, ACancelLeavesNoLines)
{
    CWinApp application;
    CFrameWnd main;
    ASSERT_TRUE(main.Create("main"));
    application.m_pMainWnd = &main;
    ASSERT_EQ(hatch.Create(outline.get(), path, 4, 0, 0), 1);
    // Without lines here, the empty list after the cancel would prove nothing.
    ASSERT_FALSE(hatch.HatchLines->IsEmpty());

    const ScriptedWindow impatient([&] { user::PressKey(CWnd::GetSafeOwner(&main), "Esc"); });

    EXPECT_EQ(hatch.ReCreate(), 0);
    EXPECT_TRUE(hatch.HatchLines->IsEmpty());
    EXPECT_TRUE(main.IsWindowEnabled());
}

}  // namespace
