/*
 * Checks the helpers that deal with the surroundings of the program: folders, the mailslot name,
 * processes, windows, files and the splitting of strings. The window tests share a fixture that
 * stacks three real frames, and they depend on the order of showing. Texts in Shift-JIS recur
 * because the second byte of 表 equals a backslash, which a search by bytes would take for a
 * character.
 */
#include "quenda2/core/host_link/host_functions.h"

#include <QApplication>
#include <QWidget>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/path.h"
#include "platform/windows/frame_window.h"
#include "support/temporary_folder.h"

namespace {

TEST(HostFolders, LieBesideTheExecutable)
{
    const CString folder = _GetAppPath();
    EXPECT_TRUE(std::filesystem::exists(ToNativePath(folder + "quenda2-tests")));
    EXPECT_EQ(folder.Find('/'), -1);
    EXPECT_EQ(_GetExcelFilePath(), folder + "ExcelData\\");
    EXPECT_EQ(_GetSystemFilePath(), folder + "SystemData\\");
}

TEST(HostMailslotName, EndsWithTheAddressIfThereIsOne)
{
    // The group with the four numbers is optional, so the name also passes on a machine without an
    // address.
    EXPECT_THAT(
        _GetDirName().GetString(),
        testing::MatchesRegex(R"(\\\\\.\\mailslot\\KORVEL_TO_TARVIK_DATA([0-9]+(\.[0-9]+){3})?)"));
}

TEST(HostProcesses, AreCountedByAPartOfTheirNameInItsCase)
{
    EXPECT_GE(IsExistSpecificWindowCount("enda2-tests"), 1);
    EXPECT_EQ(IsExistSpecificWindowCount("ENDA2-TESTS"), 0);
}

class HostWindows : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bottom.Create("sheet 表 A"_sjis) && middle.Create("sheet B") &&
                    top.Create("plan C"));
        // The frame shown last ends up in front, which makes `top` the highest and `bottom` the
        // lowest.
        for (CFrameWnd* frame : {&bottom, &middle, &top})
            frame->ShowWindow(SW_SHOW);
        DoEventsVC();
    }

    static QString FrontTitleAfter(const char* first, const char* second)
    {
        ForeGroundSpecificWindow(first, second);
        // The change of the active window arrives as an event, so it has to be processed before
        // the title is read.
        DoEventsVC();
        return QApplication::activeWindow()->windowTitle();
    }

    CFrameWnd bottom;
    CFrameWnd middle;
    CFrameWnd top;
};

TEST_F(HostWindows, AreFoundByAPartOfTheirTitleFromTheTop)
{
    // Two titles contain this text, and the upper window wins.
    EXPECT_EQ(IsExistSpecificWindow("sheet "), middle.m_hWnd);
    EXPECT_EQ(IsExistSpecificWindow("表 A"_sjis), bottom.m_hWnd);
    EXPECT_EQ(IsExistSpecificWindow("SHEET B"), nullptr);
    // The second byte of 表 followed by " A" would match if bytes were compared.
    EXPECT_EQ(IsExistSpecificWindow("\\ A"), nullptr);
    EXPECT_EQ(IsExistSpecificWindow(""), nullptr);
}

TEST_F(HostWindows, ComeForwardByTheFirstTextElseTheLowestByTheSecond)
{
    EXPECT_EQ(FrontTitleAfter("sheet B", "plan C"), "sheet B");
    // Here too both sheets match, but the second text picks the lowest one.
    EXPECT_EQ(FrontTitleAfter("no such title", "sheet "), "sheet 表 A");
    EXPECT_EQ(FrontTitleAfter("", ""), "sheet 表 A");
}

TEST(HostFileCheck, TrimsThePathAndAcceptsOnlyAFile)
{
    const TemporaryFolder folder;
    EXPECT_TRUE(IsFileRead("  " + folder.Write("a.txt", "") + "\r\n"));
    EXPECT_FALSE(IsFileRead(folder.PathOf("missing")));
    EXPECT_FALSE(IsFileRead(folder.PathOf("")));
}

TEST(HostStringSplitting, GivesThePiecesBetweenTheSeparators)
{
    const struct {
        CString text;
        CString separator;
        std::vector<CString> pieces;
    } cases[] = {
        {"a,,c,", ",", {"a", "", "c"}},
        {"", ",", {}},
        {"whole", ",", {"whole"}},
        {"whole", "", {"whole"}},
        {"a\r\n,b\n\n,\n", ",", {"a\r", "b", ""}},
        {"a::b", "::", {"a", ":b"}},
        {"表\\本"_sjis, "\\", {"表"_sjis, "本"_sjis}},
        {"一、二"_sjis, "、"_sjis, {"一"_sjis, "二"_sjis}},
    };
    // Used again for each case, so the function has to clear what the last one left.
    CStringArray out;
    for (const auto& each : cases) {
        // Returns the number of pieces. A separator at the end adds no empty piece, line feeds are
        // dropped while carriage returns stay, and only the first character of the separator cuts:
        // "a::b" gives "a" and ":b".
        EXPECT_EQ(SpritString(&out, &each.text, each.separator), std::ssize(each.pieces));
        EXPECT_EQ(std::vector<CString>(out.begin(), out.end()), each.pieces);
    }
}

}  // namespace
