/*
 * Exercises the line type from construction through pens, profile text and drawing to the static
 * DXF conversions. The constructor derives the width in millimetres, the dash pattern and both
 * pens, and the tests then change single parts to see what follows. Profile strings are read back
 * through a constructor and judged by equality, while drawing is captured by a RecordingDC at 10
 * pixels per millimetre.
 */
#include "quenda2/core/tables/line_type.h"

#include <climits>
#include <utility>
#include <vector>

#include "quenda2/core/geometry/point_array.h"
#include "quenda2/core/geometry/point_run.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/screen_view.h"

namespace {

using testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(LineTypeModel, TakesWidthAndPatternFromItsClassAndStyle)
{
    CLineType2 chain("chain", kStyleDashDot, 5, kRed, kBlue, 3);
    // Width 5 gives 0.5 mm in the constructor but 1.0 mm in SetWidth below, so the two do not read
    // the number alike.
    EXPECT_EQ(chain.WidthMm, 0.5);
    EXPECT_EQ(chain.SegCount, 4);
    EXPECT_THAT(chain.Segment, ElementsAre(5, 1, 1, 1, 0, 0, 0, 0));
    EXPECT_TRUE(chain.IsValidSectionSetting());

    chain.SetType(kStyleDashDotDot);
    EXPECT_FALSE(chain.IsValidSectionSetting());
    chain.SetWidth(5);
    EXPECT_EQ(chain.WidthMm, 1.0);
    EXPECT_EQ(CLineType2("", kStyleSolid, INT_MIN, kRed, kRed, 0).WidthMm, 0.13);
}

TEST(LineTypeModel, MakesCosmeticGeometricOrNullPens)
{
    CLineType2 lineType("", kStyleSolid, 7, kRed, kBlue, 0);
    EXPECT_EQ(lineType.Pen, CPen(PS_SOLID, 3, kRed));
    EXPECT_EQ(lineType.RevPen, CPen(PS_SOLID, 3, kBlue));

    lineType.CreatePenDirect(2);
    EXPECT_EQ(lineType.Geometric, 1);
    EXPECT_EQ(lineType.Pen, CPen(PS_GEOMETRIC | PS_JOIN_MITER | PS_ENDCAP_FLAT, 10, kRed));

    // Without a colour both pens become null, although the reverse colour is still blue, and
    // Geometric drops to 0 despite the TRUE passed in.
    lineType.Color = kNoColor;
    lineType.CreatePenDirect(TRUE);
    EXPECT_EQ(lineType.Geometric, 0);
    EXPECT_TRUE(lineType.Pen.IsNull() && lineType.RevPen.IsNull());
}

TEST(LineTypeModel, CopyIsEqualAndHasCosmeticPens)
{
    CLineType2 source("dashed", kStyleDashed, 4, kRed, kBlue, 9);
    source.NoDelete = 1;
    source.SetDXFColorKind(1);
    source.SetSenSyakudo(1, 2, 3, 4);
    source.CreatePenDirect(TRUE);

    CLineType2 copy(&source);
    EXPECT_EQ(std::pair(copy.Id, copy.NoDelete), std::pair(9, 1));
    EXPECT_EQ(copy.Pen, CPen(PS_SOLID, 2, kRed));
    // Equality ignores the Id and Segment[2], which lies past the two lengths of a dashed line,
    // but it does compare Segment[1].
    copy.Id = 0;
    copy.Segment[2] = 7;
    EXPECT_TRUE(copy == source);
    copy.Segment[1] = 7;
    EXPECT_FALSE(copy == source);
}

TEST(LineTypeModel, LeavesATildeInsideACharacterAlone)
{
    CLineType lineType("ミリ~線"_sjis, kStyleSolid, 1, kRed, 0);  // ミ ends in the byte of '~'
    // True turns a tilde into a blank and false turns it back. The character ミ is 0x83 0x7E in
    // Shift-JIS, so a plain byte replacement would destroy it.
    lineType.NameCnv(true);
    EXPECT_EQ(lineType.Name, "ミリ 線"_sjis);
    lineType.NameCnv(false);
    EXPECT_EQ(lineType.Name, "ミリ~線"_sjis);
}

TEST(LineTypeProfile, KeepsANameWithBlanksAndCommas)
{
    const double lengths[8] = {2.5, 0.125};
    const CLineType2 dashed(" a, b", kStyleDashed, 3, 0.25, kNoColor, kRed, 2, lengths, 0);
    const CString profile = dashed.MakeProfileString();
    // The name comes last, after six fields and eight lengths, so whatever follows the 14th comma
    // belongs to it, including its own commas and leading blank.
    EXPECT_EQ(profile, "-1,255,3,0.250,1,2,2.500,0.125,0.000,0.000,0.000,0.000,0.000,0.000, a, b");
    EXPECT_TRUE(CLineType2(profile) == dashed);
}

TEST(LineTypeProfile, ReadsTheOlderForm)
{
    // Blanks separate the older fields: 255 is red, 16777215 is white, then width 3, style 1 and
    // the name, which ends at the next blank. The 0.25 mm follows from width 3.
    const CLineType2 read("255 16777215 3 1 a,b rest");
    EXPECT_TRUE(read == CLineType2("a,b", kStyleDashed, 3, 0.25, kRed, kWhite, 0, nullptr, 0));
    EXPECT_EQ(read.Pen.Color(), kRed);
}

TEST(LineTypeProfile, HoldsTheSegmentCountWithinTheLengths)
{
    EXPECT_EQ(CLineType2("0,0,1,0.1,1,99,1,1,1,1,1,1,1,1,x").SegCount, 8);
    EXPECT_EQ(CLineType2("0,0,1,0.1,1,-5,cut").SegCount, 0);
    CLineType2 corrupt("");
    // SegCount is a public field that can be overwritten after construction, so Pattern() has to
    // hold the limit of eight by itself.
    corrupt.SegCount = INT_MAX;
    EXPECT_EQ(corrupt.Pattern().size(), 8U);
}

TEST(LineTypeDrawing, SolidIsOnePolylineFromEitherKindOfPoints)
{
    const CViewInfo view = ScreenView(100, 10);
    const std::vector<CDPoint> values = {{0, 0}, {5, 0}, {5, 5}};
    OwnedPoints pointers;
    for (const CDPoint& p : values)
        pointers.Add(p);

    RecordingDC dc;
    const CLineType2 solid("", kStyleSolid, 1, kRed, kRed, 0);
    solid.DrawChain(values, &dc, &view);
    solid._DrawChainLine(pointers.get(), &dc, &view);
    ASSERT_EQ(dc.calls.size(), 2U);
    for (const DrawCall& call : dc.calls)
        EXPECT_THAT(call.points, ElementsAre(CPoint(0, 100), CPoint(50, 100), CPoint(50, 50)));
}

TEST(LineTypeDrawing, ClosedOutlineOfRealWidthGetsSquareEnds)
{
    const CViewInfo view = ScreenView(100, 10);
    const std::vector<CDPoint> closed = {{0, 0}, {5, 0}, {5, 5}, {0, 0}};
    CLineType2 wide("", kStyleDashed, 9, kRed, kBlue, 0);
    wide.CreatePenDirect(TRUE);
    RecordingDC dc;
    dc.SelectObject(&wide.RevPen);

    // GDI does not join a polyline's last point to its first, so flat ends would leave a notch at
    // (0, 0). The square-ended pen takes Color, not the blue of the selected pen, which must be
    // back in place for the open chain below.
    wide.DrawChain(closed, &dc, &view);
    EXPECT_EQ(dc.calls.back().pen, CPen(PS_GEOMETRIC | PS_JOIN_MITER | PS_ENDCAP_SQUARE, 20, kRed));
    wide.DrawChain(std::span(closed).first(3), &dc, &view);
    wide.DrawChain(std::span(closed).first(0), &dc, &view);
    EXPECT_EQ(dc.calls.back().pen, wide.RevPen);
}

TEST(LineTypeConversions, GiveTheColourOfADxfIndex)
{
    // Between 10 and 249 each step of ten turns the hue by 15 degrees: 170 is 16 steps past red at
    // 10, so 240 degrees, which is blue. The last digit picks the shade.
    const std::pair<int, COLORREF> cases[] = {
        {0, kWhite},
        {5, kBlue},
        {7, kWhite},
        {9, 0xC0C0C0},
        {10, kRed},
        {11, RGB(255, 128, 128)},
        {12, RGB(204, 0, 0)},
        {19, RGB(51, 25, 25)},
        {20, RGB(255, 64, 0)},
        {140, RGB(0, 192, 255)},
        {170, kBlue},
        {240, RGB(255, 0, 64)},
        {251, 0x333333},
        {255, kWhite},
        {256, kBlack},
        {-1, RGB(153, 153, 153)},
        {INT_MIN, kBlack},
    };
    for (const auto& [index, colour] : cases)
        EXPECT_EQ(CLineType::GetLColorFromDxf(index), colour) << index;
}

TEST(LineTypeConversions, GiveTheNearestDxfIndexOfAColour)
{
    // Pure red gives the basic index 1, but 254 gives 10. RGB(86, 52, 18) has a hue of 30 degrees,
    // two steps past 10, hence 36. Black does not survive a round trip, because 7 reads back as
    // white.
    const std::pair<COLORREF, int> cases[] = {
        {kBlack, 7},
        {kWhite, 7},
        {kRed, 1},
        {0x404040, 8},
        {0x808080, 252},
        {RGB(254, 0, 0), 10},
        {RGB(86, 52, 18), 36},
        {RGB(255, 128, 128), 11},
    };
    for (const auto& [colour, index] : cases)
        EXPECT_EQ(CLineType::GetRGBToDxf(colour), index) << colour;
}

TEST(LineTypeConversions, ReadDxfNamesAndWeights)
{
    // Case is ignored, and a prefix ends at '|' or at digits between two '$'. "X$$HIDDEN" has no
    // digits there, so the whole name is looked up and, like other unknown names, gives 0.
    const std::pair<CString, int> styles[] = {
        {"BYBLOCK", -1},
        {"ByBlock", -1},
        {"CENTER2", 1},
        {"DOT", 2},
        {"BORDER", 3},
        {"DIVIDEX2", 4},
        {"hidden", 1},
        {"DASHED", 1},
        {"DASHED2", 1},
        {"DASHEDX2", 1},
        {"DASHED3", 0},
        // Brought by an external reference, bound or not.
        {"xref-Plan$0$HIDDEN", 1},
        {"X$12$dot", 2},
        {"A$0$B$1$DIVIDE", 4},
        {"X|DASHED", 1},
        {"X|Y|BORDER", 3},
        {"HIDDEN$0$", 0},
        {"X$$HIDDEN", 0},
        {"HIDDEN|", 0},
        {"ポDOT"_sjis, 0},  // ends in the byte of '|'
        {"図面|DOT"_sjis, 2},
    };
    for (const auto& [name, style] : styles)
        EXPECT_EQ(CLineType::GetLTypeFromDxf(name), style) << name.GetString();

    // Weights are hundredths of a millimetre and go up to the next width: 25 is 3, but 26 is
    // already 4.
    const std::pair<const char*, int> weights[] = {{"-1", 1}, {"abc", 1}, {"13", 1},  {"25", 3},
                                                   {"26", 4}, {"70", 6},  {"140", 8}, {"211", 9}};
    for (const auto& [text, widthIndex] : weights)
        EXPECT_EQ(CLineType::GetLWeightFromDxf(text), widthIndex) << text;
}

TEST(LineTypeConversions, DifferInTheReverseOfAnUnlistedColour)
{
    EXPECT_EQ(CLineType::GetReverseColor(kRed), RGB(128, 0, 0));
    EXPECT_EQ(CLineType::GetReverseColor(0x123456), kBlack);
    EXPECT_EQ(CLineType2::AutoReverseColor(kBlue), RGB(0, 255, 255));
    EXPECT_EQ(CLineType2::AutoReverseColor(0x123456), 0x123456U);
}

}  // namespace
