/*
 * Runs the DDE client against a peer in another process and checks each kind of call when the peer
 * answers, refuses, is late or dies. DDEinitiate connects by the names set under codes 102 and
 * 103, and the transactions then pick an item by its code. Advice takes another path: after
 * callDDEstartadvice the peer's "advise" command sends a value, which arrives while messages are
 * handled and lands in the object registered with SetDDEdata. The last test asks a DdeSession
 * directly, without a peer.
 */
#include "quenda2/exchange/links/dde_operations.h"

#include <climits>
#include <memory>
#include <vector>

#include "platform/windows/application.h"
#include "platform/windows/frame_window.h"
#include "platform/windows/message_queue.h"
#include "quenda2/core/host_link/host_functions.h"
#include "quenda2/exchange/links/dde_session.h"
#include "support/link_peer.h"
#include "support/matchers.h"
#include "support/scripted_window.h"

namespace {

// Item codes run from 0 to 19, so kTea is the last one. kUnnamed is a valid code that gets no name
// at first.
enum Item : long { kRice, kCommand, kSlow, kUnnamed, kTea = 19 };

/// Never gives up on its peer, however busy the machine is.
class PatientClient : public CDDEOperations {
public:
    PatientClient()
    {
        timeout_ = INT_MAX;
        // The slashes and dots must count as plain characters of the name. In Shift-JIS the last
        // character also ends in the byte 5C, a backslash.
        SetDDEName(102, "相場/../表"_sjis);
        SetDDEName(103, "Prices");
        SetDDEName(kRice, "Rice");
        SetDDEName(kCommand, "Command");
        SetDDEName(kSlow, "Slow");
        SetDDEName(kTea, "茶"_sjis);
    }

    /// "failed" when the request fails and leaves the buffer alone.
    CString Request(long item, long timeout = -1)
    {
        // Filled with a mark so that a failed request that wrote into the buffer can be told from
        // one that did not.
        std::vector<char> buffer(kRequestBufferSize, '?');
        if (callDDErequest(item, buffer.data(), timeout))
            return buffer.data();
        return buffer.front() == '?' ? "failed" : "failed after writing";
    }

    CString NextAdvice()
    {
        // Stays as it is when the wait ends without any advice.
        CString text = "none";
        callDDEwaitadvice();
        callDDEgetadvice(text);
        return text;
    }
};

class DdeClient : public testing::Test {
protected:
    void SetUp() override
    {
        SetDDEdata(&client);
        ASSERT_EQ(client.DDEinitiate(), 1);
    }

