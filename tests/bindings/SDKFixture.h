/*
 * Puts an SDKComponent on the test engine and turns the reports of its two facades into plain text
 * that scripts can compare. The constructor brings up the configuration before the SDK and then
 * defines `listen()` and `take()`; no event is recorded until a script calls `listen()`.
 * ExpectFlood adds handlers of its own instead, and steps the engine until the logins of several
 * threads have come through.
 */
#pragma once

#include "bindings/ScriptTest.h"
#include "kernel/config/ConfigComponent.h"
#include "sdk/SDKComponent.h"
#include "sdk/morva/MorvaSDK.h"

namespace Trunel::Testing {

/// Scripts have the globals `sdk`, `morva` and `ads`. After `listen()`, `take()` gives the events since its last call,
/// each as one text.
class SDKFixture : public ScriptTest {
protected:
    // ExpectFlood counts in a Lua table of four zeros, so another number here needs another table
    // there.
    static constexpr int FloodThreads = 4;
    static constexpr int FloodReports = 250;

    SDKFixture()
    {
        Add<ConfigComponent>().InitComponent();
        Sdk.InitComponent();
        // A handler looks up the global `events` when it runs, so once `take()` has swapped in a
        // new table, later reports go there and the taken one stays as it was. A line is the label
        // and its fields, such as "init true 0".
        Run(R"(
            sdk = Trunel.GameEntry.GetComponent("SDKComponent")
            morva, ads = sdk:GetMorvaSDK(), sdk:GetWbADSDK()
            events = {}
            function take()
                local taken = events
                events = {}
                return taken
            end
            local function note(facade, event, label, ...)
                local fields = {...}
                facade[event]:Add(function(sender, e)
                    assert(sender == facade)
                    local line = label
                    for _, field in ipairs(fields) do line = line .. " " .. tostring(e[field]) end
                    table.insert(events, line)
                end)
            end
            function listen()
                note(morva, "MorvaSDKInitResult", "init", "IsSuccess", "ErrorCode")
                note(morva, "MorvaSDKLoginResult", "login", "IsSuccess", "LoginJsonResult")
                note(morva, "MorvaSDKLogoutSuccess", "logout")
                note(morva, "MorvaSDKDoPayResult", "pay", "IsSuccess")
                note(morva, "MorvaSDKADResult", "ad", "IsFinish")
                note(morva, "MorvaCheckWordResult", "word", "Extra")
                note(morva, "MorvaSDKPhoneCodeResult", "code", "Extra")
                note(morva, "MorvaSDKBindPhoneResult", "bind", "Extra")
                note(ads, "WbADSDKInitResult", "ads", "IsSuccess", "ErrorCode", "ErrorMsg")
                note(ads, "WbADSDKLoadAdState", "load", "State", "ErrorCode", "ErrorMsg")
                note(ads, "WbADSDKVedioAdState", "video", "State", "ErrorCode", "ErrorMsg")
            end
        )");
    }

    /// Expects the logins "thread number" from threads 1 to FloodThreads, each counting from 1 to FloodReports.
    void ExpectFlood()
    {
        Sdk.GetMorvaSDK()->MorvaSDKLoginResult.Add(
            [main = std::this_thread::get_id()](auto&, auto&) { EXPECT_EQ(std::this_thread::get_id(), main); });
        // Each number must be one more than the thread's last, so a lost, repeated or reordered
        // login raises an error here.
        Run(R"lua(
            latest, total = {0, 0, 0, 0}, 0
            morva.MorvaSDKLoginResult:Add(function(_, e)
                local thread, number = e.LoginJsonResult:match("(%d+) (%d+)")
                thread, total = tonumber(thread), total + 1
                expect(tonumber(number), latest[thread] + 1)
                latest[thread] = tonumber(number)
            end)
        )lua");
        ASSERT_TRUE(StepUntil([&] { return Eval<int>("total") >= FloodThreads * FloodReports; }));
        // Gives a login beyond the 4 * 250 = 1000 time to arrive: a 251st of one thread passes the
        // check above but leaves 251 in `latest`.
        Step();
        EXPECT_THAT(Eval<std::vector<int>>("latest"), testing::Each(FloodReports));
    }

    SDKComponent& Sdk = Add<SDKComponent>();
};

} // namespace Trunel::Testing
