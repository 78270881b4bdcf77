/*
 * Checks the stroke font against a font file that the tests build themselves. OpenSfont, RegSfont,
 * GetSfont and CloseSfont share one state, the open file and the string being walked: the file is
 * opened first, RegSfont sets the string, and repeated GetSfont calls hand out its characters one
 * by one. The fixture opens and closes the font around each test. Drawn takes the longer way
 * through CText and returns segments in pixels.
 */
#include "quenda2/objects/text/stroke_font.h"

#include <cstring>

#include "quenda2/core/view/view_info.h"
#include "quenda2/objects/text/text.h"
#include "support/matchers.h"
#include "support/recording_dc.h"
#include "support/temporary_folder.h"
#include "support/test_host.h"

using testing::ElementsAre;

namespace {

enum Pen { kOn, kEnd, kLast, kClose };

constexpr WORD Word(int x, int y, Pen pen = kOn)
{
    // The pen takes the top two bits, x the next seven and y the lowest seven, so x and y must
    // stay within 0 to 127. Word(80, 80, kLast) is 0xA850.
    return static_cast<WORD>(pen << 14 | x << 7 | y);
}

std::vector<WORD> Zigzag(std::size_t points)
{
    std::vector<WORD> words;
    for (std::size_t i = 1; i <= points; ++i)
        words.push_back(Word(i % 2 ? 0 : 64, 0, i == points ? kLast : kOn));
    return words;
}

std::string FontFile()
{
    // The first number is the character's slot in the offset table: its code less the start of its
    // range, plus the slots of the ranges before. 瑤 gets 7228 + 2658 = 9886, the last of 9887. Its
    // glyph must stay last here, since it has no closing word and is meant to run into the end of
    // the file.
    const std::pair<std::size_t, std::vector<WORD>> glyphsByEntry[] = {
        // Ａ: a stroke from (0, 0) to (60, 60) of the cell.
        {0x8260 - 0x8140, {Word(0, 0), Word(80, 80, kLast)}},
        // ア: a bar, and a closed triangle.
        {0x8341 - 0x8140,
         {Word(0, 127), Word(127, 127, kEnd), Word(4, 4, kClose), Word(44, 4), Word(4, 44, kLast)}},
        {895 + 0x889F - 0x8740, Zigzag(200)},   // 亜
        {7228, Zigzag(kSfontBufferSize / 2)},   // 漾
        {7228 + 0xEAA2 - 0xE040, {Word(0, 0)}}  // 瑤, cut off by the end of the file
    };
    // Slots that are not filled in below keep 0xFFFFFFFF, which makes their characters, such as あ,
    // missing.
    std::string file((895 + 6333 + 2659) * sizeof(DWORD), '\xFF');
    for (const auto& [entry, words] : glyphsByEntry) {
        const auto offset = static_cast<DWORD>(file.size());
        std::memcpy(&file[entry * sizeof offset], &offset, sizeof offset);
        file.append(reinterpret_cast<const char*>(words.data()), words.size() * sizeof(WORD));
    }
    return file;
}

class StrokeFont : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(OpenSfont(path), 0); }
    void TearDown() override { CloseSfont(); }

    int Next() { return GetSfont(&kind, buffer.data()); }

    /// Characters 10 mm square and 1 mm apart, from (10, 10).
    std::vector<DrawnSegment> Drawn(const CString& string, UINT position = kAlignBottom,
                                    double angle = 0)
    {
        CText text(string, {10, 10}, 10, 10, 1, angle, position);
        text.CharSet = kCharsetStrokeFont;
        RecordingDC dc;
        text.Draw(&dc, host.View(), kDrawNormal, &kOrigin, 1);
        return dc.Segments();
    }

    TestHost host;
    TemporaryFolder folder;
    CString path = folder.Write("線字.fnt", FontFile());
    int kind = 0;
    std::vector<char> buffer = std::vector<char>(kSfontBufferSize);
};

MATCHER_P4(Joins, x1, y1, x2, y2, "")
{
    return std::hypot(arg.from.x - x1, arg.from.y - y1) < 2 &&
           std::hypot(arg.to.x - x2, arg.to.y - y2) < 2;
}

}  // namespace