    // The order matters: the names are set up before the peer starts and the client comes last, so
    // on the way out the client goes first and the names last.
    OwnLinkNames names;
    LinkPeer peer{{"serve", "相場/../表"}};
    PatientClient client;
};

TEST_F(DdeClient, ExecutesPokesAndRequests)
{
    EXPECT_TRUE(client.callDDEexecute("[開く(\"表\")]"_sjis));
    EXPECT_TRUE(client.callDDEpoke(kTea, " 煎茶 980 "_sjis));
    EXPECT_TRUE(client.callDDEpoke(kRice, ""));

    // The peer gives back the last command under this item, which shows that it arrived unchanged.
    EXPECT_EQ(client.Request(kCommand), "[開く(\"表\")]"_sjis);
    EXPECT_EQ(client.Request(kTea), " 煎茶 980 "_sjis);
    // An empty value is a proper answer and not a failure.
    EXPECT_EQ(client.Request(kRice), "");
}

TEST_F(DdeClient, FailsWhereThePeerRefusesOrThereIsNoSuchItem)
{
    EXPECT_FALSE(client.callDDEexecute("refuse"));
    // Nothing has been poked to this item yet, so the peer has no value to give.
    EXPECT_EQ(client.Request(kTea), "failed");
    // Tea can be poked but offers no advice. The other codes either have no name or lie outside 0
    // to 19, and fail before any of this matters.
    for (const long item : {long{kTea}, long{kUnnamed}, -1L, 20L, 104L, LONG_MAX}) {
        EXPECT_EQ(client.callDDEpoke(item, "1"), item == kTea) << item;
        EXPECT_FALSE(client.callDDEstartadvice(item, nullptr)) << item;
        EXPECT_FALSE(client.callDDEstopadvice(item)) << item;
    }
    EXPECT_FALSE(client.callDDEexecute(nullptr));
    EXPECT_FALSE(client.callDDEpoke(kTea, nullptr));
    EXPECT_FALSE(client.callDDErequest(kTea, nullptr, -1));
}

TEST_F(DdeClient, ConnectsOnlyToAServiceAndTopicOnOffer)
{
    // One wrong name out of the two is enough to prevent the connection.
    for (const long code : {102, 103}) {
        PatientClient stranger;
        stranger.SetDDEName(code, "Other");
        EXPECT_EQ(stranger.DDEinitiate(), 0);
        EXPECT_FALSE(stranger.callDDEexecute("x"));
    }
    client.DDEterminate();
    EXPECT_FALSE(client.callDDEexecute("x"));
    EXPECT_FALSE(DdeHasConversations());
}

TEST_F(DdeClient, RefusesOverlongNamesAndUnknownCodes)
{
    // The longest name has 299 characters.
    EXPECT_FALSE(client.SetDDEName(102, CString('x', 300)));
    for (const long code : {-1, 20, 99, 105})
        EXPECT_FALSE(client.SetDDEName(code, "x")) << code;
    EXPECT_TRUE(client.SetDDEName(kUnnamed, CString('x', 299)));

    // A name set during a conversation counts only from the next DDEinitiate.
    EXPECT_FALSE(client.callDDEpoke(kUnnamed, "1"));
    ASSERT_TRUE(client.DDEinitiate());
    EXPECT_TRUE(client.callDDEpoke(kUnnamed, "1"));
}

TEST_F(DdeClient, FailsARequestThatTheBufferCannotHold)
{
    // One byte of the buffer is for the closing null. Longer text can still be poked, and only the
    // request for it fails.
    constexpr int kFull = CDDEOperations::kRequestBufferSize - 1;
    // The last is more than a socket holds, in either direction.
    for (const int length : {kFull, kFull + 1, 3'000'000}) {
        const CString text('x', length);
        ASSERT_TRUE(client.callDDEpoke(kTea, text));
        EXPECT_EQ(client.Request(kTea), length == kFull ? text : "failed") << length;
    }
}

TEST_F(DdeClient, TimesOutAndDoesNotTakeTheLateAnswerForTheNext)
{
    ASSERT_TRUE(client.callDDEpoke(kTea, "980"));
    // The peer holds this answer back until Release, so it comes after the client has given up and
    // must be thrown away rather than taken for the price of tea.
    EXPECT_EQ(client.Request(kSlow, 20), "failed");

    peer.Release();
    EXPECT_EQ(client.Request(kTea), "980");
}

TEST_F(DdeClient, IsAdvisedUntilItStopsTheLoop)
{
    ASSERT_TRUE(client.callDDEstartadvice(kRice, nullptr));
    ASSERT_TRUE(client.callDDEexecute("advise   新米 520 "_sjis));
    EXPECT_EQ(client.NextAdvice(), "新米 520"_sjis);
    // Fetching the advice lowers the flag.
    EXPECT_EQ(client.GetAdviceFlag(), 0);

    ASSERT_TRUE(client.callDDEexecute("advise 530"));
    // Handling messages is enough to receive advice. The wait in NextAdvice must then return at
    // once, since no second advice is coming.
    while (!client.GetAdviceFlag())
        DoEventsVC();
    EXPECT_EQ(client.NextAdvice(), "530");

    ASSERT_TRUE(client.callDDEstopadvice(kRice));
    ASSERT_TRUE(client.callDDEexecute("advise 540"));
    // The stopped loop brings nothing, and this client never times out, so only the peer's death
    // can end the wait.
    ASSERT_TRUE(client.callDDEexecute("die later"));
    EXPECT_EQ(client.NextAdvice(), "none");
}

TEST_F(DdeClient, IsAdvisedWhileTheHostHasAWindow)
{
    CFrameWnd frame;
    ASSERT_TRUE(frame.Create("Prices"));
    ASSERT_TRUE(client.callDDEstartadvice(kRice, nullptr));
    ASSERT_TRUE(client.callDDEexecute("advise 520"));
    EXPECT_EQ(client.NextAdvice(), "520");

    ASSERT_TRUE(client.callDDEexecute("advise 530"));
    // Looking at the queue has to bring the advice in, even when no message is removed.
    for (MSG msg; !client.GetAdviceFlag();)
        PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE);

    ASSERT_TRUE(client.callDDEstartadvice(kRice, nullptr));
    ASSERT_TRUE(client.callDDEexecute("die later"));
    EXPECT_EQ(client.NextAdvice(), "none");
}

TEST_F(DdeClient, AdviceGoesToTheRegisteredObjectIfThereIsOne)
{
    auto listener = std::make_unique<PatientClient>();
    // The listener has no conversation of its own. The client starts the loop, but the value goes
    // to whichever object is registered.
    SetDDEdata(listener.get());
    ASSERT_TRUE(client.callDDEstartadvice(kRice, nullptr));
    ASSERT_TRUE(client.callDDEexecute("advise 520"));
    EXPECT_EQ(listener->NextAdvice(), "520");

    // A registered object takes itself off when it is destroyed, so that later advice finds no
    // dangling pointer.
    listener.reset();
    EXPECT_EQ(GetDDEdata(), nullptr);
    ASSERT_TRUE(client.callDDEexecute("advise 530"));
    // The peer has taken the new price, yet with nobody registered the client's flag stays down.
    EXPECT_EQ(client.Request(kRice), "530");
    EXPECT_EQ(client.GetAdviceFlag(), 0);
}

