/*
 * Tests the built-in line patterns of CHatch and how a hatch is edited, drawn, picked and stored.
 * Total line lengths are compared with what GEOS cuts from the same family of lines, while small
 * squares are checked line by line. Lines are counted from a corner of the boundary's box widened
 * by 1, which fixes their position: in a square from 0 to 10 at a pitch of 4, they lie at -1 + 4 =
 * 3 and at 7. Creating, regenerating and dragging a vertex all replace the lines, whereas moving
 * or turning the whole hatch carries them along.
 */
#include "quenda2/objects/hatch/hatch.h"

#include <random>

#include "platform/base/scoped_value.h"
#include "quenda2/core/geometry/extent.h"
#include "quenda2/quenda2.h"
#include "support/geos.h"
#include "support/polylines.h"
#include "support/recording_dc.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

namespace {

using testing::ElementsAre;

double LengthOfLines(const CHatch& hatch)
{
    double length = 0;
    for (const CStroke* line : *hatch.HatchLines)
        length += dynamic_cast<const CLine&>(*line).GetLength();
    return length;
}

/// A polygon round the origin, with vertices on whole millimetres.
std::unique_ptr<CLine> RandomStar(std::mt19937& random)
{
    // The vertices lie on rays 30 degrees apart, 5 to 12 from the origin. Taking the remainder of
    // the raw generator output, whose sequence the C++ standard fixes, gives the same stars with
    // every standard library; its distributions would not.
    constexpr int kRays = 12;
    Path path;
    for (int ray = 0; ray < kRays; ++ray) {
        const CDPoint p =
            Polar(kOrigin, 5.0 + static_cast<double>(random() % 8), ray * kTwoPi / kRays);
        // Rounding puts the vertices on the very lines that the tests draw at whole steps, which
        // is the hard case for counting crossings.
        path.emplace_back(std::round(p.x), std::round(p.y));
    }
    path.push_back(path.front());
    return LineOf(path);
}

/// What GEOS finds inside `outline` of the lines through `start` + k `step` in that `direction`.
double JudgedLength(const CLine& outline, CDPoint start, CDPoint step, CDPoint direction)
{
    double length = 0;
    // The outlines stay within about 13 of the origin, so 80 steps to both sides and 256 direction
    // vectors each way reach past them. Lines that miss add nothing.
    for (int k = -80; k <= 80; ++k) {
        const CDPoint p = start + step * k;
        const auto line = LineOf({p - direction * 256, p + direction * 256});
        length += geos::Length(geos::Intersection(geos::Polygon(outline), geos::Line(*line)));
    }
    return length;
}

class Hatching : public testing::Test {
protected:
    std::vector<Path> Lines() const { return PathsOf(*hatch.HatchLines); }

    int Create(const Path& outline, const CString& name, double angle, double pitch, double gap = 0)
    {
        return hatch.Create(LineOf(outline).get(), name, angle, pitch, gap);
    }

