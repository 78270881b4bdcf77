/*
 * Checks the conversion between Shift-JIS, UTF-8 and UTF-16, the string class that holds Shift-JIS
 * bytes, and the parsing of numbers. Positions in a CString count bytes, and the second byte of a
 * character may equal an ASCII code, which is what the search tests turn on.
 */
#include "platform/base/string.h"

#include <climits>

#include "platform/base/code_page.h"
#include "platform/base/numbers.h"
#include "support/matchers.h"

namespace {

TEST(CodePage, ConvertsTheWindowsExtensionsBothWays)
{
    // Two-byte characters come first, then the one-byte ｱ. 0x5C and 0x7E stay backslash and tilde
    // and do not become the yen sign and the overline.
    const char* const bytes = "\x95\x5C\x87\x40\xFB\xFC\xB1\\~";
    EXPECT_EQ("表①髙ｱ\\~"_sjis, bytes);
    EXPECT_EQ(sjis::ToUtf8(bytes), "表①髙ｱ\\~");
    EXPECT_EQ(sjis::ToUtf16(bytes), u"表①髙ｱ\\~");
    EXPECT_EQ(sjis::FromUtf16(u"表①髙ｱ\\~"), bytes);
}

TEST(CodePage, SubstitutesOnceForWhatItCannotConvert)
{
    // One mark stands for a whole character, whether it has three or four bytes or is a surrogate
    // pair, and one for a sequence cut off at the end.
    EXPECT_EQ(sjis::FromUtf8("a한b😀c\xE8"), "a?b?c?");
    EXPECT_EQ(sjis::FromUtf16(u"a😀b"), "a?b");
    // A lead byte without a valid second byte is replaced alone; the line feed behind it survives.
    EXPECT_EQ(sjis::ToUtf8("a\x95\nb\x95"), "a\uFFFD\nb\uFFFD");
}

TEST(CodePage, GivesFullWidthForms)
{
    // The last four have no wider form and come back as they are; 0x955C already has two bytes.
    const std::pair<unsigned, unsigned> cases[] = {
        {' ', 0x8140}, {'A', 0x8260},  {'0', 0x824F},  {'-', 0x817C},
        {'"', 0x8168}, {'\'', 0x8166}, {'\\', 0x818F}, {'`', 0x8165},
        {'~', 0x8150}, {0xA1, 0x8142}, {0xB1, 0x8341}, {0xDF, 0x814B},
        {'\n', '\n'},  {0x7F, 0x7F},   {0xE0, 0xE0},   {0x955C, 0x955C},
    };
    for (const auto& [half, full] : cases)
        EXPECT_EQ(_mbbtombc(half), full) << half;
}

TEST(String, NeverTakesASecondByteForACharacter)
{
    // The bytes are 95 5C, 5C, 96 7B, 7B, 83 5C. A bytewise search would find the backslash at 1
    // and the brace at 4, trim half of ソ and replace three times instead of once.
    CString text = "表\\本{ソ"_sjis;
    EXPECT_EQ(text.Find('\\'), 2);
    EXPECT_EQ(text.ReverseFind('\\'), 2);
    EXPECT_EQ(text.Find("{"), 5);
    EXPECT_EQ(text.Find('\\', 3), -1);
    EXPECT_EQ(text.TrimRight("\\"), "表\\本{ソ"_sjis);
    EXPECT_EQ(text.Replace("\\", "\\\\"), 1);
    EXPECT_EQ(text, "表\\\\本{ソ"_sjis);
}

TEST(String, ClampsPositionsAndTrims)
{
    CString text = " \tab c\r\n";
    EXPECT_EQ(text.Trim(), "ab c");
    // A negative start becomes 0 without shortening the count. In the next call start plus count
    // would overflow an int, so the count has to be limited by what remains.
    EXPECT_EQ(text.Mid(-3, 2), "ab");
    EXPECT_EQ(text.Mid(3, INT_MAX), "c");
    EXPECT_EQ(text.Mid(9), "");
    EXPECT_EQ(text.Left(-1), "");
    EXPECT_EQ(text.Right(9), "ab c");
    EXPECT_EQ(CString("  ").Trim(), "");
}

TEST(String, FormatsItselfAsAnArgument)
{
    CString text = "L";
    // The text is both target and argument, so the result must be complete before the old content
    // goes.
    text.Format("%s=%.*f%3d%s", text, 2, 1.25, 7, "m");
    EXPECT_EQ(text, "L=1.25  7m");
}

TEST(Numbers, ReadTheNumberAtTheStartOrZero)
{
    // ParseInt stops at the point or the exponent, so "+3e2" is 3 where ParseDouble gives 300. A
    // double out of range gives 0, an int out of range the nearest limit.
    const struct {
        const char* text;
        double real;
        int whole;
    } cases[] = {
        {"  12.5mm", 12.5, 12},
        {"+3e2", 300, 3},
        {"-.5", -0.5, 0},
        {"1,5", 1, 1},
        {"", 0, 0},
        {"nan", 0, 0},
        {"1e999", 0, 1},
        {"-9999999999", -9999999999, INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseDouble(c.text), c.real) << c.text;
        EXPECT_EQ(ParseInt(c.text), c.whole) << c.text;
    }
}

TEST(Numbers, TruncateEveryDouble)
{
    // A plain cast is undefined for values outside int and for NaN, so these need results of their
    // own.
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    EXPECT_EQ(TruncateToInt(1e300), INT_MAX);
    EXPECT_EQ(TruncateToInt(-HUGE_VAL), INT_MIN);
    EXPECT_EQ(TruncateToInt(std::nan("")), 0);
}

}  // namespace
