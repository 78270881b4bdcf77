/*
 * Checks the conversion of paths between the native form and Shift-JIS with backslashes, and the
 * reading, writing and opening of files. The file tests work in a TemporaryFolder that outlives
 * the file, being declared first.
 */
#include "platform/base/file.h"

#include <cerrno>

#include "platform/base/path.h"
#include "support/matchers.h"
#include "support/temporary_folder.h"

namespace {

TEST(Path, TakesEitherSeparatorAndLeavesSecondBytesAlone)
{
    // The second byte of 表 is 0x5C, the code of the backslash, so a bytewise exchange of
    // separators would tear the character apart.
    EXPECT_EQ(FromNativePath("/図面/表.dxf"), "\\図面\\表.dxf"_sjis);
    EXPECT_EQ(ToNativePath("\\図面/表.dxf"_sjis), "/図面/表.dxf");
}

TEST(Path, GivesBackNamesThatTheCodePageCannotHold)
{
    // These hold letters outside the code page, a backslash within a native name, look-alike
    // characters and bytes that are not UTF-8. Each must come back unchanged, or the file could
    // not be found again.
    for (const char* path : {"/café/도면.dxf", "a\\b", "¥100〜", "not \xFF\x80 text"})
        EXPECT_EQ(ToNativePath(FromNativePath(path)), path);
}

TEST(File, ReadsLinesWithEitherEnding)
{
    const TemporaryFolder folder;
    // Longer than 65535 bytes, so a line is not bound to a 16-bit length.
    const std::string longLine(70000, 'x');
    CStdioFile file(folder.Write("表.txt", "a\r\n\n" + longLine + "\nlast"), CFile::modeRead);
    std::vector<std::string> lines;
    for (CString line; file.ReadString(line);)
        lines.emplace_back(line.View());
    EXPECT_THAT(lines, testing::ElementsAre("a", "", longLine, "last"));
}

TEST(File, WritesTextWithCrLfAndReplacesWhatWasThere)
{
    const TemporaryFolder folder;
    CStdioFile file(folder.Write("a.txt", "the old, longer text"),
                    CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    // Text mode turns the one line feed into two bytes, so three characters become four. GetLength
    // counts them before Close, and nothing of the longer old text may remain.
    file.WriteString("a\nb");
    EXPECT_EQ(file.GetLength(), 4U);
    file.Close();
    EXPECT_EQ(folder.Read("a.txt"), "a\r\nb");
}

TEST(File, SaysWhyItCannotOpen)
{
    const TemporaryFolder folder;
    CFile file;
    CFileException error;
    EXPECT_FALSE(file.Open(folder.PathOf("missing"), CFile::modeRead, &error));
    EXPECT_EQ(error.m_lOsError, ENOENT);
    // On Linux a directory can be opened for reading, so this error does not come from the plain
    // open call by itself.
    EXPECT_FALSE(file.Open(folder.PathOf("."), CFile::modeRead, &error));
    EXPECT_EQ(error.m_lOsError, EISDIR);
    EXPECT_THROW(file.Write("x", 1), CFileException);
}

}  // namespace
