/*
 * Compares the list's joining of lines with a slow, plain version that retries from the start
 * after each join. Both must give byte for byte the same stored result, whatever the tolerance. A
 * second test covers arcs, which are joined as lines, and objects that cannot be joined.
 */
#include "quenda2/document/sample_shapes.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/point_mark/point_mark.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"

using namespace samples;

namespace {

/// Joins by trying every line again after each join.
OwnedList JoinedPlainly(const OwnedList& lines, double tolerance)
{
    OwnedList waiting(lines->Copy(&kOrigin));
    OwnedList joined;
    while (!waiting->IsEmpty()) {
        CLine* chain =
            joined.Add(std::unique_ptr<CLine>(static_cast<CLine*>(waiting->RemoveHead())));
        for (bool grown = true; grown;) {
            grown = false;
            // Once a line has joined, grown stops further attempts in this pass, so each pass adds
            // at most one line and the next starts again from the front. If B touches only C, and
            // C touches the chain, C joins in the first pass and B in the second.
            waiting->DeleteIf([&](const CStroke* line) {
                return !grown && (grown = chain->Connect(&AsLine(line), tolerance));
            });
        }
    }
    return joined;
}

TEST(Joining, GivesTheOrderAndJointsOfTryingEveryLine)
{
    const double tolerances[] = {0, 1, 1, 0.5, 1e300, INFINITY, -1, NAN};
    for (unsigned seed = 0; seed < 240; ++seed) {
        Dice dice(seed);
        OwnedList lines;
        // A different line type on each line lets the stored bytes show which line a chain took
        // its properties from.
        for (int i = 0; i < 30; ++i)
            lines.Add(LineOf({dice.Point(), dice.Point(), dice.Point()}))->SetLineType(i);
        const double tolerance = tolerances[seed % std::size(tolerances)];
        const std::string before = StoredBytes(*lines);
        const OwnedList joined(lines->MakeConnectList(nullptr, 0, 100, tolerance));
        ASSERT_TRUE(StoredBytes(*lines) == before) << seed;
        // Both -1 and NAN fail this comparison, so for them only the agreement with the plain
        // version is checked.
        if (tolerance >= 0) {
            ASSERT_LT(joined->GetCount(), lines->GetCount()) << seed;
        }
        ASSERT_TRUE(StoredBytes(*joined) == StoredBytes(*JoinedPlainly(lines, tolerance))) << seed;
    }
}

TEST(Joining, TurnsArcsIntoLinesAndPutsOtherObjectsLast)
{
    OwnedList strokes;
    strokes.Add(std::make_unique<CPointMark>());
    // With nothing that can be joined, the result is null rather than an empty list.
    EXPECT_EQ(strokes->MakeConnectList(nullptr, 0, 100, 0), nullptr);

    strokes.Add(LineOf({{-2, 0}, {2, 0}}));
    strokes.Add(std::make_unique<CArc>(&kOrigin, 2, 1, 0, kPi));
    const OwnedList joined(strokes->MakeConnectList(nullptr, 0, 100, 0));
    ASSERT_EQ(joined->GetCount(), 2);
    EXPECT_TRUE(joined->GetFirstStroke()->IsPolygon());
    // The line closes the half circle into a half disc of radius 2 with the area pi * 4 / 2 = 2 *
    // pi. The minus sign pins down the direction in which the joined outline runs.
    EXPECT_NEAR(AsLine(joined->GetFirstStroke()).GetArea(), -2 * kPi, kTolerance);
    EXPECT_TRUE(joined->GetTail()->IsKindOf(RUNTIME_CLASS(CPointMark)));
}

}  // namespace
