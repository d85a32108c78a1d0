/*
 * Checks how components register with the kernel, how a driver initialises them and starts the
 * chain, and how pauses, quitting, passing frames and audio changes reach BaseComponent. The test
 * components append to a string held by the fixture, so one comparison covers both which calls
 * came and in what order. The fixture is also the engine: a test adds components to it, steps
 * frames or notifies the host, then compares the trace, the captured console or the data
 * directory.
 */
#include "kernel/core/BaseComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/core/IProcedureStarter.h"
#include "kernel/core/IRecycler.h"
#include "kernel/core/InitComponent.h"
#include "kernel/file/FileComponent.h"
#include "kernel/log/Log.h"
#include "kernel/util/TimeUtil.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/core/Time.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

namespace Trunel {
namespace Impostors {

/// Adds its name to a trace whenever the kernel calls it.
struct Traced : QoComponentBase, IProcedureStarter, IRecycler {
    Traced(std::string& trace, int priority) : QoComponentBase(priority), Trace(trace) {}

    void InitComponent() override
    {
        // Written before the throw below, so an initialisation that fails still leaves its name,
        // and a repeated one would leave it twice.
        Trace += GetType().GetName() + " ";
        if (IsBroken)
            throw std::runtime_error("broken");
    }
    void StartProcedure() override { Trace += "started "; }
    void GC() override { InitComponent(); }

    std::string& Trace;
    bool IsBroken = false;
};

// The kernel knows the components above it by name only.
struct ProcedureComponent : Traced {
    using Traced::Traced;
};
struct ResourceComponent : Traced {
    using Traced::Traced;
};
// Derived from ResourceComponent so that a lookup that accepted subclasses would find it under its
// base's name.
struct UIComponent : ResourceComponent {
    using ResourceComponent::ResourceComponent;
};

} // namespace Impostors

namespace {

struct Components : testing::Test, Testing::TestEngine {
    std::string Trace;
};

TEST_F(Components, AreFoundByTheirExactNameAndTheFirstStays)
{
    auto& first = Add<Impostors::UIComponent>(Trace, 0);
    // The second component of the same name is reported but not registered. Destroying it must
    // leave the entry of the first one in place.
    DestroyImmediate(&Add<Impostors::UIComponent>(Trace, 0));

    EXPECT_TRUE(Console.Contains("[Trunel] QoComponent Type \"UIComponent\" is Already Exist!"));
    EXPECT_EQ(GameEntry::GetComponent<Impostors::UIComponent>(), &first);
    EXPECT_EQ(GameEntry::GetComponent<Impostors::ResourceComponent>(), nullptr) << "its base";
    EXPECT_EQ(GameEntry::GetComponent("uicomponent"), nullptr);
}

TEST_F(Components, TheDriverWaitsThenInitialisesByPriorityThenStartsTheChain)
{
    Add<Impostors::ProcedureComponent>(Trace, -1);
    Add<Impostors::UIComponent>(Trace, 0);
    Add<Impostors::ResourceComponent>(Trace, 10);
    const Engine::Handle<InitComponent> driver = Add<InitComponent>();
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        Trace += "| ";
    }
    // The first frame only waits, the second initialises from priority 10 down to -1, the third
    // starts the chain. "started" comes once, though each of the three components implements
    // IProcedureStarter.
    EXPECT_EQ(Trace, "| ResourceComponent UIComponent ProcedureComponent | started | | ");
    // The handle turns false once the driver is destroyed, which has happened by the fourth frame.
    EXPECT_FALSE(driver);
}

TEST_F(Components, AnInitialisationThatThrowsIsNotRepeated)
{
    Add<Impostors::ProcedureComponent>(Trace, -1);
    Add<Impostors::ResourceComponent>(Trace, 10).IsBroken = true;
    Add<InitComponent>();
    Step(5);
    // The throw also ends the round: ProcedureComponent, next by priority, is not initialised, yet
    // the chain starts.
    EXPECT_EQ(Trace, "ResourceComponent started ");
}

TEST_F(Components, DoGCRecyclesTheUIBeforeTheResources)
{
    Add<Impostors::ResourceComponent>(Trace, 10);
    Add<Impostors::UIComponent>(Trace, 0);
    Add<BaseComponent>().DoGC();
    // The resources were added first and have the higher priority, so neither of these decides the
    // order here.
    EXPECT_EQ(Trace, "UIComponent ResourceComponent ");
}

TEST_F(Components, OnlyAChangeBetweenForegroundAndBackgroundIsRaised)
{
    auto& base = Add<BaseComponent>();
    base.BeforeEnterBackground.Add([&](auto&, BeforeEnterBackgroundEventArgs& e) {
        EXPECT_LE(TimeUtil::TimeStamp() - e.CurTimeStamp, 60);
        Trace += "background ";
    });
    base.AfterEnterForeground.Add([&](auto&, auto&) { Trace += "foreground "; });
    // The game begins in the foreground, so the first false changes nothing, and neither do the
    // repeats: five notifications give two events.
    for (const bool isPaused : {false, true, true, false, false})
        Engine::Host::Get().NotifyPause(isPaused);
    EXPECT_EQ(Trace, "background foreground ");
}

TEST_F(Components, QuittingClosesEveryFileEvenWhenAHandlerThrows)
{
    auto& base = Add<BaseComponent>();
    auto& files = Add<FileComponent>();
    files.InitComponent();
    files.SetFileString("a", "open");
    base.QuitGame.Add([](auto&, auto&) { Log::Fatal("last words"); });

    Engine::Host::Get().NotifyQuit();
    const std::string log = files.ListFiles("Logs").value().at(0);
    EXPECT_THAT(DataDir.Read(log), testing::HasSubstr("[Fatal] last words"));
    // Only a closed file can be moved, so these two moves show that "a" and the log were closed
    // despite the throwing handler.
    EXPECT_TRUE(files.MoveFile("a", "b"));
    EXPECT_TRUE(files.MoveFile(log, "c"));
}

TEST_F(Components, ThePoolIsDroppedEverySixtyScaledSeconds)
{
    Add<BaseComponent>();
    ReferencePool::Add<NoParamEventArgs>(1);
    Engine::Time::SetTimeScale(0.5F);
    // At half speed, 119 steps of one second make 59.5 scaled seconds; the next step reaches 60.
    Step(119, 1);
    EXPECT_EQ(ReferencePool::GetCount(), 1);
    Step(1, 1);
    EXPECT_EQ(ReferencePool::GetCount(), 0);
}

TEST_F(Components, ANewAudioDeviceGetsALargerBufferAndOneEvent)
{
    auto& base = Add<BaseComponent>();
    base.InitComponent();
    // Initialised twice on purpose: a second subscription would make the trace "changed changed ".
    base.InitComponent();
    base.AudioConfigurationChanged.Add([&](auto&, auto&) { Trace += "changed "; });
    Engine::AudioSettings::ConfigurationChanged().Raise(true);

    EXPECT_EQ(Trace, "changed ");
    EXPECT_EQ(Engine::AudioSettings::GetConfiguration().DspBufferSize, 1024);
    EXPECT_TRUE(Console.Contains("deviceWasChanged: True"));
    EXPECT_NE(Engine::SceneObject::Find("AudioRoot"), nullptr);
}

} // namespace
} // namespace Trunel
