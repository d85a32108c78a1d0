/*
 * Checks the order of behaviour callbacks, time, tasks and what happens when callbacks change the
 * hierarchy they run in. Probe passes the name of each callback to a listener, and most tests
 * append these names to Trace and compare the whole string. Step runs frames, so a test controls
 * exactly when deferred work happens.
 */
#include "platform/engine/scene/Behaviour.h"

#include "platform/engine/core/Tasks.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Scene.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <random>

namespace Trunel::Engine {
namespace {

/// Hands the name of each callback to the test.
class Probe final : public Behaviour {
public:
    using Listener = std::function<void(Probe&, std::string_view)>;
    explicit Probe(Listener listener) : m_Listener(std::move(listener)) {}

private:
    // The names end in a space so that joined traces stay readable.
    void OnCreate() override { m_Listener(*this, "create "); }
    void OnEnable() override { m_Listener(*this, "enable "); }
    void OnStart() override { m_Listener(*this, "start "); }
    void OnFrame() override { m_Listener(*this, "frame "); }
    void OnLateFrame() override { m_Listener(*this, "late "); }
    void OnDisable() override { m_Listener(*this, "disable "); }
    void OnDestroyed() override { m_Listener(*this, "destroyed "); }

    Listener m_Listener;
};

struct FrameLoop : testing::Test, Testing::TestHost {
    // Behaviours still send callbacks while the host shuts down. Quitting here, before the members
    // are destroyed, keeps Trace and Record alive for them.
    ~FrameLoop() override { Quit(); }

    std::string Trace;
    Probe::Listener Record = [this](Probe&, std::string_view callback) { Trace += callback; };
};

TEST_F(FrameLoop, CallbacksFollowTheActivityOfTheHierarchy)
{
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    // Under an inactive parent not even the create callback runs; it waits for activation.
    const Handle<Probe> probe = SceneObject::Create("Child", &parent.GetTransform()).AddComponent<Probe>(Record);
    Step();
    EXPECT_EQ(Trace, "");

    parent.SetActive(true);
    Step();
    EXPECT_EQ(std::exchange(Trace, ""), "create enable start frame late ");

    probe->SetEnabled(false);
    Step();
    probe->SetEnabled(true);
    // Destruction waits for the end of the frame, so the probe still gets its frame and late
    // callbacks. It is not started a second time after being enabled again.
    Destroy(&parent);
    EXPECT_TRUE(probe) << "until the end of the frame";
    Step();
    EXPECT_EQ(Trace, "disable enable frame late disable destroyed ");
    EXPECT_FALSE(probe);
}

TEST_F(FrameLoop, AnExceptionGoesToTheConsoleAndTheFrameGoesOn)
{
    // This one throws from each callback, including create, and is still called in later frames.
    Add<Probe>([](Probe&, std::string_view callback) { throw std::runtime_error(std::string(callback)); });
    Add<Probe>(Record);
    Step(2);
    EXPECT_EQ(Trace, "create enable start frame late frame late ");
    EXPECT_EQ(Console.Count("runtime_error: frame"), 2);
}

TEST_F(FrameLoop, OnlyScaledTimeFollowsTheTimeScale)
{
    Time::SetTimeScale(0.5F);
    // Two frames of 4 seconds: 8 unscaled, and at half speed 2 per frame and 4 in total.
    Step(2, 4);
    EXPECT_EQ(Time::GetDeltaTime(), 2);
    EXPECT_EQ(Time::GetTime(), 4);
    EXPECT_EQ(Time::GetUnscaledTime(), 8);
}

TEST_F(FrameLoop, TasksWorkOffTheMainThreadAndResumeOnIt)
{
    const std::thread::id main = std::this_thread::get_id();
    Tasks::Run([] { return std::this_thread::get_id(); },
               [&](TaskResult<std::thread::id>& worker) {
                   // Take hands over the result, or throws again what the worker threw, as the
                   // next task shows.
                   EXPECT_NE(worker.Take(), main);
                   EXPECT_EQ(std::this_thread::get_id(), main);
                   Trace += "resumed";
               });
    Tasks::Run([]() -> int { throw std::runtime_error("from the worker"); }, [](auto& result) { result.Take(); });
    ASSERT_TRUE(StepUntil([] { return Tasks::GetPendingCount() == 0; }));
    EXPECT_EQ(Trace, "resumed");
    EXPECT_TRUE(Console.Contains("from the worker"));

    // No frame runs after this, so the follow-up must be dropped when the host quits.
    Tasks::Run([] { return 0; }, [](auto&) { FAIL() << "resumed after the host had gone"; });
}

TEST_F(FrameLoop, CallbacksMayRearrangeAndDestroyAnything)
{
    const int objectsBefore = Object::GetLiveCount();
    std::mt19937 random(7);
    std::vector<Handle<SceneObject>> objects(24);
    std::map<InstanceId, std::string> traces;
    int budget = 0;

    // Notes the first two letters of the callbacks that mark a life, then does something random to
    // the objects, the probe or a scene. Its own actions can set off further callbacks and so
    // enter it again.
    Probe::Listener meddle = [&](Probe& probe, std::string_view callback) {
        if (callback != "frame " && callback != "late " && callback != "start ")
            traces[probe.GetInstanceID()] += callback.substr(0, 2);
        SceneObject* a = objects[random() % objects.size()].Get();
        SceneObject* b = objects[random() % objects.size()].Get();
        // The budget is shared by nested calls, so it limits both the work in a frame and the
        // depth of the recursion.
        if (--budget < 0 || !a || !b)
            return;
        switch (random() % 8) {
        // May destroy the very probe whose callback is running.
        case 0: return DestroyImmediate(random() % 2 ? static_cast<Object*>(a) : &probe);
        case 1: return Destroy(random() % 8 ? static_cast<Object*>(a) : &a->GetScene());
        case 2: return a->SetActive(!a->IsActiveSelf());
        case 3: return probe.SetEnabled(false);
        // Half of the draws land here. A move that would close a loop throws, and the exception
        // goes to the console.
        default: return a->GetTransform().SetParent(&b->GetTransform());
        }
    };
    for (int frame = 0; frame < 300; ++frame) {
        budget = 12;
        // A callback may have destroyed the last scene, so each frame brings a fresh one for the
        // objects it replaces.
        Scenes::SetActive(Scenes::Create("Scratch"));
        for (Handle<SceneObject>& object : objects) {
            if (!object) {
                object = SceneObject::Create("Object");
                object->AddComponent<Probe>(meddle);
            }
        }
        Step();
    }
    // Ends the remaining probes while the locals that the listener refers to still exist, and
    // completes their traces.
    Restart();

    EXPECT_EQ(Object::GetLiveCount(), objectsBefore);
    for (const auto& [id, trace] : traces) {
        std::string expected = "cr";
        // Grows the pattern to the trace's length: one create, any number of enable and disable
        // pairs, one destroy. For "crendide" one pair is added; an object never enabled gives
        // "crde".
        while (expected.size() + 2 < trace.size())
            expected += "endi";
        ASSERT_EQ(trace, expected + "de");
    }
}

} // namespace
} // namespace Trunel::Engine
