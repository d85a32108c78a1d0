/*
 * Checks how messages are framed, cut out of the byte stream and handed out frame by frame. A sent
 * message goes out as a two-byte count, a length of the configured head size and the payload; a
 * received one has just the length and the payload. The connection's threads queue events, and
 * stepping the engine takes them up, collects the received chunks and raises the messages found in
 * them, up to a set number per frame.
 */
#include "net/SocketFixture.h"
#include "net/socket/ClientSocket.h"

#include <random>

namespace Trunel {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;

using SocketMessageTest = SocketFixture;

TEST_F(SocketMessageTest, FramesOnTheWireCarryACountAndALength)
{
    // The count is head size plus payload, high byte first and cut to its low 16 bits: 0x011234 +
    // 3 = 0x011237 gives 12 37, followed by the three-byte length 01 12 34. A head size of 4 is
    // out of range, so the last case is framed with 2 and logs the complaint counted at the end.
    const struct {
        int HeadSize;
        std::size_t PayloadSize;
        std::string Head;
    } cases[] = {
        {1, 3, "\x00\x04\x03"s},
        {1, 253, "\x00\xFE\xFD"s},
        {2, 0, "\x00\x02\x00\x00"s},
        {2, 3, "\x00\x05\x00\x03"s},
        {2, 65532, "\xFF\xFE\xFF\xFC"s},
        {3, 3, "\x00\x06\x00\x00\x03"s},
        {3, 0x011234, "\x12\x37\x01\x12\x34"s},
        {3, 16777211, "\xFF\xFE\xFF\xFF\xFB"s},
        {4, 3, "\x00\x05\x00\x03"s},
    };
    for (const auto& test : cases) {
        Restart();
        StartWithHeadSize(test.HeadSize);
        const Testing::TcpPeer peer = Open();
        const std::string payload(test.PayloadSize, 'p');
        Net->SocketSend(AsBytes(payload));
        EXPECT_EQ(peer.Receive(test.Head.size()), test.Head);
        EXPECT_TRUE(payload.empty() || peer.Receive(payload.size()) == payload);
        Net->SocketClose();
        EXPECT_EQ(peer.Receive(1), "");
    }
    EXPECT_EQ(Console.Count("[Trunel] Socket Packet Head Size Must Between [1, 3]"), 1);
}

TEST_F(SocketMessageTest, AMessageTooLongForTheHeadIsDroppedAndTheConnectionStays)
{
    StartWithHeadSize(1);
    const Testing::TcpPeer peer = Open();
    Net->SocketSend(AsBytes(std::string(254, 'x')));
    Net->SocketSend(AsBytes("a"));
    // The literal is split because \x01a would be read as one hex escape. The count 2 is one
    // length byte plus one payload byte.
    EXPECT_EQ(peer.Receive(4), "\x00\x02\x01"s + "a");
    EXPECT_TRUE(Console.Contains("[Trunel] Socket Pack Send Message Failed: Message Size 254 > 253"));
}

TEST_F(SocketMessageTest, ARandomStreamCutAtRandomPointsComesOutWholeAndInOrder)
{
    std::mt19937 random(7);
    for (const auto& [headSize, longest] : {std::pair{1, 255}, {2, 3000}, {3, 70'000}}) {
        std::vector<std::string> sent;
        std::string stream;
        for (int i = 0; i < 200; ++i) {
            // Messages 50 and 150 take the longest size; the others have 0 to 2 * 99 = 198 bytes,
            // so empty ones can occur and the lengths still fit a one-byte head.
            std::string& message = sent.emplace_back(i % 100 == 50 ? longest : random() % 3 * (random() % 100), '\0');
            std::ranges::generate(message, [&] { return static_cast<char>(random()); });
            stream += Frame(message, headSize);
        }

        // Over TCP the pieces may merge again, so the framing also gets them directly.
        ClientSocket framing;
        framing.SetPacketHeadSize(headSize);
        std::vector<std::string> unpacked;
        Restart();
        StartWithHeadSize(headSize);
        Messages.clear();
        const Testing::TcpPeer peer = Open();
        for (std::string_view rest = stream; !rest.empty();) {
            // Pieces are 1 to 3 or 1 to 400 bytes long, so cuts can also fall inside the length
            // field.
            const std::string_view piece = rest.substr(0, 1 + random() % (random() % 2 ? 3 : 400));
            rest.remove_prefix(piece.size());
            peer.Send(piece);
            Step();
            framing.AddReceiveCacheBuffer(AsBytes(piece));
            while (const std::optional<Bytes> message = framing.UnpackReceiveCacheBuffer())
                unpacked.emplace_back(message->Text());
        }
        EXPECT_TRUE(unpacked == sent) << headSize;
        ASSERT_TRUE(StepUntil([&] { return Messages.size() >= sent.size(); }));
        EXPECT_TRUE(Messages == sent) << headSize;
    }
}

TEST_F(SocketMessageTest, DataAdvancesByOneChunkAFrame)
{
    StartWithHeadSize();
    Net->SocketConnect("127.0.0.1", Server.Port());
    // The peer is a temporary, so the connection ends with this statement. The first message takes
    // 2 + 3070 = 3072 bytes, three chunks of 1024, and is complete with the third.
    Server.Accept().Send(Frame(std::string(3 * 1024 - 2, 'x')) + Frame("next"));
    // Once the connection's threads have ended, every event waits in the queue.
    ASSERT_TRUE(Testing::WaitUntil([&] { return CountSocketThreads() == 0; }));

    std::vector<std::string> heardByFrame;
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        heardByFrame.push_back(fmt::format("{}", fmt::join(std::exchange(Heard, {}), ",")));
    }
    EXPECT_THAT(heardByFrame, ElementsAre("open", "", "", "1 messages", "1 messages", "close 3"));
}

TEST_F(SocketMessageTest, EverythingThatArrivedIsDeliveredAtTheUsualRateBeforeTheEnd)
{
    StartWithHeadSize();
    for (const bool isReset : {false, true}) {
        Testing::TcpPeer peer = Open();
        std::string stream;
        for (int i = 0; i < 120; ++i)
            stream += Frame("m");
        // These five bytes are a length of 7 and the text "cut", so the message stays incomplete
        // and must not show up among the 120, which come as 50 + 50 + 20.
        peer.Send(stream + Frame("cut off").substr(0, 5));
        isReset ? peer.Reset() : peer.Close();

        ASSERT_TRUE(StepUntilEnd());
        EXPECT_THAT(Heard,
                    ElementsAre("50 messages", "50 messages", "20 messages", isReset ? "error 10054" : "close 3"));
    }
}

TEST_F(SocketMessageTest, AFailureToSendDoesNotOvertakeWhatHadArrived)
{
    StartWithHeadSize();
    Testing::TcpPeer peer = Open();
    // A little more than the client's queue holds, so that the rest is still with the system when the send fails.
    const std::size_t count = ClientSocketWorker::MaxWaitEventCount + 20;
    // Two length bytes plus 1022 make 1024, one full chunk per message.
    for (std::size_t i = 0; i < count; ++i)
        peer.Send(Frame(std::string(1022, 'm')));
    ASSERT_TRUE(StepUntil([&] { return peer.HasSentAll(); }));
    peer.Reset();
    for (int i = 0; i < 10; ++i)
        Net->SocketSend(AsBytes("to nobody"));

    ASSERT_TRUE(StepUntilEnd());
    EXPECT_EQ(Messages.size(), count);
    EXPECT_EQ(Heard.back(), "error 10054");
}

TEST_F(SocketMessageTest, NothingIsHeldBackByARateOfZeroOrForAScriptThatCloses)
{
    StartWithHeadSize();
    // Read with a two-byte length, 20,000 zero bytes are 10,000 empty messages.
    const std::string backlog(20'000, '\0');
    Net->SetSocketPacketPerFrame(0);
    Open().Send(backlog);
    ASSERT_TRUE(StepUntilEnd());
    EXPECT_THAT(Heard, ElementsAre("close 3"));

    Net->SetSocketPacketPerFrame(1);
    Open().Send(backlog);
    ASSERT_TRUE(StepUntilHeard(1));
    // Much of the backlog still waits, yet the client's own close ends the connection in the next
    // frame.
    Net->SocketClose();
    Step();
    EXPECT_THAT(Heard, ElementsAre("1 messages", "close 3"));
    EXPECT_EQ(EndMessage, "Client Socket Close!");
}

TEST_F(SocketMessageTest, ABacklogComesInOneBatchOnceTheRateAllowsIt)
{
    StartWithHeadSize();
    Net->SetSocketPacketPerFrame(1);
    Testing::TcpPeer peer = Open();
    std::string stream;
    for (int i = 0; i < 2000; ++i)
        stream += Frame("m");
    peer.Send(stream);
    peer.Close();
    // Once the connection's threads have ended, every chunk waits in the queue, and the close waits behind the backlog.
    ASSERT_TRUE(Testing::WaitUntil([&] { return CountSocketThreads() == 0; }));
    // The 2000 * 3 = 6000 bytes are six chunks, taken in during these 20 frames although one
    // message is raised in each. The 1980 left can then come in a single batch.
    Step(20);
    Net->SetSocketPacketPerFrame(std::numeric_limits<int>::max());
    ASSERT_TRUE(StepUntilEnd());

    std::vector<std::string> expected(20, "1 messages");
    expected.insert(expected.end(), {"1980 messages", "close 3"});
    EXPECT_EQ(Heard, expected);
}

TEST_F(SocketMessageTest, AFastPeerIsMadeToWait)
{
    ClientSocketWorker worker("127.0.0.1", Server.Port());
    const Testing::TcpPeer peer = Server.Accept();
    // The buffers of the system hold a few MiB. A client without a bound would go on taking all that is offered.
    constexpr std::size_t offered = 64 << 20;
    const std::string piece(1 << 16, 'x');
    std::size_t taken = 0;
    // One refusal may be a short pause, so 500 in a row count as the peer being stopped.
    int refusalsInARow = 0;
    ASSERT_TRUE(Testing::WaitUntil([&] {
        const std::size_t sent = peer.TrySend(piece);
        taken += sent;
        refusalsInARow = sent == 0 ? refusalsInARow + 1 : 0;
        return refusalsInARow == 500 || taken >= offered;
    }));
    EXPECT_LT(taken, offered);

    std::size_t received = 0;
    // Being made to wait must lose nothing: once events are taken again, exactly the accepted
    // bytes come through.
    EXPECT_TRUE(Testing::WaitUntil([&] {
        while (const std::optional<ClientSocketEvent> event = worker.TakeEvent(false))
            received += event->Buffer.size();
        return received == taken;
    }));
}

} // namespace
} // namespace Trunel
