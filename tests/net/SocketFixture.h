#pragma once

#include "net/NetFixture.h"
#include "support/TcpServer.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace Trunel {

/// Each event is heard as "open", "<count> messages", "close <code>" or "error <code>".
class SocketFixture : public NetFixture {
protected:
    void StartWithHeadSize(int headSize = 2)
    {
        Start(fmt::format("[Socket]\nPacketHeadSize={}", headSize));
        Net->SocketStateOpen.Add([this](auto&, auto&) { Heard.emplace_back("open"); });
        Net->SocketStateClose.Add([this](auto&, const SocketEnd& e) { HearEnd("close", e); });
        Net->SocketStateError.Add([this](auto&, const SocketEnd& e) { HearEnd("error", e); });
        Net->SocketReceveMessages.Add([this](auto&, const SocketMessages& e) {
            Heard.push_back(fmt::format("{} messages", e.Messages.size()));
            for (const Bytes& message : e.Messages)
                Messages.emplace_back(message.Text());
        });
    }

    /// Connects, waits until the socket is open, and forgets what was heard so far.
    Testing::TcpPeer Open()
    {
        Heard.clear();
        Net->SocketConnect("127.0.0.1", Server.Port());
        EXPECT_TRUE(StepUntilHeard(1));
        EXPECT_THAT(Heard, ::testing::ElementsAre("open"));
        Heard.clear();
        EndMessage.clear();
        return Server.Accept();
    }

    /// Steps a few frames more, in which a second end would be heard.
    [[nodiscard]] bool StepUntilEnd()
    {
        const bool hasEnded = StepUntil([&] { return !EndMessage.empty(); });
        Step(3);
        return hasEnded;
    }

    /// What a server sends for one message.
    static std::string Frame(std::string_view payload, int headSize = 2)
    {
        std::string frame;
        for (std::size_t length = payload.size(); std::ssize(frame) < headSize; length /= 256)
            frame.insert(frame.begin(), static_cast<char>(length % 256));
        return frame.append(payload);
    }

    /// Counts the threads that the connections have named.
    static int CountSocketThreads()
    {
        int count = 0;
        for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
            std::string name;
            std::ifstream(thread.path() / "comm") >> name;
            count += name.starts_with("Socket") ? 1 : 0;
        }
        return count;
    }

    static std::ptrdiff_t CountDescriptors()
    {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    }

    Testing::TcpServer Server;
    std::vector<std::string> Messages;
    std::string EndMessage;

private:
    void HearEnd(std::string_view kind, const SocketEnd& end)
    {
        Heard.push_back(fmt::format("{} {}", kind, end.ErrorCode));
        EndMessage = end.ErrorMessage;
    }
};

} // namespace Trunel
