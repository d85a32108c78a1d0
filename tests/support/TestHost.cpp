/*
 * Owns the engine's life cycle. Start runs the first hook, builds the host and creates a scene;
 * Quit tears that down and runs the second hook; Restart does both with the same options.
 */
#include "support/TestHost.h"

#include "platform/engine/scene/Scene.h"

namespace Trunel::Testing {

TestHost::TestHost(Engine::HostOptions options, TestHostHooks hooks) : m_Options(std::move(options)), m_Hooks(hooks)
{
    m_Options.AppPath = AppDir.Path();
    m_Options.PersistentDataPath = DataDir.Path();
    Start();
}

TestHost::~TestHost()
{
    Quit();
}

void TestHost::Step(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i)
        m_Host->Step(seconds);
}

void TestHost::WriteConfig(std::string_view name, std::string_view text) const
{
    AppDir.Write("Resources/Config/" + std::string(name), text);
}

void TestHost::Quit()
{
    // After an explicit Quit there is no host left, and the destructor's call only repeats the
    // hook.
    if (m_Host)
        m_Host->NotifyQuit();
    // The host goes before the hook runs, so its teardown still finds what BeforeStart set up.
    m_Host.reset();
    m_Hooks.AfterQuit();
}

void TestHost::Restart()
{
    Quit();
    Start();
}

void TestHost::Start()
{
    m_Hooks.BeforeStart();
    m_Host.emplace(m_Options);
    Engine::Scenes::Create("Assets/Scenes/Start.scene");
}

} // namespace Trunel::Testing
