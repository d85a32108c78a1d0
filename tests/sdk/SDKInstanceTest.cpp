/*
 * Tests how reports from the SDK reach the game. A reporter puts an event in the instance's queue,
 * and nothing is handled until Update runs, either called directly or by the scene object's
 * behaviour during a step. Events are pooled and come back for reuse after a dispatch. The tests
 * cover handlers that throw or report again, the reuse of events, and a scene object and reporter
 * that outlive their instance.
 */
#include "platform/engine/scene/Scene.h"
#include "sdk/morva/MorvaSDKInstance.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {
namespace {

struct SDKCore : testing::Test, TestEngine {
    void Report(int code) const { Instance->GetReporter()({MorvaSDKEventType::InitFailure, code}); }

    std::shared_ptr<MorvaSDKInstance> Instance = std::make_shared<MorvaSDKInstance>();
    std::vector<int> Seen;
};

TEST_F(SDKCore, ADispatchHandlesExactlyWhatWasWaitingWhateverHandlersDo)
{
    Instance->ResultCallback = [&](const MorvaSDKReport& report) {
        Seen.push_back(report.InitResultCode);
        // Reports during the dispatch, so 4 has to wait for the next Update instead of extending
        // this one.
        if (report.InitResultCode == 1)
            Report(4);
        if (report.InitResultCode < 3)
            throw std::runtime_error("handler " + std::to_string(report.InitResultCode));
    };
    for (const int code : {1, 2, 3})
        Report(code);

    // The throws from 1 and 2 do not keep 3 from being handled. The first exception reaches the
    // caller once the batch is done, and the second is logged.
    EXPECT_THAT([&] { Instance->Update(); }, testing::ThrowsMessage<std::runtime_error>("handler 1"));
    EXPECT_EQ(Console.Count("handler 2"), 1);
    EXPECT_THAT(Seen, testing::ElementsAre(1, 2, 3));
    Instance->Update();
    // Finds nothing waiting, which shows that 4 was handled once.
    Instance->Update();
    EXPECT_THAT(Seen, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(SDKCore, EventsComeBackClearedAndOldestFirst)
{
    std::vector<const SDKEventBase*> events;
    for (int i = 0; i < 2; ++i) {
        SDKInstanceBase::EventPointer sdkEvent = Instance->AllocEvent();
        static_cast<MorvaSDKEvent&>(*sdkEvent).Result = "token";
        // The address is noted before the event is moved into the queue, to recognise it when the
        // pool hands it out again.
        events.push_back(sdkEvent.get());
        Instance->AddEvent(std::move(sdkEvent));
    }
    Instance->Update();
    for (const SDKEventBase* expected : events) {
        const SDKInstanceBase::EventPointer sdkEvent = Instance->AllocEvent();
        EXPECT_EQ(sdkEvent.get(), expected);
        EXPECT_EQ(static_cast<MorvaSDKEvent&>(*sdkEvent).Result, std::nullopt);
    }
}

TEST_F(SDKCore, OneSceneObjectDispatchesAndMayOutliveItsInstance)
{
    Instance->ResultCallback = [&](const MorvaSDKReport& report) { Seen.push_back(report.InitResultCode); };
    Engine::SceneObject& other = Engine::SceneObject::Create("Other");
    auto& behaviour = Instance->CreateSDKSceneObject<MorvaSDKComponent>(nullptr, "First");
    // The second call returns the existing behaviour and ignores both the parent and the name it
    // is given.
    EXPECT_EQ(&Instance->CreateSDKSceneObject<MorvaSDKComponent>(&other, "Second"), &behaviour);
    EXPECT_EQ(Engine::SceneObject::Find("Second"), nullptr);
    EXPECT_NE(&behaviour.GetSceneObject().GetScene(), &other.GetScene()) << "kept across loads";

    Report(1);
    Step();
    // Taken while the instance lives and called after it is gone: the report must be dropped, and
    // the step after it must not dispatch.
    const MorvaSDKReporter late = Instance->GetReporter();
    Instance.reset();
    late({MorvaSDKEventType::InitFailure, 2});
    Step();
    EXPECT_THAT(Seen, testing::ElementsAre(1));
}

} // namespace
} // namespace Trunel::Testing
