/*
 * Checks mail slots, which carry pairs of strings between programs through sockets in a private
 * folder. SlotOpen makes the fixture's slot the reader of a name, and SendData or a peer writes to
 * that name. ReadData takes one message, puts its length in size and returns how many still wait,
 * or -1 when it has none to give.
 */
#include "quenda2/exchange/links/mail_slot.h"

#include <string>

#include <gmock/gmock.h>

#include "quenda2/core/host_link/host_functions.h"
#include "support/link_peer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr const char* kName = R"(\\.\mailslot\Prices)";

class MailSlotChannel : public testing::Test {
protected:
    OwnLinkNames names;
    CMailSlot slot;
    // No message has this length, so it shows when a read has left size alone.
    int size = -7;
};

TEST_F(MailSlotChannel, CarriesEachByteWidenedToSixteenBits)
{
    const auto raw = Mailslot::Create(kName);
    ASSERT_TRUE(LinkPeer({"send", kName, "AB", "C", "", "", "表", ""}).Succeeds());

    // Each string follows its length in bytes, a four-byte number with the low byte first: AB is 4
    // bytes once widened, C is 2. The third message shows that a Shift-JIS character is widened
    // byte by byte, as 95 and 5C.
    EXPECT_EQ(raw->Read(), "\4\0\0\0A\0B\0\2\0\0\0C\0"s);
    EXPECT_EQ(raw->Read(), std::string(8, '\0'));
    EXPECT_EQ(raw->Read(), "\4\0\0\0\x95\0\x5C\0\0\0\0\0"s);
    EXPECT_EQ(raw->Read(), std::nullopt);
}

TEST_F(MailSlotChannel, CountsTheMessagesThatStillWait)
{
    EXPECT_EQ(slot.ReadData(size), -1);
    ASSERT_EQ(slot.SlotOpen(_GetDirName()), 1);
    EXPECT_EQ(slot.ReadData(size), -1);
    EXPECT_EQ(size, -7);

    ASSERT_TRUE(
        LinkPeer({"send", _GetDirName().GetString(), "AB", "C", "", "", "x", ""}).Succeeds());

    // The lengths take 8 bytes and each character 2, so AB and C make 8 + 3 x 2 = 14. The last
    // read finds nothing and leaves the 10 in place.
    for (const auto& [waiting, bytes] : {std::pair(2, 14), {1, 8}, {0, 10}, {-1, 10}}) {
        EXPECT_EQ(slot.ReadData(size), waiting);
        EXPECT_EQ(size, bytes);
    }
}

TEST_F(MailSlotChannel, KeepsALongQueueInOrder)
{
    constexpr int kCount = 100;
    ASSERT_TRUE(slot.SlotOpen(kName));
    // Each message is one character longer than the one before, so its size tells its place in the
    // queue.
    for (int i = 0; i < kCount; ++i)
        ASSERT_TRUE(slot.SendData(kName, CString('x', i), "")) << i;

    for (int i = 0; i < kCount; ++i) {
        ASSERT_EQ(slot.ReadData(size), kCount - 1 - i);
        ASSERT_EQ(size, 8 + 2 * i);
    }
}

TEST_F(MailSlotChannel, SendsNothingWhenTheStringsAreTooLong)
{
    ASSERT_TRUE(slot.SlotOpen(kName));
    // 187 characters would make 8 + 374 = 382 bytes and are refused, while 186 make 380 and pass.
    EXPECT_EQ(slot.SendData(kName, CString('a', 100), CString('b', 87)), 0);
    EXPECT_EQ(slot.SendData(kName, CString('a', 100), CString('b', 86)), 1);

    EXPECT_EQ(slot.ReadData(size), 0);
    EXPECT_EQ(size, 380);
}

TEST_F(MailSlotChannel, DropsAnOverlongMessageAndReadsOn)
{
    ASSERT_TRUE(slot.SlotOpen(kName));
    ASSERT_TRUE(Mailslot::Write(kName, std::string(1025, 'x')));
    ASSERT_TRUE(Mailslot::Write(kName, std::string(1024, 'x')));

    // Here -1 stands for the dropped message of 1025 bytes, although another one is waiting behind
    // it.
    EXPECT_EQ(slot.ReadData(size), -1);
    EXPECT_EQ(size, -7);
    EXPECT_EQ(slot.ReadData(size), 0);
    EXPECT_EQ(size, 1024);
}

TEST_F(MailSlotChannel, ReopeningGivesUpTheSlotItHeld)
{
    ASSERT_TRUE(slot.SlotOpen(kName));
    // Slot names match whatever their case.
    ASSERT_TRUE(slot.SendData(R"(\\.\MAILSLOT\pRICES)", "a", "b"));
    EXPECT_EQ(slot.SlotOpen(kName), 1);
    EXPECT_EQ(slot.ReadData(size), -1);

    // A name without the mailslot prefix is refused, but the slot held until now is given up all
    // the same.
    EXPECT_EQ(slot.SlotOpen("Prices"), 0);
    EXPECT_EQ(slot.SendData(kName, "a", "b"), 0);
    EXPECT_TRUE(fs::is_empty(names.SocketFolder()));
}

TEST_F(MailSlotChannel, ANameIsTakenOnlyWhileItsHolderLives)
{
    LinkPeer holder({"hold", kName});
    EXPECT_EQ(slot.SlotOpen(kName), 0);
    EXPECT_EQ(slot.SendData(kName, "a", "b"), 1);

    holder.Kill();
    // A killed holder leaves its socket file behind. That file must neither accept messages nor
    // keep the name taken.
    ASSERT_FALSE(fs::is_empty(names.SocketFolder()));
    EXPECT_EQ(slot.SendData(kName, "a", "b"), 0);
    EXPECT_EQ(slot.SlotOpen(kName), 1);
}

TEST_F(MailSlotChannel, NoNameLeadsOutOfTheSocketFolder)
{
    // Two names try to climb out by either kind of slash, and one is too long for a file name. The
    // parent must still hold nothing but the socket folder.
    for (const CString& tail : {CString("../out"), CString(R"(..\out)"), CString('x', 400)}) {
        const CString name = R"(\\.\mailslot\)" + tail;
        ASSERT_TRUE(slot.SlotOpen(name));
        EXPECT_TRUE(slot.SendData(name, "a", "b"));
        EXPECT_FALSE(fs::is_empty(names.SocketFolder()));
        EXPECT_EQ(std::distance(fs::directory_iterator(names.SocketFolder().parent_path()), {}), 1);
    }

    const TemporaryFolder folder;
    // The path of an ordinary file is no slot name, and the file must not be written to.
    EXPECT_EQ(slot.SendData(folder.Write("drawing", "kept"), "a", "b"), 0);
    EXPECT_EQ(folder.Read("drawing"), "kept");
}

TEST_F(MailSlotChannel, UsesOnlyAFolderThatNobodyElseCanEnter)
{
    ASSERT_TRUE(slot.SlotOpen(kName));
    EXPECT_EQ(fs::status(names.SocketFolder()).permissions(), fs::perms::owner_all);

    // A single right for others is enough to refuse the folder, and so is a link in its place,
    // even to a folder of one's own.
    fs::permissions(names.SocketFolder(), fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(slot.SendData(kName, "a", "b"), 0);
    EXPECT_EQ(slot.SlotOpen(kName), 0);

    const TemporaryFolder elsewhere;
    fs::remove_all(names.SocketFolder());
    fs::create_directory_symlink(elsewhere.Native(), names.SocketFolder());
    EXPECT_EQ(slot.SlotOpen(kName), 0);
}

}  // namespace