    TestHost host;
    CHatch hatch{TestHost::kRed, 3, 50, 0};
};

TEST_F(Hatching, LinesThroughVerticesAndAlongEdgesAgreeWithGeos)
{
    std::mt19937 random(1);
    for (int round = 0; round < 25; ++round) {
        const auto outline = RandomStar(random);
        // The pitch is measured across the lines, while the step runs along an axis. For the
        // slanted lines x - y = k, a step of (1, 0) therefore equals a pitch of √0.5, and the
        // lines pass through whole coordinates.
        const struct {
            double degrees, pitch;
            CDPoint step, direction;
        } cases[] = {
            {0, 1, {0, 1}, {1, 0}},
            {90, 1, {1, 0}, {0, 1}},
            {180, 1, {0, 1}, {1, 0}},
            {270, 1, {1, 0}, {0, 1}},
            {45, std::sqrt(0.5), {1, 0}, {1, 1}},
            {135, std::sqrt(0.5), {1, 0}, {1, -1}},
        };
        for (const auto& c : cases) {
            ASSERT_EQ(hatch.Create(outline.get(), kHatchNormal, c.degrees, c.pitch, 0), 1);
            EXPECT_NEAR(LengthOfLines(hatch), JudgedLength(*outline, kOrigin, c.step, c.direction),
                        1e-4)
                << "round " << round << " at " << c.degrees;
        }
    }
}

TEST_F(Hatching, SlantedLinesAreCountedFromACornerOfTheWidenedBox)
{
    std::mt19937 random(2);
    const auto outline = RandomStar(random);
    const Extent box = Extent::Of(outline->GetMinMax()).Grown(1);
    // Since the judge takes steps in both directions, the corner settles just the phase of the
    // lines. Counting from another corner would generally shift them by part of a pitch and change
    // the total length.
    const struct {
        double degrees;
        CDPoint corner;
    } cases[] = {{-30, {box.minX, box.minY}},
                 {30, {box.maxX, box.minY}},
                 {60, {box.minX, box.maxY}},
                 {110, {box.minX, box.minY}}};
    for (const auto& c : cases) {
        const double angle = ToRadians(c.degrees);
        hatch.Create(outline.get(), kHatchNormal, c.degrees, 1.7, 0);
        EXPECT_NEAR(
            LengthOfLines(hatch),
            JudgedLength(*outline, c.corner, UnitVector(angle + kHalfPi) * 1.7, UnitVector(angle)),
            1e-4)
            << c.degrees;
    }
}

TEST_F(Hatching, EachBuiltInPatternHasItsSets)
{
    const auto level = [](double y) { return Path{{0, y}, {10, y}}; };
    const auto upright = [](double x) { return Path{{x, 0}, {x, 10}}; };

    // A name that is not a known pattern gives plain parallel lines.
    Create(kSquareOfTen, "_ANY_OTHER", 0, 4);
    EXPECT_THAT(Lines(), ElementsAre(level(3), level(7)));
    // The gap adds to the pitch, so each set repeats every 4.5: the first from -1 gives 3.5 and 8,
    // the second, 0.5 further on, gives 4 and 8.5.
    Create(kSquareOfTen, kHatchDouble, 0, 4, 0.5);
    EXPECT_THAT(Lines(), ElementsAre(level(3.5), level(8), level(4), level(8.5)));
    Create(kSquareOfTen, kHatchRect, 0, 4);
    EXPECT_THAT(Lines(), ElementsAre(upright(3), upright(7), level(3), level(7)));
    // The widened box has a side of 12 and a diagonal of 12√2. The pitch is half of that, so of
    // each set only the line through the centre crosses the square.
    Create(kSquareOfTen, kHatchDiamond, 45, 12 * std::sqrt(0.5));
    EXPECT_THAT(Lines(), ElementsAre(Path{{10, 0}, {0, 10}}, Path{{0, 0}, {10, 10}}));

    // Generated lines take the line type, layer and scale that were given to the hatch.
    const CStroke* line = hatch.HatchLines->GetFirstStroke();
    EXPECT_EQ(line->GetLineType(), TestHost::kRed);
    EXPECT_EQ(line->GetProperty(kPropLayer), 3);
    EXPECT_EQ(line->GetScale(), 50);
}

TEST_F(Hatching, AScanLineKeepsExactlyItsInsidePieces)
{
    const Path notched = {{0, 0}, {9, 0}, {9, 9}, {6, 9}, {6, 4}, {3, 4}, {3, 9}, {0, 9}};
    const Path diamond = {{5, 0}, {10, 5}, {5, 10}, {0, 5}, {5, 0}};
    // A scan that touches a single vertex or has no length yields nothing, and one that starts
    // inside begins its piece there. Along an edge the boundary counts as inside: at y = 4 the
    // bottom of the notch joins both sides into one piece. At y = 9 the notch separates two
    // pieces, which follow the direction of the scan.
    const struct {
        Path outline;
        CVect scan;
        std::vector<Path> pieces;
    } cases[] = {
        {diamond, {-1, 5, 11, 5}, {{{0, 5}, {10, 5}}}},
        {diamond, {-1, 10, 11, 10}, {}},
        {diamond, {5, 5, 5, 20}, {{{5, 5}, {5, 10}}}},
        {diamond, {5, 5, 5, 5}, {}},
        {notched, {-1, 4, 11, 4}, {{{0, 4}, {9, 4}}}},
        {notched, {11, 9, -1, 9}, {{{9, 9}, {6, 9}}, {{3, 9}, {0, 9}}}},
    };
    for (const auto& c : cases) {
        // The outline is destroyed at the end of this statement, so the hatch needs a boundary of
        // its own by the time it scans.
        CHatch scanned(LineOf(c.outline).get());
        scanned.AddScanLine(c.scan.StartPoint.x, c.scan.StartPoint.y, c.scan.EndPoint.x,
                            c.scan.EndPoint.y);
        EXPECT_EQ(PathsOf(*scanned.HatchLines), c.pieces);
    }
}

TEST_F(Hatching, FillsACurveUpToTheCurveItself)
{
    CClosedSpline curve;
    curve.AddPoints({{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 0}});

    hatch.Create(&curve, kHatchNormal, 0, 0.1, 0);

    // Nearly a circle, where the control polygon has only 200.
    EXPECT_NEAR(LengthOfLines(hatch) * 0.1, 305, 15);
}

TEST_F(Hatching, AnUnsoundPatternChangesNothing)
{
    Create(kSquareOfTen, kHatchNormal, 0, 4);
    const std::string before = StoredBytes(hatch);
    // The outline and the angle differ from the stored ones, so a refused call that had already
    // changed either would show in the bytes.
    const Path triangle = {{0, 0}, {9, 0}, {0, 9}};

    for (const double pitch : {0.0, -2.0, 1e-9, 1e-320, HUGE_VAL, std::nan("")})
        EXPECT_EQ(Create(triangle, kHatchRect, 10, pitch), 0) << pitch;
    // A gap of -2 cancels the pitch of 2, which would put all the lines of a set in one place.
    EXPECT_EQ(Create(triangle, kHatchDouble, 10, 2, -2), 0);
    EXPECT_EQ(Create(triangle, kHatchNormal, std::nan(""), 2), 0);
    EXPECT_EQ(Create({{0, 0}, {1e300, 0}, {0, HUGE_VAL}}, kHatchNormal, 10, 2), 0);
    EXPECT_EQ(StoredBytes(hatch), before);
}

TEST_F(Hatching, NeedsThreeVertices)
{
    EXPECT_EQ(hatch.ReCreate(), 0);
    Create(kSquareOfTen, kHatchNormal, 0, 4);

    EXPECT_EQ(Create({{0, 0}, {9, 9}}, kHatchNormal, 0, 4), 0);
    // Unlike an unsound pitch, too few vertices do clear the lines, though the former boundary
    // stays.
    EXPECT_THAT(Lines(), testing::IsEmpty());
    EXPECT_EQ(PathOf(*hatch.Boundary), kSquareOfTen);
}

TEST_F(Hatching, OnlyDraggingAVertexGeneratesAnewAndAtTheUnturnedAngle)
{
    Create(kSquareOfTen, kHatchNormal, 0, 6);
    const CDPoint centre(5, 5);
    const CDPoint left(2, 0);
    hatch.Rot(&centre, kHalfPi);
    hatch.Offset(&left, 1);
    // The line at y = 5 turns to x = 5 and moves 2 to the left. It is carried along, not generated
    // again.
    EXPECT_THAT(Lines(), ElementsAre(Path{{3, 0}, {3, 10}}));

    hatch.SetPointCapture(hatch.GetPt(0));
    hatch.Offset(&left, 0);
    // Dragging the corner from (8, 0) to (6, 0) makes the right side slant to (8, 10), so it is at
    // x = 7 when y = 5. The new line is level because the quarter turn did not change the stored
    // angle.
    EXPECT_THAT(Lines(), ElementsAre(Path{{-2, 5}, {7, 5}}));
    // The closing vertex has to follow the first one, or the outline would come open.
    EXPECT_TRUE(hatch.Boundary->IsPolygon());
}

TEST_F(Hatching, AMagnifiedCopyCanBeGeneratedAnew)
{
    Create(kSquareOfTen, kHatchDouble, 0, 5, 1);

    const std::unique_ptr<CStroke> copy(hatch.CopyMagnify({-2, 2}, &kOrigin, 1));

    auto& larger = dynamic_cast<CHatch&>(*copy);
    EXPECT_EQ(PathsOf(*larger.HatchLines).at(0), (Path{{0, 10}, {-20, 10}}));
    // The pitch and the gap grow by the size of the factor and stay positive despite the
    // mirroring. A negative pitch would make the ReCreate below fail.
    EXPECT_EQ(larger.Pitch, 10);
    EXPECT_EQ(larger.Gap, 2);
    EXPECT_EQ(larger.ReCreate(), 1);
}

TEST_F(Hatching, ShowsItsBoundaryOnlyInPreviewsAndWithVertexMarks)
{
    Create(kSquareOfTen, kHatchNormal, 0, 4);
    const auto segmentsIn = [&](int mode) {
        RecordingDC dc;
        hatch.Draw(&dc, host.View(), mode, &kOrigin, 1);
        return dc.Segments().size();
    };
    const auto segmentsTurnedAndMirrored = [&] {
        RecordingDC dc;
        const CVect axis(0, 0, 1, 1);
        hatch.DrawRot(&dc, host.View(), &kOrigin, 1, 1);
        hatch.DrawMirror(&dc, host.View(), &axis, 1);
        return dc.Segments().size();
    };

    // The square has two hatch lines and four sides. A preview draws the sides alone, since both
    // together would give six.
    EXPECT_EQ(segmentsIn(kDrawNormal), 2U);
    EXPECT_EQ(segmentsIn(kDrawPreview), 4U);
    EXPECT_EQ(segmentsTurnedAndMirrored(), 2 * 2U);
    // Two lines exceed this limit, so the turned and mirrored previews switch from the lines to
    // the four sides.
    const ScopedValue limit(CHatch::ViewRectCount, 1);
    EXPECT_EQ(segmentsTurnedAndMirrored(), 2 * 4U);
    const ScopedValue marks(CStroke::bShowVertex, 1);
    EXPECT_GE(segmentsIn(kDrawNormal), 6U);
}

TEST_F(Hatching, KeepsItsLinesWhenDrawnOnALayerThatCannotBe)
{
    Create(kSquareOfTen, kHatchNormal, 0, 4);
    hatch.SetProperty(kPropLayer, 300);

    RecordingDC dc;
    hatch.Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);

