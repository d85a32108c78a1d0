/*
 * Checks the SDK components from Lua on a machine without an Android activity. Native code plays
 * the SDK's part by reporting results, which are queued and raised as script events during a later
 * Step. The tests cover what is held back before init, reports from many threads, handlers that
 * throw or destroy their component, and editions that are switched off. Scripts gather events with
 * listen(), and take() hands over what has been gathered.
 */
#include "bindings/SDKFixture.h"
#include "kernel/core/BaseComponent.h"
#include "sdk/morva/MorvaAndroidSDK.h"

namespace Trunel::Testing {
namespace {

/// Without a JVM: the reports come from native code.
struct SDKBindings : SDKFixture {
    // Taken from the manager of the component under test, so a call to it follows the path of a
    // real SDK result.
    MorvaSDKReporter Report = Sdk.GetMorvaSDK()->GetManager().GetInstance().GetReporter();
};

TEST_F(SDKBindings, WithoutAnActivityNothingIsSentOrReported)
{
    Run(R"(
        listen()
        morva:InitMorvaSDK()
        morva:Login()
        morva:Pay({roleID = 1})
        morva:PreloadAD("a")
        morva:ShowAD()
        ads:InitWbADSDK()
        ads:ShowAd("extra")
        sdk:InitComponent()
        assert(sdk:GetMorvaSDK() == morva and sdk:GetWbADSDK() == ads)
        assert(sdk.Transform:Find("MorvaSDK") and sdk.Transform:Find("WbADSDK"))
    )");
    Step(2);
    Run("expect(take(), {})");
    // The whole console is compared in order. PreloadAD prints nothing and loads nothing without
    // an activity, so the ShowAD after it finds no ad to show.
    EXPECT_THAT(Console.Lines(),
                testing::ElementsAre("[MorvaSDK] InitSDKSceneObject", "[WbADSDK] InitSDKSceneObject",
                                     "[MorvaSDK] InitSDK", "[MorvaAndroidSDK] Show AD Error: No Preload AD!"));
}

TEST_F(SDKBindings, ResultsAreRaisedOnlyAfterInitAndAShareNever)
{
    using enum MorvaSDKEventType;
    Run("listen()");
    // Reported before init and stepped once, so it is dropped for good: it does not turn up after
    // init either.
    Report({.EventType = Logout});
    Step();
    // Init is called twice to show that a result is still raised once. Of the five types below,
    // None and ShareResult must raise nothing, which leaves three texts.
    Run("morva:InitMorvaSDK() morva:InitMorvaSDK()");
    for (const MorvaSDKEventType type : {None, ShareResult, CheckWordResult, PhoneCodeResult, BindPhoneResult})
        Report({.EventType = type, .IsSuccess = true, .Result = "text"});
    Step();
    Run(R"(expect(take(), {"word text", "code text", "bind text"}))");
}

TEST_F(SDKBindings, ReportsOfManyThreadsArriveOnceEachAndInOrder)
{
    Run("morva:InitMorvaSDK()");
    // The threads share this one callback. It is declared before them because a jthread joins when
    // it is destroyed, so they end while the callback still exists.
    MorvaSDKJavaCallback callback("", Report, nullptr);
    std::vector<std::jthread> threads;
    for (int thread = 1; thread <= FloodThreads; ++thread) {
        threads.emplace_back([&callback, thread] {
            for (int number = 1; number <= FloodReports; ++number) {
                // Thread and number travel in the text, so that a lost, doubled or swapped report
                // can be told apart.
                callback.Invoke("OnSDKLoginSuccess", {std::to_string(thread) + " " + std::to_string(number)});
                std::this_thread::yield();
            }
        });
    }
    ExpectFlood();
}

TEST_F(SDKBindings, AHandlerThatThrowsDoesNotLoseThePaymentBehindIt)
{
    Run(R"(
        morva.MorvaSDKLogoutSuccess:Add(function() error("broken handler") end)
        listen()
        morva:InitMorvaSDK()
    )");
    // The logout is queued ahead of the payment, so its handler fails first. The error must cost
    // no more than its own report.
    Report({.EventType = MorvaSDKEventType::Logout});
    Report({.EventType = MorvaSDKEventType::PayResult, .IsSuccess = true});
    Step(2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken handler")));
    Run(R"(expect(take(), {"pay true"}))");
}

TEST_F(SDKBindings, AHandlerMayDestroyTheComponent)
{
    Run(R"(
        local owner = sdk.SceneObject
        morva.MorvaSDKLogoutSuccess:Add(function()
            if owner then Engine.Object.DestroyImmediate(owner) end
            owner = nil
        end)
        morva:InitMorvaSDK()
    )");
    // The first report destroys the component while the second of the same frame is still queued.
    // The next frame reports to a component that is already gone.
    for (int frame = 0; frame < 2; ++frame) {
        Report({.EventType = MorvaSDKEventType::Logout});
        Report({.EventType = MorvaSDKEventType::Logout});
        Step();
    }
    // The script still holds the dead component, and a call on it must raise an error instead of
    // crashing.
    Run(R"(expectError("MorvaSDK.Login", function() morva:Login() end))");
}

TEST_F(SDKBindings, OtherEditionsAreSwitchedOff)
{
    // The getters of switched-off editions return nil, which leaves just false in the table.
    // Storage forgets what it is given: after key was set to 1, reading it gives the default 5.
    // The function error is added as a handler, so it would raise an error if that event ever
    // fired.
    Run(R"(
        assert(sdk:IsMorvaSDK() and sdk:IsWbADSDK())
        for _, name in ipairs({"WXSDK", "DYSDK", "PelkanSDK", "HxADSDK", "CSJSDK"}) do
            expect({sdk["Is" .. name](sdk), sdk["Get" .. name](sdk)}, {false})
        end
        expect({sdk:GetTrunelSDK():IsH5IOS(), sdk:GetTrunelSDK():IsH5Android()}, {false, false})
        for _, host in ipairs({Trunel.WXSDK(), Trunel.DYSDK()}) do
            host:StorageSetIntSync("key", 1)
            expect({host:StorageGetIntSync("key", 5), host:StorageGetStringSync("key", "x")}, {5, "x"})
            expect({host:StorageHasKeySync("key"), host:GetPreferredFramesPerSecond()}, {false, -1})
        end
        Trunel.CSJSDK().CSJSDKVedioAdState:Add(error)
        Trunel.HxADSDK():InitHxADSDK("app", true)
    )");
}

TEST_F(SDKBindings, TheWebHostsEventsStaySilentAlsoWhenTheAppPausesAndQuits)
{
    SetGlobal("base", Add<BaseComponent>());
    // Both sides write into the same list, each with its own event names. Pause, resume and quit
    // must then show the three names of the base component and none of the web host's.
    Run(R"(
        local host = sdk:GetTrunelSDK()
        for _, event in ipairs({"TrunelSDKOnEnterForeground", "TrunelSDKOnEnterBackground", "TrunelSDKOnQuitGame"}) do
            host[event]:Add(function() table.insert(events, event) end)
        end
        for _, event in ipairs({"BeforeEnterBackground", "AfterEnterForeground", "QuitGame"}) do
            base[event]:Add(function() table.insert(events, event) end)
        end
    )");
    Engine::Host::Get().NotifyPause(true);
    Engine::Host::Get().NotifyPause(false);
    Engine::Host::Get().NotifyQuit();
    Step();
    Run(R"(expect(take(), {"BeforeEnterBackground", "AfterEnterForeground", "QuitGame"}))");
}

} // namespace
} // namespace Trunel::Testing
