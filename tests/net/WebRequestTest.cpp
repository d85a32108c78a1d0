/*
 * Drives the component's HTTP calls against a local server that can echo, refuse or hold back
 * answers. A request waits in a queue until one of a limited number of slots is free, and its
 * answer arrives while the engine is stepped: first the caller's callback, then the event for GET
 * or POST. RequestResource raises neither event, and callers asking for the same URL share one
 * running download. SetUp just installs the server's handler, so each test calls Start itself,
 * with the config it needs.
 */
#include "net/NetFixture.h"
#include "support/http/HttpServer.h"

#include <fmt/format.h>

namespace Trunel {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class WebRequestTest : public NetFixture {
protected:
    void SetUp() override
    {
        // The body is the path after the six characters of "/echo/"; other paths end in status
        // 404.
        Server.Handle([](const Testing::ServedRequest& request) -> std::optional<Testing::HttpAnswer> {
            if (request.Path.starts_with("/echo/"))
                return Testing::HttpAnswer{.Body = request.Path.substr(6)};
            return std::nullopt;
        });
    }

    WebRequestCallbacks Record(const std::string& name)
    {
        // The name is captured by value because the callbacks run after Record has returned, when
        // its argument may be gone.
        return {[this, name](auto&, const Bytes& result, float, const UserData& userData) {
                    Heard.push_back(fmt::format("{} got {}{}", name, result.Text(), userData.ToString()));
                },
                [this, name](auto&, const std::string& error, const UserData& userData) {
                    Heard.push_back(fmt::format("{} failed: {}{}", name, error, userData.ToString()));
                }};
    }

    void RecordEvents()
    {
        const auto success = [this](const char* name) {
            return [this, name](NetComponent&, WebRequestSuccessEventArgs& e) {
                Record(name).OnSuccess(e.Url, e.Result, e.Duration, e.UserData);
            };
        };
        const auto failure = [this](const char* name) {
            return [this, name](NetComponent&, WebRequestFailureEventArgs& e) {
                Record(name).OnFailure(e.Url, e.ErrorMessage, e.UserData);
            };
        };
        Net->HttpGetSuccess.Add(success("Get"));
        Net->HttpGetFailure.Add(failure("Get"));
        Net->HttpPostSuccess.Add(success("Post"));
        Net->HttpPostFailure.Add(failure("Post"));
    }

    std::string Echo(std::string_view text) const { return Server.Url("/echo/").append(text); }

    /// A request without a URL fails the moment it gets a slot, which shows whether one is free.
    bool IsASlotFree()
    {
        // The flag is shared because a request that gets no slot stays queued and may fail long
        // after this method has returned.
        auto hasFailed = std::make_shared<bool>(false);
        Net->RequestResource("", {.OnFailure = [hasFailed](auto&&...) { *hasFailed = true; }});
        return *hasFailed;
    }

