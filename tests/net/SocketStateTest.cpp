/*
 * Follows a client socket from connecting to its end, through the component's calls and a loopback
 * server. The calls start work or are refused with a log line; the state moves on and events are
 * raised while the engine is stepped. A connection ends with one close or one error, after which a
 * new connect is accepted, whereas SocketDestroy drops the socket with no event. The later tests
 * check that handlers may call back into the component, that no thread or descriptor is left over,
 * and that quitting does not hang.
 */
#include "net/SocketFixture.h"
#include "platform/base/net/TcpSocket.h"
#include "support/LoopbackPort.h"

#include <csignal>
#include <random>

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SocketStateTest = SocketFixture;

TEST_F(SocketStateTest, AConnectThatFailsGivesOneErrorInALaterFrameAndTheNextWorks)
{
    const Testing::LoopbackPort closed;
    // The last address has a NUL after nine characters. The length 11 keeps what follows it; an
    // address cut at the NUL would reach the running server instead of failing.
    const struct {
        NullableString Address;
        std::uint16_t Port;
        const char* Event;
        const char* Message;
    } cases[] = {
        {std::nullopt, 80, "error 2", "Client Socket Connect Error: Address is Invalid!"},
        {"127.0.0.1", 0, "error 3", "Client Socket Connect Error: Port 0 is Not Between 1~65535!"},
        {"127.0.0.1", closed.Number(), "error 10061", "Connection refused"},
        {std::string("127.0.0.1\0x", 11), Server.Port(), "error 11001", "Name or service not known"},
    };
    StartWithHeadSize();
    for (const auto& test : cases) {
        Heard.clear();
        EndMessage.clear();
        Net->SocketConnect(test.Address, test.Port);
        EXPECT_THAT(Heard, IsEmpty());
        ASSERT_TRUE(StepUntilEnd());
        EXPECT_THAT(Heard, ElementsAre(test.Event));
        EXPECT_EQ(EndMessage, std::string("Client Socket Error: ") + test.Message);

        // No SocketDestroy comes before this: a failed connect leaves no socket in the way. The
        // call after it makes room for the next case.
        Open();
        Net->SocketDestroy();
    }
}

TEST_F(SocketStateTest, ConnectsByNameAndOverIPv6)
{
    StartWithHeadSize();
    Net->SocketConnect("localhost", Server.Port());
    Server.Accept().Send(Frame("by name"));
    ASSERT_TRUE(StepUntilEnd());
    EXPECT_THAT(Messages, ElementsAre("by name"));

    std::optional<Testing::TcpServer> server;
    try {
        server.emplace(Testing::TcpServer::Options{.IsIPv6 = true});
    } catch (const std::system_error&) {
        GTEST_SKIP() << "This machine has no IPv6 loopback.";
    }
    Net->SocketConnect("::1", server->Port());
    server->Accept().Send(Frame("six"));
    // EndMessage still holds the first connection's end, so StepUntilEnd would not wait; the
    // message count is awaited instead.
    ASSERT_TRUE(StepUntil([&] { return Messages.size() == 2; }));
    EXPECT_EQ(Messages[1], "six");
}

TEST_F(SocketStateTest, ACloseWhileConnectingIsCarriedOutOnceConnected)
{
    StartWithHeadSize();
    Net->SocketConnect("127.0.0.1", Server.Port());
    // No frame is stepped between these calls, so the socket still counts as connecting, however
    // fast the connection was made.
    Net->SocketSend(AsBytes("early"));
    Net->SocketClose();
    Net->SocketSend(AsBytes("late"));
    Net->SocketConnect("127.0.0.1", Server.Port());
    ASSERT_TRUE(StepUntilEnd());
    Net->SocketClose();

    EXPECT_THAT(Heard, ElementsAre("close 3"));
    EXPECT_EQ(Server.Accept().Receive(1), "");
    const std::string notSent =
        "[Trunel] Send Client Socket Data Failed: Socket State is Not Connected, Socket State: ";
    EXPECT_THAT(Console.Lines(),
                ElementsAre(notSent + "Connecting", notSent + "Closing", "[Trunel] Scoket is Already Exist!",
                            "[Trunel] Client Socket Close!", "[Trunel] Close Socket Failed: Has No Socket!"));
}

TEST_F(SocketStateTest, ADestroyedSocketClosesWithoutAWord)
{
    StartWithHeadSize();
    Net->SocketConnect("", 1);
    // The empty address would give an error in a later frame. Open expects to hear nothing but
    // "open", so it would notice if that error were still raised.
    Net->SocketDestroy();
    const Testing::TcpPeer peer = Open();
    Console.Clear();
    Net->SocketDestroy();
    EXPECT_EQ(peer.Receive(1), "");
    Step(5);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_THAT(Console.Lines(), IsEmpty());
}

