#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "net/NetComponent.h"
#include "platform/engine/core/Host.h"
#include "player/ComponentCatalog.h"
#include "player/StartScene.h"
#include "support/Bench.h"
#include "support/ConsoleCapture.h"
#include "support/TcpServer.h"
#include "support/TempDir.h"
#include "support/Wait.h"

namespace Trunel {
namespace {

constexpr std::size_t MessagesPerFrame = 50;

/// Fifty messages whose frames, with the head of two bytes that a socket has by default, fill the 1024 bytes that the
/// socket reads at a time: each chunk the server sends is one frame's batch.
std::vector<std::string> MakePayloads()
{
    std::vector<std::string> payloads;
    for (std::size_t i = 0; i < MessagesPerFrame; ++i)
        payloads.emplace_back(i < 26 ? 18 : 19, 'm');
    return payloads;
}

std::string MakeChunk(const std::vector<std::string>& payloads)
{
    std::string chunk;
    for (const std::string& payload : payloads)
        chunk.append({'\0', static_cast<char>(payload.size())}).append(payload);
    return chunk;
}

void Check(bool isMet, const char* problem)
{
    if (!isMet)
        throw std::runtime_error(problem);
}

/// A frame in which the scripts' handler receives one batch, against what the batch itself costs: fifty new messages
/// in a new array.
void MeasureSocketDelivery(Engine::Host& host)
{
    const std::vector<std::string> payloads = MakePayloads();
    const std::string chunk = MakeChunk(payloads);
    Check(chunk.size() == 1024, "The chunk does not fill one read.");

    const Testing::TcpServer server;
    auto& net = GameEntry::RequireComponent<NetComponent>();
    int batches = 0;
    bool isEveryBatchWhole = true;
    net.SocketReceveMessages.Add(
        [&](NetComponent&, const SocketMessages& e) {
            isEveryBatchWhole = isEveryBatchWhole && e.Messages.size() == MessagesPerFrame;
            ++batches;
        },
        &batches);
    net.SocketConnect("127.0.0.1", server.Port());
    const Testing::TcpPeer peer = server.Accept();

    // Until its chunk has come through the receive thread, a frame is idle and allocates nothing.
    const auto deliveringFrame = [&] {
        const int before = batches;
        peer.Send(chunk);
        Check(Testing::WaitUntil([&] {
                  host.Step(0);
                  return batches > before;
              }),
              "The messages did not arrive.");
    };
    const double frame = Bench::Allocations(deliveringFrame);
    Check(isEveryBatchWhole, "The messages did not arrive fifty a frame.");

    const double received = Bench::Allocations([&] {
        std::vector<Bytes> messages;
        messages.reserve(payloads.size());
        for (const std::string& payload : payloads)
            messages.push_back(Bytes::Copy(payload));
        Bench::DoNotOptimize(messages.data());
    });
    Bench::ReportAtMost("Heap allocations of a frame of 50 socket messages, beyond what scripts receive",
                        frame - received, 0);
    net.SocketDestroy();
    net.SocketReceveMessages.Remove(&batches);
}

} // namespace

void Bench::Run()
{
    const Testing::TempDir app;
    const Testing::TempDir data;
    Engine::Host host({.AppPath = app.Path(), .PersistentDataPath = data.Path()});
    Player::RegisterComponentTypes();
    Player::CreateStartScene({});
    // Start-up begins in the first frames, and its first step fails once the request for the web update
    // configuration, which has no address here, comes back from the transfer thread: on a busy machine, many frames
    // later. From then on, with no time passing, start-up stays in the wait for its retry and every component is idle.
    const auto step = [&] { host.Step(0); };
    {
        const Testing::ConsoleCapture console;
        Check(Testing::WaitUntil([&] {
                  step();
                  return console.Contains("[Trunel] Init Web Config Procedure Error!");
              }),
              "Start-up did not come to wait for its retry.");
    }
    ReportAtMost("Heap allocations of an idle frame, with every component", Allocations(step), 0);
    MeasureSocketDelivery(host);

    ReportAtMost("Heap allocations of a pool acquire and release",
                 Allocations([] { DoNotOptimize(ReferencePool::Acquire<NoParamEventArgs>().get()); }), 0);

    auto& base = GameEntry::RequireComponent<BaseComponent>();
    base.BeforeEnterBackground.Add([](BaseComponent&, auto& e) { DoNotOptimize(e.CurTimeStamp); });
    ReportAtMost("Heap allocations of raising an event",
                 Allocations([&] { RaiseEvent(base.BeforeEnterBackground, base, 1); }), 0);
}

} // namespace Trunel
