/*
 * Drives the net component from Lua against test servers: HTTP requests, a framed socket exchange
 * and the load of a web update configuration. Handlers that the scripts register call hear(),
 * which appends its arguments as one row to the global table heard. The C++ side steps the engine
 * until enough rows are there and then compares the whole table, so a missing, doubled or
 * misplaced row fails the test.
 */
#include "bindings/ScriptTest.h"
#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "net/NetComponent.h"
#include "support/TcpServer.h"
#include "support/http/HttpServer.h"

namespace Trunel {
namespace {

class NetBindingsTest : public Testing::ScriptTest {
protected:
    void SetUp() override
    {
        // The socket test below relies on this two-byte head in the bytes it expects and sends.
        WriteConfig("Game.txt", "[Socket]\nPacketHeadSize=2");
        Add<ConfigComponent>();
        Add<NetComponent>();
        GameEntry::InitComponents();
        Run(R"(
            net = Trunel.GameEntry.GetComponent("NetComponent")
            heard = {}
            function hear(...) heard[#heard + 1] = {...} end
        )");
    }

    [[nodiscard]] bool StepUntilHeard(int count)
    {
        return StepUntil([&] { return Eval<int>("#heard") >= count; });
    }
};

TEST_F(NetBindingsTest, TheOverloadsOfARequestAreToldApartByTheirArguments)
{
    Testing::HttpServer server;
    server.Handle([](Testing::ServedRequest request) {
        return Testing::HttpAnswer{request.Headers["X-Game"] + request.Body, request.Path == "/bad" ? 400 : 200};
    });
    SetGlobal("url", server.Url("/"));
    // With one request at a time the answers come in the order of the calls, which the comparison
    // below needs.
    Run(R"(
        net:SetMaxWebRequestCount(1)
        net.HttpGetSuccess:Add(function(sender, e) hear("get", e.Result, e.UserData) expect(sender, net) end)
        net.HttpPostSuccess:Add(function(_, e) hear("post", e.Result, e.UserData) end)
        net.HttpPostFailure:Add(function(_, e) hear(e.Url, e.ErrorMessage, e.UserData) end)
        local callbacks = Trunel.WebRequestCallbacks(function(_, result, _, data) hear("own", result, data) end)

        net:HttpGet(url)
        net:HttpGet(url, {["X-Game"] = "1"}, 5, {tag = 2})
        net:HttpGet(url, nil, 0, callbacks, 3)
        net:HttpPost(url, nil, "a b", 0, callbacks)
        net:HttpPost(url, {}, "a b\0", 0, "five")
        net:HttpPost(url .. "bad", nil, nil, 0, nil, 6)
        net:RequestResource(url, callbacks, 7)
        expectError("HttpGet", net.HttpGet, net, url, nil, 0, "no callbacks", 8)
    )");
    ASSERT_TRUE(StepUntilHeard(9));
    // Seven requests give nine rows: the third and fourth are heard twice, first by their own
    // callbacks and then by the event. RequestResource raises no event. The body "a b" arrives as
    // a%20b when the headers are nil, but unchanged when they are a table.
    Run(R"(expect(heard, {
        {"get", ""}, {"get", "1", {tag = 2}}, {"own", "", 3}, {"get", "", 3}, {"own", "a%20b"}, {"post", "a%20b"},
        {"post", "a b\0", "five"}, {url .. "bad", "HTTP status 400", 6}, {"own", "", 7}}))");
}

TEST_F(NetBindingsTest, AScriptTalksToAServer)
{
    using namespace std::string_literals;
    const Testing::TcpServer server;
    SetGlobal("port", server.Port());
    // In 16 bits 65536 + port would wrap round to the right port, so the call has to raise an
    // error instead of connecting.
    Run(R"(
        net.SocketStateOpen:Add(function() net:SocketSend("a\0b") hear("open") end)
        net.SocketReceveMessages:Add(function(_, e) hear(e.Messages) end)
        net.SocketStateClose:Add(function(_, e) hear(e.ErrorCode, e.ErrorMessage) end)
        expectError("SocketConnect", net.SocketConnect, net, "127.0.0.1", 65536 + port)
        net:SocketConnect("127.0.0.1", port)
    )");
    ASSERT_TRUE(StepUntilHeard(1));
    Testing::TcpPeer peer = server.Accept();
    // The head says 5: two bytes of text length and the three bytes of the text, so 2 + 5 = 7
    // bytes arrive.
    EXPECT_EQ(peer.Receive(7), "\0\5\0\3a\0b"s);
    // Two packets in one send: head 2 with the bytes x and zero, then head 0, which is heard as an
    // empty message.
    peer.Send("\0\2x\0\0\0"s);
    peer.Close();
    ASSERT_TRUE(StepUntilHeard(3));
    Run(R"(expect(heard, {{"open"}, {{"x\0", ""}}, {3, "Client Socket Close!"}}))");
}

TEST_F(NetBindingsTest, AScriptLoadsTheWebUpdateConfiguration)
{
    Testing::HttpServer cdn;
    cdn.Answer("/web.ini", {.Body = "[Config]\nPatchVersion=7"});
    WriteConfig("ProjectEnv.txt", "[Env]\nBranch=b");
    WriteConfig("UpdateConfig.txt", "[b]\nWebUpdateIniPath=/web.ini\nMajorCdnKeyRootUrl=" + cdn.Url());
    Run(R"(
        config = Trunel.GameEntry.GetComponent("ConfigComponent")
        config:InitWebUpdateConfig(hear)
    )");
    ASSERT_TRUE(StepUntilHeard(1));
    // web.ini has no PatchDir, so the last call gives nil and adds no third entry to the table.
    Run(R"(expect({heard, config:GetWebPatchVersion(), config:LoadWebUpdateConfig("PatchDir")}, {{{true}}, "7"}))");
}

} // namespace
} // namespace Trunel
