/*
 * Runs a DDE server and its client in one process, both with the same callback, to check
 * conversations, requests and shutdown. A request made by the client reaches the callback, which
 * first runs the test's hook and then answers with three bytes. The hook therefore acts while the
 * client is still waiting, which is how the tests provoke nested requests and a shutdown in
 * mid-transaction.
 */
#include "platform/system/dde.h"

#include <functional>
#include <vector>

#include <gmock/gmock.h>

#include "platform/windows/message_queue.h"
#include "support/link_peer.h"

namespace {

constexpr DWORD kPatience = 0x7FFFFFFF;

/// A server and a client in one process.
class DdeServer : public testing::Test {
protected:
    void SetUp() override
    {
        // The callback is a static function, so its state is static too and outlives each test.
        // Without this reset, old messages would be counted and the old hook would hold a pointer
        // to a destroyed fixture.
        heard.clear();
        onRequest = [] {};
        ASSERT_TRUE(DdeNameService(server, name));
        conversation = DdeConnect(client, name, name);
        ASSERT_NE(conversation, HCONV{});
    }
    ~DdeServer() override
    {
        // Some tests have already ended one or both sides; a repeated call merely returns FALSE.
        DdeUninitialize(client);
        DdeUninitialize(server);
        DdeFreeStringHandle(name);
    }

    static HDDEDATA Callback(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA)
    {
        heard.push_back(type);
        if (type != XTYP_REQUEST)
            return TRUE;
        onRequest();
        // The explicit length carries the zero byte in the middle, which a C string would cut off.
        return DdeCreateDataHandle({"a\0b", 3});
    }

    std::string Request() const
    {
        const HDDEDATA data =
            DdeClientTransaction({}, conversation, name, CF_TEXT, XTYP_REQUEST, kPatience);
        // The bytes are copied before the handle that owns them is freed.
        std::string bytes(data ? DdeAccessData(data) : "failed");
        DdeFreeDataHandle(data);
        return bytes;
    }

    static inline std::vector<UINT> heard;
    static inline std::function<void()> onRequest;

    OwnLinkNames names;
    HSZ name = DdeCreateStringHandleA("Prices");
    DWORD server = DdeInitializeA(Callback);
    DWORD client = DdeInitializeA(Callback);
    HCONV conversation{};
};

TEST_F(DdeServer, HoldsItsNameAloneAndHearsTheClientLeave)
{
    EXPECT_FALSE(DdeNameService(client, name));
    EXPECT_TRUE(DdeUninitialize(client));
    EXPECT_FALSE(DdeUninitialize(client));
    // The server learns that the client has left only through the message loop, so messages run
    // until no conversation remains.
    RunMessagesWhile(DdeHasConversations);
    EXPECT_THAT(heard, testing::ElementsAre(XTYP_CONNECT, XTYP_DISCONNECT));

    DdeUninitialize(server);
    EXPECT_TRUE(std::filesystem::is_empty(names.SocketFolder()));
}

TEST_F(DdeServer, ACallbackCannotStartASecondTransactionOnTheConversation)
{
    // The inner request fails, but the outer one must still receive its answer.
    onRequest = [this] { EXPECT_EQ(Request(), "failed"); };
    EXPECT_EQ(Request(), std::string("a\0b", 3));
}

TEST_F(DdeServer, ACallbackMayEndBothSides)
{
    onRequest = [this] {
        DdeUninitialize(server);
        DdeUninitialize(client);
    };
    EXPECT_EQ(Request(), "failed");
    EXPECT_FALSE(DdeHasConversations());
}

}  // namespace