    Testing::HttpServer Server;
};

TEST_F(WebRequestTest, TheCallerHearsFirstAndThenTheEventOfTheMethod)
{
    Start();
    RecordEvents();
    // One slot makes the requests run one after another, so the order of the entries is fixed. A
    // callback and an event give one entry each, which makes 2 + 2 + 1 + 2 + 1 + 1 = 9.
    Net->SetMaxWebRequestCount(1);
    Net->HttpGet(Echo("a"), {}, 0, Record("1"), "!");
    Net->HttpPost(Echo("b"), {}, "x", 0, Record("2"), "?");
    Net->HttpGet(Server.Url("/none"));
    Net->HttpPost(Server.Url("/none"), {}, {}, 0, Record("4"), "#");
    Net->RequestResource(Server.Url("/other"), Record("5"));
    Net->RequestResource(Echo("c"), Record("6"));
    EXPECT_THAT(Heard, IsEmpty());

    ASSERT_TRUE(StepUntilHeard(9));
    EXPECT_THAT(Heard, ElementsAre("1 got a!", "Get got a!", "2 got b?", "Post got b?", "Get failed: HTTP status 404",
                                   "4 failed: HTTP status 404#", "Post failed: HTTP status 404#",
                                   "5 failed: HTTP status 404", "6 got c"));
    EXPECT_EQ(Console.Count("[Trunel] Web Request Post " + Server.Url("/none") + " Error: HTTP status 404"), 1);
}

TEST_F(WebRequestTest, AFormIsEncodedOnlyWithoutAHeaderMap)
{
    const std::string formType = "application/x-www-form-urlencoded";
    // Without a header map the whole form is percent-encoded, including = and &. An empty map,
    // made by std::in_place, counts as given, so the form goes out unchanged but still gets the
    // form type. A null form sends an empty body.
    const struct {
        NetComponent::Header Header;
        NullableString Form;
        std::string Body;
        std::string ContentType;
    } cases[] = {
        {std::nullopt, "a=1&b=x y", "a%3d1%26b%3dx%20y", formType},
        {std::nullopt, std::nullopt, "", ""},
        {NetComponent::Header(std::in_place), "a=1&b=x y", "a=1&b=x y", formType},
        {{{{"Content-Type", "text/plain"}}}, std::string("a\0b", 3), std::string("a\0b", 3), "text/plain"},
        {{{{"Content-Type", "text/plain"}}}, std::nullopt, "", "text/plain"},
    };
    Start();
    for (const auto& test : cases) {
        Net->HttpPost(Echo("a"), test.Header, test.Form, 0, Record("post"));
        // The argument is computed before stepping, so this waits for one more answer.
        ASSERT_TRUE(StepUntilHeard(Heard.size() + 1));
        Testing::ServedRequest request = Server.Requests().back();
        EXPECT_EQ(request.Method, "POST");
        EXPECT_EQ(request.Body, test.Body);
        EXPECT_EQ(request.Headers["Content-Type"], test.ContentType);
    }
}

TEST_F(WebRequestTest, TenRunAtOnceAndTheNextStartsAfterTheCallbacksOfOne)
{
    Start();
    for (char name = 'a'; name < 'k'; ++name) {
        Server.Hold(fmt::format("/echo/{}", name));
        Net->HttpGet(Echo({&name, 1}), {}, 0, Record("held"));
    }
    // A null URL fails as soon as it gets a slot, so silence shows that the ten others hold
    // theirs.
    Net->HttpGet(std::nullopt, {}, 0, Record("eleventh"));
    ASSERT_TRUE(StepUntil([&] { return Server.Count() == 10; }));
    EXPECT_THAT(Heard, IsEmpty());

    Server.Release("/echo/e");
    ASSERT_TRUE(StepUntilHeard(1));
    // The wait was for one entry, yet both are there: the freed slot is used in the same frame,
    // after the callback.
    EXPECT_THAT(Heard, ElementsAre("held got e", "eleventh failed: Web Request Erorr: Url is null!"));
}

TEST_F(WebRequestTest, TheLimitHoldsWhenARequestFailsAsItStarts)
{
    Start();
    Net->SetMaxWebRequestCount(0);
    Net->HttpGet("", {}, 0, {.OnFailure = [&](auto&&...) { Net->HttpGet(Echo("from the callback")); }});
    Net->HttpGet(Echo("a"));
    Net->HttpGet(Echo("b"));
    Net->HttpGet("", {}, 0, Record("behind two"));
    Net->SetMaxWebRequestCount(2);
    EXPECT_FALSE(Console.Contains("Url is null")) << "raising the limit starts nothing by itself";

    // The probe sets the queue going. The first request fails and frees its slot, "a" and "b" take
    // both, and the last one and the probe have to wait, so the null URL is logged once.
    EXPECT_FALSE(IsASlotFree());
    EXPECT_EQ(Console.Count("Url is null"), 1);
    EXPECT_THAT(Heard, IsEmpty());
    EXPECT_TRUE(StepUntil([&] { return Server.Count() == 3 && Heard.size() == 1; }));
}

TEST_F(WebRequestTest, CallersOfOneResourceShareItsDownloadUntilItCompletes)
{
    Start();
    std::vector<Bytes> results;
    std::vector<float> durations;
    // keep captures itself by reference, so it has to outlive the requests. Its first call asks
    // for the same URL again, which must start a second download, as the first is complete.
    WebRequestCallbacks keep{[&](auto&, const Bytes& result, float duration, auto&) {
        results.push_back(result);
        durations.push_back(duration);
        if (results.size() == 1)
            Net->RequestResource(Echo("a"), keep);
    }};
    Server.Hold();
    Net->RequestResource(Echo("a"), keep);
    Step(1, 0.25F);
    Net->RequestResource(Echo("a"), keep);
    Step(1, 0.125F);
    Server.Release();

    ASSERT_TRUE(StepUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(Server.Count(), 2);
    EXPECT_EQ(results[0].data(), results[1].data());
    EXPECT_NE(results[0].data(), results[2].data());
    // The first caller waited 0.25 + 0.125 and the second joined after the 0.25. These fractions
    // are exact in binary, so they can be compared for equality.
    EXPECT_THAT(durations, ElementsAre(0.375F, 0.125F, 0.0F));
}

TEST_F(WebRequestTest, ACallbackThatThrowsCostsNeitherASlotNorAnotherAnswer)
{
    Start();
    RecordEvents();
    // Added after the recording handler, so "Get got b" is still heard before the throw.
    Net->HttpGetSuccess.Add([](auto&&...) { throw std::runtime_error("from the handler"); });
    Net->SetMaxWebRequestCount(1);
    const WebRequestCallbacks throwing{[](auto&&...) { throw std::runtime_error("from the callback"); }};
    Net->RequestResource(Echo("a"), throwing);
    Net->RequestResource(Echo("a"), Record("second"));
    Net->HttpGet(Echo("b"), {}, 0, throwing);

    ASSERT_TRUE(StepUntilHeard(2));
    EXPECT_THAT(Heard, ElementsAre("second got a", "Get got b"));
    EXPECT_EQ(Console.Count("from the callback"), 2);
    EXPECT_EQ(Console.Count("from the handler"), 1);
    EXPECT_TRUE(IsASlotFree());
}

TEST_F(WebRequestTest, TheConfiguredTimeOutAppliesToAllButResources)
{
    Start("[Http]\nTimeoutSec=1");
    Server.Hold();
    Net->RequestResource(Echo("a"), Record("resource"));
    Net->HttpGet(Echo("b"), {}, 100, Record("patient"));
    // A negative time-out takes the configured second, while 100 overrides it. The server is
    // released once this request has failed.
    Net->HttpGet(Echo("c"), {}, -1, Record("default"));
    ASSERT_TRUE(StepUntilHeard(1));
    Server.Release();

    ASSERT_TRUE(StepUntilHeard(3));
    EXPECT_THAT(Heard,
                ::testing::UnorderedElementsAre(StartsWith("default failed"), "resource got a", "patient got b"));
}

TEST_F(WebRequestTest, InitialisingAgainFromACallbackDropsWhatWasUnderWay)
{
    Start();
    Net->SetMaxWebRequestCount(2);
    Server.Hold("/echo/running");
    // While the callback runs, one request is under way and one waits. InitComponent drops both,
    // so releasing the held path must bring no entry.
    Net->HttpGet(Echo("a"), {}, 0, {[&](auto&&...) {
                     Net->InitComponent();
                     Server.Release("/echo/running");
                     Net->HttpGet(Echo("new"), {}, 0, Record("new"));
                 }});
    Net->HttpGet(Echo("running"), {}, 0, Record("running"));
    Net->HttpGet("", {}, 0, Record("waiting"));

    ASSERT_TRUE(StepUntilHeard(1));
    EXPECT_THAT(Heard, ElementsAre("new got new"));
}

TEST_F(WebRequestTest, QuittingDoesNotWaitForADownloadThatHangs)
{
    Start();
    Server.Hold();
    Net->RequestResource(Echo("a"), Record("resource"));
    // Waits for the server to see the request, so that a download is really under way when
    // quitting.
    ASSERT_TRUE(StepUntil([&] { return Server.Count() == 1; }));
    // The download has no time-out, and the server holds it until the test is over.
    Quit();
    EXPECT_THAT(Heard, IsEmpty());
}

} // namespace
} // namespace Trunel