TEST_F(SocketStateTest, ASocketConnectedFromInsideTheCloseOrErrorHandlerStays)
{
    StartWithHeadSize();
    // Runs after the fixture's own handlers, so the end is heard first. The component must not
    // drop the new socket once the handler returns.
    const auto reconnect = [&](NetComponent& net, auto&) {
        net.SocketDestroy();
        net.SocketConnect("127.0.0.1", Server.Port());
    };
    Net->SocketStateClose.Add(reconnect);
    Net->SocketStateError.Add(reconnect);

    Open().Close();
    ASSERT_TRUE(StepUntilHeard(2));
    Server.Accept().Reset();
    ASSERT_TRUE(StepUntilHeard(4));
    EXPECT_THAT(Heard, ElementsAre("close 3", "open", "error 10054", "open"));
}

TEST_F(SocketStateTest, AHandlerMayThrowOrInitialiseTheComponentAgain)
{
    StartWithHeadSize();
    Net->SocketStateClose.Add([](auto&&...) { throw std::runtime_error("from the handler"); });
    Open().Close();
    ASSERT_TRUE(StepUntilEnd());

    // The fixture's subscriptions outlast InitComponent, as the next Open hears "open" again.
    Net->SocketStateError.Add([](NetComponent& net, auto&) { net.InitComponent(); });
    Open().Reset();
    ASSERT_TRUE(StepUntilEnd());

    Net->SocketReceveMessages.Add([](NetComponent& net, auto&) { net.InitComponent(); });
    const Testing::TcpPeer peer = Open();
    peer.Send(Frame("a"));
    ASSERT_TRUE(StepUntilHeard(1));
    EXPECT_EQ(peer.Receive(1), "");
}

TEST_F(SocketStateTest, RandomCallsAgainstAPeerThatClosesAtRandomLeakNothing)
{
    StartWithHeadSize();
    // Taken before the first connection, as the level to return to at the end.
    const std::ptrdiff_t descriptorCount = CountDescriptors();
    std::mt19937 random(11);
    for (int round = 0; round < 300; ++round) {
        Heard.clear();
        EndMessage.clear();
        Net->SocketConnect(round % 10 == 0 ? "localhost" : "127.0.0.1", Server.Port());
        Testing::TcpPeer peer = Server.Accept();
        bool isDestroyed = false;
        for (unsigned moves = random() % 8; moves > 0 && !isDestroyed; --moves) {
            switch (random() % 10) {
            case 0: Net->SocketClose(); break;
            case 1:
                Net->SocketDestroy();
                isDestroyed = true;
                break;
            case 2: peer.Close(); break;
            case 3: peer.Reset(); break;
            case 4: peer.Send(Frame("ping")); break;
            case 5: Net->SocketSend(AsBytes("pong")); break;
            case 6: Step(); break;
            default: ASSERT_TRUE(StepUntilHeard(1));
            }
        }
        peer.Close();

        const std::vector<std::string> heardBefore = Heard;
        // After SocketDestroy nothing more may be heard; otherwise the peer's close makes sure
        // that an end comes.
        if (isDestroyed) {
            Step(3);
            ASSERT_EQ(Heard, heardBefore) << round;
            continue;
        }
        ASSERT_TRUE(StepUntilEnd()) << round;
        // "open" and "<count> messages" begin with other characters. The first end must be the
        // last entry, which rules out a second end and anything after it.
        const auto isEnd = [](const std::string& event) { return event[0] == 'c' || event[0] == 'e'; };
        ASSERT_EQ(std::ranges::find_if(Heard, isEnd), Heard.end() - 1) << round;
    }
    EXPECT_TRUE(StepUntil([&] { return CountSocketThreads() == 0 && CountDescriptors() == descriptorCount; }));
}

TEST_F(SocketStateTest, QuittingWaitsNeitherForAConnectNorForASendThatHangs)
{
    // A message of 16,000,000 bytes needs a three-byte length, as two bytes stop at 65,535.
    StartWithHeadSize(3);
    const Testing::TcpServer full({.Backlog = 0});
    TcpSocket first;
    // With a backlog of 0 this connection fills the queue, so the next connect hangs.
    first.Connect("127.0.0.1", full.Port());
    const std::ptrdiff_t descriptorCount = CountDescriptors();
    Net->SocketConnect("127.0.0.1", full.Port());
    ASSERT_TRUE(StepUntil([&] { return CountDescriptors() > descriptorCount; }));
    Net->SocketDestroy();

    const Testing::TcpPeer deaf = Open();
    Net->SocketSend(ByteBuffer(16'000'000));
    // One byte shows that the send is under way; the peer reads no more, so the rest stays stuck.
    ASSERT_EQ(deaf.Receive(1).size(), 1);

    // The system gives up on such a connect after two minutes, and on the send never.
    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

TEST(TcpSocket, WritingToADeadPeerRaisesNoSignal)
{
    // With the default action a SIGPIPE would end the test process.
    std::signal(SIGPIPE, SIG_DFL);
    const Testing::TcpServer server;
    TcpSocket socket;
    socket.Connect("127.0.0.1", server.Port());
    server.Accept().Close();
    // The first write only provokes the reset; the later ones meet it.
    EXPECT_TRUE(Testing::WaitUntil([&] {
        try {
            socket.Send(AsBytes("anyone?"));
            return false;
        } catch (const SocketError& error) {
            return error.GetCode() == 10053;
        }
    }));
}

} // namespace
} // namespace Trunel
