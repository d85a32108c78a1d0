/*
 * Runs HttpClient against small local servers and folders and checks what comes back. Fetch waits
 * for a result and turns it into one string, so a test can compare a body or an error alike. The
 * servers also record their requests, which shows what the client really sent, or that it sent
 * nothing. The tests cover failures, file URLs, certificates, redirects, connection reuse and the
 * proxy settings.
 */
#include "platform/base/net/HttpClient.h"

#include "platform/base/net/Url.h"
#include "support/LoopbackPort.h"
#include "support/TempDir.h"
#include "support/http/HttpServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Trunel {
namespace {

using ::testing::HasSubstr;
using Testing::HttpServer;

/// The body, or else the error.
std::string Fetch(HttpClient& client, HttpRequest request)
{
    const HttpResult result = client.Send(std::move(request)).get();
    return result.Error ? "failed: " + *result.Error : std::string(result.Body.Text());
}

Testing::HttpAnswer RedirectTo(const std::string& location, int status = 302)
{
    return {.Body = "moved", .Status = status, .Headers = {{"Location", location}}};
}

TEST(HttpClient, EveryKindOfFaultFailsTheRequestAndTheNextOneWorks)
{
    const Testing::TempDir folder;
    const Testing::LoopbackPort closed;
    HttpServer server;
    const HttpServer untrusted({.IsSecure = true});
    server.Answer("/ok", {.Body = "ok"});
    server.Answer("/busy", {.Body = "busy", .Status = 503});
    server.Answer("/short", {.Body = std::string(1000, 'x'), .IsCutShort = true});
    server.Answer("/loop", RedirectTo("/loop"));
    server.Answer("/nowhere", {.Status = 301});
    server.Hold("/slow");
    // Pairs a request with words that its error must contain. The body of 1000 bytes that is cut
    // short must be reported with "500 bytes", and the held /slow must run into its limit of 1
    // second.
    const std::pair<HttpRequest, const char*> cases[] = {
        {{fmt::format("http://127.0.0.1:{}/", closed.Number())}, "connect"},
        {{server.Url("/busy")}, "HTTP status 503"},
        {{server.Url("/short")}, "500 bytes"},
        {{.Url = server.Url("/slow"), .TimeoutSec = 1}, "timed out"},
        {{untrusted.Url("/")}, "certificate"},
        {{server.Url("/loop")}, "Too many redirects"},
        {{server.Url("/nowhere")}, "without a location"},
        {{server.Url("/header"), {{"A", "1\r\nB: 2"}}}, "line break"},
        {{server.Url("/header"), {{"A\nB", "2"}}}, "invalid name"},
        {{"update.ini"}, "Not an absolute URL"},
        {{fmt::format("gopher://127.0.0.1:{}/", server.Port())}, "not supported"},
        {{Url::FromPath((folder / "missing").string())}, "No such file"},
        {{Url::FromPath(folder.Path().string())}, "No such file"},
    };
    HttpClient client;
    for (const auto& [request, error] : cases) {
        EXPECT_THAT(Fetch(client, request), AllOf(::testing::StartsWith("failed: "), HasSubstr(error))) << request.Url;
        // The same client goes on to a good request, so a fault that left it stuck would show
        // here.
        EXPECT_EQ(Fetch(client, {server.Url("/ok")}), "ok");
    }
    // Both requests with bad headers must fail before anything is sent.
    EXPECT_EQ(server.Count("/header"), 0);
}

TEST(HttpClient, ReadsTheSameFilesFromAFolderAndFromAServer)
{
    const Testing::TempDir folder;
    const std::string content = std::string(700'000, '\0') + "end";
    folder.Write("a b/\xC3\xA9.ini", content);
    folder.Write("empty", "");
    HttpServer server;
    server.ServeFolder(folder.Path());
    HttpClient client;
    for (const std::string& root : {Url::FromPath(folder.Path().string()), server.Url()}) {
        // Compared inside EXPECT_TRUE so that a failure doesn't print 700,000 bytes. The query
        // must not become part of the file name.
        EXPECT_TRUE(Fetch(client, {root + "/a b/\xC3\xA9.ini?time=1"}) == content) << root;
        EXPECT_EQ(Fetch(client, {root + "/empty"}), "");
    }

    server.Stop();
    EXPECT_THAT(Fetch(client, {server.Url("/empty")}), HasSubstr("connect"));
    server.Start();
    EXPECT_EQ(Fetch(client, {server.Url("/empty")}), "");
}

TEST(HttpClient, HttpsChecksTheHostNameAndNeverFallsBackToHttp)
{
    const Testing::TempDir folder;
    folder.Write("secret", "secret");
    HttpServer plain;
    HttpServer secure({.IsSecure = true});
    secure.Answer("/ok", {.Body = "ok"});
    secure.Answer("/down", RedirectTo(plain.Url("/landing")));
    plain.Answer("/up", RedirectTo(secure.Url("/ok")));
    plain.Answer("/up-and-down", RedirectTo(secure.Url("/down")));
    plain.Answer("/file", RedirectTo(Url::FromPath((folder / "secret").string())));

    // This client is given the certificate of secure, so the failures below are due to the host
    // name or the redirect.
    HttpClient client(secure.CertificatePath());
    EXPECT_EQ(Fetch(client, {plain.Url("/up")}), "ok");
    EXPECT_THAT(Fetch(client, {fmt::format("https://127.0.0.1:{}/ok", secure.Port())}), HasSubstr("host name"));
    EXPECT_EQ(Fetch(client, {secure.Url("/down")}), "failed: Refused a redirect from https to http.");
    // The rule covers later hops too: the step from http up to https is followed, and the step
    // back down is refused.
    EXPECT_EQ(Fetch(client, {plain.Url("/up-and-down")}), "failed: Refused a redirect from https to http.");
    EXPECT_EQ(Fetch(client, {plain.Url("/file")}), "failed: Refused a redirect from http to file.");
    EXPECT_EQ(plain.Count("/landing"), 0);
}

TEST(HttpClient, ARedirectKeepsCredentialsAtHomeAndABodyOnlyWhenItsStatusSaysSo)
{
    HttpServer home;
    HttpServer away;
    // The relative location resolves to /second. 307 keeps the POST and its body; the 303 after it
    // turns the request into a GET without one.
    home.Answer("/first", RedirectTo("second", 307));
    home.Answer("/second", RedirectTo(away.Url("/third"), 303));
    away.Answer("/third", {.Body = "arrived"});

    HttpClient client;
    EXPECT_EQ(Fetch(client, {home.Url("/first"), {{"Authorization", "token"}, {"X-Game", "1"}}, "body"}), "arrived");
    Testing::ServedRequest second = home.Requests().at(1);
    EXPECT_EQ(second.Method + second.Body + second.Headers["Authorization"], "POSTbodytoken");
    Testing::ServedRequest third = away.Requests().at(0);
    // Authorization stays behind because the server has changed, while X-Game goes along: "GET",
    // no body, no token, "1".
    EXPECT_EQ(third.Method + third.Body + third.Headers["Authorization"] + third.Headers["X-Game"], "GET1");
}

TEST(HttpClient, ReusesItsConnection)
{
    HttpServer server({.KeepsConnections = true});
    HttpClient client;
    Fetch(client, {server.Url("/a")});
    Fetch(client, {server.Url("/b")});
    // The same client port on both requests means that they shared one connection.
    EXPECT_EQ(server.Requests().at(0).ClientPort, server.Requests().at(1).ClientPort);
}

TEST(HttpClient, UsesTheProxyOfTheEnvironmentExceptForLoopback)
{
    HttpServer proxy;
    HttpServer server;
    proxy.Handle([](auto&) { return Testing::HttpAnswer{.Body = "proxied"}; });
    server.Answer("/", {.Body = "direct"});
    setenv("http_proxy", proxy.Url().c_str(), 1);
    // Replaces an inherited no_proxy, so the direct answer below comes from the loopback rule and
    // not from this list.
    setenv("no_proxy", "nothing.test", 1);
    {
        HttpClient client;
        // This name merely begins like a loopback address and must still go to the proxy.
        EXPECT_EQ(Fetch(client, {"http://127.game.test/"}), "proxied");
        EXPECT_EQ(Fetch(client, {server.Url("/")}), "direct");
    }
    unsetenv("http_proxy");
}

} // namespace
} // namespace Trunel
