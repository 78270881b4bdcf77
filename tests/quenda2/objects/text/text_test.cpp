/*
 * Checks CText and the string functions it builds on, without drawing. A text hangs from Org by
 * its position and angle, and its outline Rect has to follow whenever one of them changes. Widths
 * rest on one rule: a single-byte character is half as wide as CharWidth, and CharSpace stands
 * between neighbours. A leading backslash with c, r or t encloses the text in a circle, rectangle
 * or triangle and makes it level. What is stored depends on the host's version.
 */
#include "quenda2/objects/text/text.h"

#include "quenda2/core/object_list.h"
#include "quenda2/objects/arc/arc.h"
#include "quenda2/objects/text/text_strings.h"
#include "support/matchers.h"
#include "support/stored_bytes.h"
#include "support/test_host.h"

using testing::ElementsAre;
using testing::Pointee;

namespace {

constexpr UINT kLeftBottom = kAlignLeft | kAlignBottom;

auto IsBox(double left, double bottom, double right, double top)
{
    return testing::AllOf(testing::Field(&CVect::StartPoint, IsAt(left, bottom)),
                          testing::Field(&CVect::EndPoint, IsAt(right, top)));
}

std::vector<CDPoint> VerticesOf(const CLine& line)
{
    std::vector<CDPoint> vertices;
    for (const CDPoint* vertex : line.Vertices())
        vertices.push_back(*vertex);
    return vertices;
}

template <class Each>
auto EachOf(CMyObList* texts, Each each)
{
    // The list and its texts are gone once the loop ends, so the function passed in has to return
    // a value, not a pointer or reference into a text.
    std::vector<decltype(each(std::declval<CText&>()))> results;
    for (CStroke* text : OwnedList(texts))
        results.push_back(each(dynamic_cast<CText&>(*text)));
    return results;
}

}  // namespace

TEST(Text, TakesTheHostsPropertiesUnlessItIsACopy)
{
    TestHost host;
    host.SetNewObjectProperties(TestHost::kRed, 3, 50);
    CText text("A\r\nB", {1, 2}, 4, 5, 0, 0, kLeftBottom);
    EXPECT_EQ(text.CharSet, kCharsetDefault);
    EXPECT_EQ(text.GetFontName(), "ＭＳ ゴシック"_sjis);
    EXPECT_EQ(CText().CharSet, kCharsetShiftJis);
    text.SetRectMode(1);

    host.SetNewObjectProperties(TestHost::kBlue, 0, 100);
    const CText copy(&text);
    EXPECT_EQ(copy.GetLineType(), TestHost::kRed);
    EXPECT_EQ(copy.Rect.GetProperty(kPropLayer), 3);
    EXPECT_EQ(copy.RectMode, 0);
    // The upper right corner: A is half of 4 wide and two lines of 5 are 10 high, so (1 + 2, 2 +
    // 10).
    EXPECT_THAT(copy.Rect.GetPt(2), Pointee(IsAt(3, 12)));

    CText assigned;
    assigned.CopyData(text);
    EXPECT_EQ(assigned.RectMode, 1);
    EXPECT_EQ(StoredBytes(assigned), StoredBytes(text));
}

TEST(Text, CountsASingleByteAsHalfACharacter)
{
    // With a width of 10 and a space of 2, ABC gives 3 * 5 + 2 * 2 = 19, and the enclosing mark
    // adds nothing. A lead byte with nothing after it counts as a half. The empty string has one
    // gap less than none, hence -2.
    const std::pair<CString, double> cases[] = {
        {"ABC", 19}, {"表示"_sjis, 22}, {"ｱ表"_sjis, 17}, {"\\cABC", 19}, {"A\x95", 12}, {"", -2},
    };
    for (const auto& [string, width] : cases)
        EXPECT_EQ(CText(string, {}, 10, 10, 2, 0, 0).GetWidth(), width) << string;
}

