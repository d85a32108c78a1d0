#include "support/TestEngine.h"

#include "kernel/log/DefaultLogHelper.h"
#include "kernel/log/Log.h"
#include "kernel/pool/ReferencePool.h"
#include "platform/engine/scene/Scene.h"

namespace Trunel::Testing {

TestEngine::TestEngine(Engine::HostOptions options) : m_Options(std::move(options))
{
    m_Options.AppPath = AppDir.Path();
    m_Options.PersistentDataPath = DataDir.Path();
    Start();
}

TestEngine::~TestEngine()
{
    Quit();
}

void TestEngine::Step(int frames, float seconds)
{
    for (int i = 0; i < frames; ++i)
        m_Host->Step(seconds);
}

void TestEngine::WriteConfig(std::string_view name, std::string_view text) const
{
    AppDir.Write("Resources/Config/" + std::string(name), text);
}

void TestEngine::Quit()
{
    if (m_Host)
        m_Host->NotifyQuit();
    m_Host.reset();
    Log::SetHelper(nullptr);
    ReferencePool::ClearAll();
}

void TestEngine::Restart()
{
    Quit();
    Start();
}

void TestEngine::Start()
{
    // So that a test sees the runtime's messages without a BaseComponent.
    Log::SetHelper(std::make_shared<DefaultLogHelper>());
    m_Host.emplace(m_Options);
    Engine::Scenes::Create("Assets/Scenes/Start.scene");
}

} // namespace Trunel::Testing