TEST_F(DdeClient, SurvivesAPeerThatDiesInATransactionAndReachesItsSuccessor)
{
    EXPECT_FALSE(client.callDDEexecute("die"));
    EXPECT_EQ(client.Request(kCommand), "failed");
    EXPECT_EQ(client.NextAdvice(), "none");
    peer.Kill();
    EXPECT_EQ(client.DDEinitiate(), 0);

    // The successor offers the same names, but the client reaches it only through a new
    // DDEinitiate.
    LinkPeer successor({"serve", "相場/../表"});
    ASSERT_EQ(client.DDEinitiate(), 1);
    EXPECT_TRUE(client.callDDEpoke(kTea, "980"));
    successor.Kill();
    EXPECT_FALSE(client.callDDEpoke(kTea, "990"));
}

TEST_F(DdeClient, StopsWaitingWhenTheApplicationQuits)
{
    CWinApp application;
    CWnd main;
    application.m_pMainWnd = &main;

    // The wait must leave the quit message for Run, which would otherwise neither end nor return
    // 4.
    const ScriptedWindow quitter([] { PostQuitMessage(4); });
    EXPECT_EQ(client.NextAdvice(), "none");
    EXPECT_EQ(application.Run(), 4);

    // Closing the main window ends the wait too.
    main.PostMessage(WM_CLOSE);
    EXPECT_EQ(client.NextAdvice(), "none");
    EXPECT_EQ(application.m_pMainWnd, nullptr);
}

TEST_F(DdeClient, StopsWaitingWhenAMessageDestroysIt)
{
    auto doomed = std::make_unique<PatientClient>();
    ASSERT_TRUE(doomed->DDEinitiate());
    const ScriptedWindow destroyer([&] { doomed.reset(); });
    // Called directly, because NextAdvice would go on to use the object after the wait has
    // destroyed it. The wait itself must not touch its members afterwards either.
    doomed->callDDEwaitadvice();
    EXPECT_EQ(doomed, nullptr);
}

TEST_F(DdeClient, ACopySharesTheConversationAndEndsItOnce)
{
    // The end of a temporary copy leaves the conversation open, whereas DDEterminate on a copy,
    // below, ends it for the source as well.
    EXPECT_TRUE(PatientClient(client).callDDEpoke(kTea, "980"));
    EXPECT_EQ(client.Request(kTea), "980");

    PatientClient copy;
    copy = client;
    copy.DDEterminate();
    EXPECT_EQ(client.Request(kTea), "failed");

    // The source's end must not free the names that the copy's new conversation holds.
    ASSERT_TRUE(copy.DDEinitiate());
    client.DDEterminate();
    EXPECT_EQ(copy.Request(kTea), "980");
}

TEST_F(DdeClient, AnEarlierConversationRunsOnUntilTheEnd)
{
    ASSERT_TRUE(client.callDDEstartadvice(kRice, nullptr));
    // The second conversation takes over the calls, but the advice loop belongs to the first and
    // goes on. DDEterminate then ends both.
    ASSERT_TRUE(client.DDEinitiate());
    ASSERT_TRUE(client.callDDEexecute("advise 520"));
    EXPECT_EQ(client.NextAdvice(), "520");

    client.DDEterminate();
    EXPECT_FALSE(DdeHasConversations());
}

TEST(DdeSessionAnswer, AcceptsOnlyItsTopicAndAdviseItem)
{
    const DdeSession session(nullptr, "Service", "Topic", "Item", {});
    // Names match whatever their case.
    const HSZ topic = DdeCreateStringHandleA("TOPIC");
    const HSZ item = DdeCreateStringHandleA("item");
    const struct {
        UINT type;
        HDDEDATA both, topicOnly, itemOnly;
    } cases[] = {
        {XTYP_CONNECT, 1, 1, 0},
        {XTYP_ADVSTART, 1, 0, 0},
        {XTYP_EXECUTE, DDE_FACK, DDE_FACK, 0},
        {XTYP_POKE, DDE_FACK, 0, 0},
        {XTYP_ADVSTOP, 1, 1, 1},
        {XTYP_DISCONNECT, 1, 1, 1},
        {XTYP_REQUEST, 0, 0, 0},
    };
    // Passing the topic twice makes the item wrong, and passing the item twice makes the topic
    // wrong. So XTYP_ADVSTART and XTYP_POKE need both to match, connecting and executing need just
    // the topic, and the two endings are accepted regardless.
    for (const auto& c : cases) {
        EXPECT_EQ(session.Answer(c.type, topic, item), c.both) << c.type;
        EXPECT_EQ(session.Answer(c.type, topic, topic), c.topicOnly) << c.type;
        EXPECT_EQ(session.Answer(c.type, item, item), c.itemOnly) << c.type;
    }
    DdeFreeStringHandle(topic);
    DdeFreeStringHandle(item);
}

}  // namespace
