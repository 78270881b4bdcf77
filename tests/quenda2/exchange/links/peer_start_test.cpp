/*
 * Checks how DDEcreateProcess splits a command line into arguments and which programs
 * CreateProcessA will start. The started peer records the arguments it was given in a file, which
 * the fixture reads once the peer has ended.
 */
#include <string>

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include "platform/base/code_page.h"
#include "platform/base/path.h"
#include "platform/system/program_start.h"
#include "quenda2/exchange/links/dde_operations.h"
#include "support/link_peer.h"

namespace {

/// Adopts the programs that are started and left to themselves, so that it can wait for them.
class PeerStart : public testing::Test {
protected:
    PeerStart() { prctl(PR_SET_CHILD_SUBREAPER, 1); }
    ~PeerStart() override { prctl(PR_SET_CHILD_SUBREAPER, 0); }

    /// What the peer was called by, and then its further arguments, one a line.
    std::string Received(const std::string& name, const std::string& arguments)
    {
        const std::string file = folder.Native() / "arguments";
        const std::string line = name + " record \"" + file + "\" " + arguments;
        CDDEOperations::DDEcreateProcess(FromNativePath(kLinkPeerProgram),
                                         CString(sjis::FromUtf8(line)));
        // Goes on until no child is left, so the file is complete when it is read.
        while (wait(nullptr) > 0) {
        }
        std::string received = folder.Read("arguments");
        // Takes out the fixed arguments, leaving the name and the words under test.
        const std::string command = "record\n" + file + '\n';
        return received.erase(received.find(command), command.size());
    }

    TemporaryFolder folder;
};

TEST_F(PeerStart, SplitsTheCommandLineWithoutAShell)
{
    const std::string longWord(5000, 'x');
    // Only a backslash before a quote is special. Two of the Japanese characters end in the byte
    // 5C in Shift-JIS, one of them right before a closing quote, and must not be taken for a
    // backslash.
    const std::pair<std::string, std::string> cases[] = {
        {"a \t b  ", "a\nb\n"},
        {R"("two words" "" x"y z")", "two words\n\nxy z\n"},
        {R"(c:\a\\b \"q\" "end\\" last\)", "c:\\a\\\\b\n\"q\"\nend\\\nlast\\\n"},
        {R"("図面 表" ソ)", "図面 表\nソ\n"},
        {"$HOME; `id` >out * 'a b'", "$HOME;\n`id`\n>out\n*\n'a\nb'\n"},
        {longWord, longWord + '\n'},
    };
    for (const auto& [line, words] : cases)
        EXPECT_EQ(Received("peer", line), "peer\n" + words) << line;
}

TEST_F(PeerStart, CallsTheProgramByItsPathWhenTheLineStartsWithABlank)
{
    EXPECT_EQ(Received("", "a"), std::string(kLinkPeerProgram) + "\na\n");
}

TEST_F(PeerStart, StartsNothingButTheProgramAtThePath)
{
    // An empty path, a bare name that only a search would find, and a file that is no program.
    for (const CString& path : {CString(), CString("true"), folder.Write("text", "exit 0\n")})
        EXPECT_FALSE(CreateProcessA(path, "true"));
    // With no child to wait for, nothing was started.
    EXPECT_EQ(wait(nullptr), -1);
}

}  // namespace