TEST(Text, HangsItsOutlineOnItsOrigin)
{
    const std::pair<UINT, CDPoint> lowerLeftCorners[] = {
        {kAlignCentre | kAlignBaseline, {90.5, 50}},
        {kAlignLeft | kAlignTop, {100, 40}},
        {kAlignRight | kAlignMiddle, {81, 45}},
        {4 | kAlignBottom, {100, 50}},
    };
    for (const auto& [position, corner] : lowerLeftCorners) {
        EXPECT_THAT(CText("ABC", {100, 50}, 10, 10, 2, 0, position).GetMinMax(),
                    IsBox(corner.x, corner.y, corner.x + 19, corner.y + 10));
    }

    CText upright("ABC", {100, 50}, 10, 10, 2, 0, kAlignRight | kAlignTop);
    // The angle is that from the origin to the given point, here straight up. In its own frame the
    // box runs from (-19, -10) to (0, 0); a quarter turn takes its first corner to (10, -19),
    // which is (110, 31) on the plane.
    upright.SetAngle(CDPoint(100, 60));
    EXPECT_THAT(VerticesOf(upright.Rect), ElementsAre(IsAt(110, 31), IsAt(110, 50), IsAt(100, 50),
                                                      IsAt(100, 31), IsAt(110, 31)));
    // An empty text has an empty box at zero, not one at its origin.
    EXPECT_THAT(CText("", {100, 50}, 10, 10, 2, 0, 0).GetMinMax(), IsBox(0, 0, 0, 0));
}

TEST(Text, StacksItsLinesByItsAlignment)
{
    const auto origins = [](UINT position, double angle) {
        const CText text("A\r\nBBBB\r\nC", {}, 5, 5, 0, angle, position);
        return EachOf(text.SeparateByLRLF(), [](CText& line) { return line.Org; });
    };
    EXPECT_THAT(origins(kAlignTop, 0), ElementsAre(IsAt(0, 0), IsAt(0, -5), IsAt(0, -10)));
    EXPECT_THAT(origins(kAlignBottom, 0), ElementsAre(IsAt(0, 10), IsAt(0, 5), IsAt(0, 0)));
    // With a quarter turn "up" points left, so the first line, 5 above the middle one, lands at
    // (-5, 0).
    EXPECT_THAT(origins(kAlignMiddle, kHalfPi), ElementsAre(IsAt(-5, 0), IsAt(0, 0), IsAt(5, 0)));
    EXPECT_THAT(CText("A\r\nBBBB\r\nC", {}, 5, 5, 0, 0, 0).GetMinMax(), IsBox(0, -15, 10, 0));
}

TEST(Text, GivesEachLineItsLineType)
{
    CText text(7, 0, 1, 0);
    text.SetString("A\r\nB\nC");
    EXPECT_THAT(text.MultitextLTypes, ElementsAre(7, 7, 7));
    text.SetLineType(8);
    text.SetMultitextLType(0, kByLayer);
    text.SetMultitextLType(1, -2);
    EXPECT_THAT(EachOf(text.TransformIntoLines(), [](CText& line) { return line.GetLineType(); }),
                ElementsAre(kByLayer, 8, 7));

    // Asking for a line beyond the list extends it, here from 3 to 5. UINT_MAX must not do so,
    // since the size it needs would overflow to 0.
    EXPECT_EQ(text.GetMultitextLType(4), 8);
    EXPECT_EQ(text.GetMultitextLType(UINT_MAX), 8);
    EXPECT_EQ(text.MultitextLTypes.size(), 5U);
}

TEST(Text, SpreadsOrNarrowsToFitAWidth)
{
    // The characters of 日本A take 25. For a total of 35 the 10 left over are shared by two gaps;
    // for 20 the width shrinks to 10 * 20 / 25 = 8 with no space. A single character has no gap to
    // widen.
    const struct {
        CString string;
        double total, width, space;
    } cases[] = {
        {"日本A"_sjis, 35, 10, 5},
        {"日本A"_sjis, 20, 8, 0},
        {"A", 35, 10, 0},
        {"", 0, 10, 0},
    };
    for (const auto& c : cases) {
        CText text(c.string, {}, 1, 1, 1, 0, 0);
        text.SetSpaceWidthAuto(10, c.total);
        EXPECT_EQ(text.CharWidth, c.width);
        EXPECT_EQ(text.CharSpace, c.space);
    }
}