    EXPECT_EQ(Lines().size(), 2U);
}

TEST_F(Hatching, IsPickedAnywhereInside)
{
    Create(kSquareOfTen, kHatchNormal, 0, 4);
    CStroke* stored = CopyOf(hatch).release();
    host.Store().AddTail(stored, 0);
    CDPoint found;
    double distance = -1;

    const CDPoint inside(5, 5);
    EXPECT_EQ(host.Store().GetSnapedStroke(&inside, found, distance, 0, 0, nullptr), stored);
    // The point is 2 away from the nearest lines, at 3 and 7, so a distance of zero shows that the
    // area itself is picked. The starting value of -1 shows that the distance was really written.
    EXPECT_EQ(distance, 0);
    const CDPoint outside(13, 5);
    EXPECT_EQ(host.Store().GetSnapedStroke(&outside, found, distance, 0, 0, nullptr), stored);
    EXPECT_EQ(distance, 3);
}

TEST_F(Hatching, StoresItsPatternThenItsTaggedBoundaryThenItsLines)
{
    Create(kSquareOfTen, kHatchDouble, 20, 4, 0.5);
    hatch.SetShowEdge(1);
    const auto recordWith = [&](const CLine* boundary) {
        return BytesWrittenBy([&](CArchive& ar) {
            hatch.CStroke::Serialize(ar);
            // The boundary is written through its pointer, which lets the record hold a null one,
            // and the lines follow it.
            ar << 1 << CString("_DOUBLE_CROSS") << 4.0 << 0.5 << 20.0 << 1.0 << boundary;
            hatch.HatchLines->Serialize(ar);
        });
    };
    EXPECT_EQ(StoredBytes(hatch), recordWith(hatch.Boundary));

    // The copy starts out with a boundary, so a size of zero afterwards comes from the null in the
    // record. The lines are read regardless.
    CHatch loaded(&hatch);
    LoadFromBytes(loaded, recordWith(nullptr));
    EXPECT_EQ(loaded.GetSize(), 0);
    EXPECT_EQ(PathsOf(*loaded.HatchLines), Lines());
}

}  // namespace