TEST_F(StrokeFont, HandsOutMovesAndPenMarks)
{
    for (const CString& katakana : {"ア"_sjis, "ｱ"_sjis}) {
        RegSfont(katakana);
        ASSERT_EQ(Next(), 0);
        EXPECT_EQ(kind, kSfontGlyph);
        // The first two bytes are the length, 16, low byte first. Coordinates are three quarters
        // of those in the file, rounded down, so 127 becomes 95, and they are given as steps from
        // the last point. 100 and -100 stand around each stroke, and the triangle gets an extra
        // step back to its start.
        EXPECT_THAT(std::vector<signed char>(buffer.begin(), buffer.begin() + 18),
                    ElementsAre(16, 0, 0, 95, 100, 95, 0, -100,  //
                                -92, -92, 100, 30, 0, -30, 30, 0, -30, -100));
    }
}

TEST_F(StrokeFont, WalksItsStringToTheEndOrToHalfACharacter)
{
    ASSERT_EQ(Next(), 0);
    EXPECT_EQ(kind, kSfontEndOfString);

    RegSfont("\r\x88\x9F\x85\x40\x88");
    for (const int expected :
         {kSfontNoGlyph, kSfontGlyph, kSfontNoGlyph, kSfontEndOfString, kSfontEndOfString}) {
        ASSERT_EQ(Next(), 0);
        EXPECT_EQ(kind, expected);
        const int length = static_cast<BYTE>(buffer[0]) + 256 * buffer[1];
        // For n points in one stroke the length is 2n + 2, which is 402 for the 200 of 亜. The low
        // byte, 146, would be negative as a signed char, hence the cast.
        EXPECT_EQ(length, kind == kSfontGlyph ? 402 : 0);
    }
}

TEST_F(StrokeFont, FailsOnAGlyphThatIsTooLongCutOffOrMissing)
{
    for (const CString& character : {"漾"_sjis, "瑤"_sjis, "あ"_sjis}) {
        RegSfont(character);
        EXPECT_EQ(Next(), -1);
        // Drawing stops at the character that fails: the first A is there, the second is not.
        EXPECT_EQ(Drawn("A" + character + "A").size(), 1U);
    }
}

TEST_F(StrokeFont, StaysOpenUntilItIsClosed)
{
    // With a font already open the path is not looked at, so even a missing file gives 0.
    EXPECT_EQ(OpenSfont(folder.PathOf("missing")), 0);
    CloseSfont();
    EXPECT_EQ(OpenSfont(folder.PathOf("missing")), -1);
    EXPECT_EQ(Next(), -1);
    EXPECT_THAT(Drawn("A"), ElementsAre());

    EXPECT_EQ(OpenSfont(path), 0);
    EXPECT_EQ(Drawn("亜"_sjis).size(), 199U);
}

TEST_F(StrokeFont, SqueezesHalfWidthCharactersAndLeavesBlanksForControls)
{
    // The A is 5 mm wide instead of 10, so its stroke spans 30 pixels, not 60. The tab draws
    // nothing but also takes 5 mm; with two gaps of 1 mm the last character starts at 22 mm.
    EXPECT_THAT(Drawn("A\tＡ"_sjis),
                ElementsAre(Joins(100, 900, 130, 840), Joins(220, 900, 280, 840)));
}

TEST_F(StrokeFont, AlignsAndTurnsAboutTheOrigin)
{
    const CString a = "Ａ"_sjis;
    EXPECT_EQ(Drawn(a, kAlignBaseline), Drawn(a, kAlignBottom));
    EXPECT_THAT(Drawn(a, kAlignCentre | kAlignMiddle), ElementsAre(Joins(50, 950, 110, 890)));
    EXPECT_THAT(Drawn(a, kAlignRight | kAlignTop, kHalfPi),
                ElementsAre(Joins(200, 1000, 140, 940)));
}

TEST_F(StrokeFont, StepsUpwardsAndDrawsOnlyWhenAsked)
{
    RecordingDC dc;
    for (const int draw : {0, 7})
        Kv_disp(&host.ViewInfo(), &dc, "AA", draw, 0, 0, 10, 10, 0, 2, 0, kAlignBottom, 0);
    EXPECT_THAT(dc.Segments(), ElementsAre(Joins(0, 1000, 30, 940), Joins(50, 980, 80, 920)));
}