TEST(Text, StaysReadableInAMirror)
{
    const CVect axis(10, 0, 10, 1);
    const std::pair<UINT, UINT> cases[] = {
        {kAlignLeft, kAlignRight}, {kAlignRight, kAlignLeft}, {kAlignCentre, kAlignCentre}};
    for (const auto& [before, after] : cases) {
        CText text("AB", {4, 3}, 2, 2, 0, 0.5, before | kAlignMiddle);
        text.Mirror(&axis);
        EXPECT_EQ(text.GetPosition(), after | kAlignMiddle);
        EXPECT_THAT(text.Org, IsAt(16, 3));
        // A true reflection would run at pi - 0.5. The text is turned round to stay readable,
        // which gives -0.5 and is why left and right change places.
        EXPECT_NEAR(text.Angle, kTwoPi - 0.5, 1e-8);
    }
}

TEST(Text, MovesTurnsAndMagnifiesWithItsOutline)
{
    CText text("AB", {4, 3}, 2, 3, 1, 0, kLeftBottom);
    const CDPoint by(1, 3);
    text.Offset(&by, 0);
    EXPECT_THAT(text.Rect.GetPt(2), Pointee(IsAt(6, 3)));
    text.Rot(&kOrigin, kHalfPi);
    EXPECT_THAT(text.Rect.GetPt(2), Pointee(IsAt(-3, 6)));

    const CDPoint base(-1, 0);
    // The origin is at (0, 3) by now, so it goes to (-1 + 1 * 2, 3 * 4) = (1, 12). With 0 the box
    // stays 3 by 3; with 1 it becomes 6 by 12. As the text runs upwards, its length takes the
    // factor for y.
    const std::unique_ptr<CStroke> moved(text.CopyMagnify({2, 4}, &base, 0));
    EXPECT_THAT(moved->GetMinMax(), IsBox(-2, 12, 1, 15));
    const std::unique_ptr<CStroke> grown(text.CopyMagnify({2, 4}, &base, 1));
    EXPECT_THAT(grown->GetMinMax(), IsBox(-5, 12, 1, 24));
}

TEST(Text, IsPickedByItsWholeOutline)
{
    CText text("AB", {}, 10, 4, 0, 0, kLeftBottom);
    CVect all(-1, -1, 11, 5);
    CVect part(-1, -1, 5, 5);
    EXPECT_TRUE(text.IsStrokeRgnRect(&all, 0));
    EXPECT_FALSE(text.IsStrokeRgnRect(&part, 0));
    EXPECT_TRUE(text.IsStrokeCross(&part, 0));

    const CDPoint p(3, 4);
    int index = -1;
    double distance = 0;
    // Only the origin is offered, although the corner (0, 4) is nearer at a distance of 3.
    EXPECT_THAT(text.GetOldPoint(&p, index, distance), IsAt(0, 0));
    EXPECT_EQ(distance, 5);
}

// In these the text's box is 8 by 6 round (10, 20), so the circle through its corners has radius 5.
TEST(EnclosedText, HasTheExtentOfItsSymbolEvenWhenJustLoaded)
{
    CText stored("\\tAB", {10, 20}, 8, 6, 0, 0, kAlignCentre | kAlignMiddle);
    CText loaded;
    LoadFromBytes(loaded, StoredBytes(stored));
    // The triangle stands round the circle of radius 5: its base is 5 below the centre, its tip 10
    // above, and half its side is 5 times the root of 3, 8.660254.
    EXPECT_THAT(loaded.GetMinMax(), IsBox(10 - 8.660254, 15, 10 + 8.660254, 30));

    EXPECT_THAT(CText("\\cAB", {6, 17}, 8, 6, 0, 1, kLeftBottom).GetMinMax(), IsBox(5, 15, 15, 25));
    // Only the last line is enclosed. The plain line above it runs from 23 to 29 and sets the top,
    // beyond the 25 of the rectangle.
    EXPECT_THAT(CText("A\r\n\\rAB", {6, 17}, 8, 6, 0, 0, kLeftBottom).GetMinMax(),
                IsBox(5, 15, 15, 29));
}

TEST(EnclosedText, ExplodesIntoALevelTextAndItsSymbol)
{
    const auto explode = [](const CString& string) {
        CText text(string, {6, 17}, 8, 6, 0, 1, kLeftBottom);
        text.SetGroupID(9);
        return OwnedList(text.TransformIntoLines());
    };
    // Kept in a variable because the list owns the pieces that the references below point to.
    const OwnedList circled = explode("\\cAB");
    ASSERT_EQ(circled->GetCount(), 2);
    const auto& bare = dynamic_cast<CText&>(*circled->GetHead());
    EXPECT_EQ(bare.String, "AB");
    EXPECT_EQ(bare.Angle, 0);
    auto& circle = dynamic_cast<CArc&>(*circled->GetTail());
    EXPECT_THAT(circle.GetMinMax(), IsBox(5, 15, 15, 25));
    EXPECT_EQ(circle.GetGroupID(), 9);

    EXPECT_THAT(VerticesOf(dynamic_cast<CLine&>(*explode("\\rAB")->GetTail())),
                ElementsAre(IsAt(5, 15), IsAt(15, 15), IsAt(15, 25), IsAt(5, 25), IsAt(5, 15)));
    EXPECT_THAT(VerticesOf(dynamic_cast<CLine&>(*explode("\\tAB")->GetTail())),
                ElementsAre(IsAt(10, 30), IsAt(1.339746, 15), IsAt(18.660254, 15), IsAt(10, 30)));
}

TEST(StoredText, HasLineTypesForItsLinesOnlyFromVersion600)
{
    TestHost host;
    CText text("A\r\nB", {1, 2}, 3, 4, 5, 6, kLeftBottom);
    text.MultitextLTypes = {2, -1};
    const auto record = [&](bool withLineTypes) {
        return BytesWrittenBy([&](CArchive& ar) {
            text.CStroke::Serialize(ar);
            ar << 1.0 << 2.0 << 3.0 << 4.0 << 5.0 << 6.0 << 8U;
            ar << CString("A\r\nB") << "ＭＳ ゴシック"_sjis << 1;
            if (withLineTypes)
                ar << 2U << 2 << -1;
        });
    };
    CText loaded;
    EXPECT_EQ(StoredBytes(text), record(true));
    LoadFromBytes(loaded, record(true));
    EXPECT_THAT(loaded.MultitextLTypes, ElementsAre(2, -1));
    EXPECT_TRUE(loaded.IsMultilineText());
    // Here the four bytes stand where the number of line types belongs. So large a count must be
    // refused.
    EXPECT_THROW(LoadFromBytes(loaded, record(false) + "\xFF\xFF\xFF\xFF"), CArchiveException);

    host.SetVersion(599);
    EXPECT_EQ(StoredBytes(text), record(false));
    // loaded still held line types from the newer record; an older one has to clear them.
    LoadFromBytes(loaded, record(false));
    EXPECT_THAT(loaded.MultitextLTypes, ElementsAre());
}

TEST(StoredText, HasNoFontNameInTheStrokeFont)
{
    CText text;
    text.CharSet = kCharsetStrokeFont;
    StoredBytes(text);
    EXPECT_EQ(text.GetFontName(), "");
}

TEST(TextStrings, BecomeFullWidth)
{
    // The lone lead byte is added after the conversion, as it is only half a character. It is
    // dropped from the result, like the line end and the control character 0x7F.
    const CText text("A 1\r\n表ｱ\x7F"_sjis + "\x95", {}, 1, 1, 0, 0, 0);
    EXPECT_EQ(text.Mbbtombc(), "Ａ　１表ア"_sjis);
}

TEST(TextStrings, SplitAtEitherLineEnd)
{
    CStringArray lines;
    // A line end always starts another line, so the one at the very end yields an empty fourth; CR
    // and LF together count once.
    EXPECT_EQ(SeparateStringByLRLF("\n日本\nAB\r\n"_sjis, &lines), 4);
    EXPECT_THAT(std::vector(lines.begin(), lines.end()), ElementsAre("", "日本"_sjis, "AB", ""));
    EXPECT_EQ(SeparateStringByLRLF("", &lines), 1);
}

TEST(TextStrings, TellTheDecimalsANumberNeeds)
{
    // Trailing zeros do not count, but 3.0 keeps one place while 0.00 keeps none. Blanks and a
    // sign are skipped.
    const std::pair<CString, int> cases[] = {{"1.250", 2}, {"3.0", 1},  {"  -0.005 ", 3},
                                             {"12", 0},    {"0.00", 0}, {"3.", 0}};
    for (const auto& [number, places] : cases)
        EXPECT_EQ(GetDecimalPlaces(number), places) << number;
}
