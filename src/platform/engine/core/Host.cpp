#include "platform/engine/core/Host.h"

#include "platform/engine/BuiltInTypes.h"
#include "platform/engine/core/Console.h"
#include "platform/engine/core/Tasks.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Behaviour.h"
#include "platform/engine/scene/World.h"

#include <stdexcept>

namespace Trunel::Engine {

namespace {

/// The whole path of a folder, without a separator at its end, whether the folder exists yet or not.
std::filesystem::path ResolveFolder(const std::filesystem::path& path)
{
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path / "."));
    // What does not exist yet is only made normal, and that keeps the separator before the ".".
    return resolved.has_filename() || !resolved.has_relative_path() ? resolved : resolved.parent_path();
}

} // namespace

Host::Host(HostOptions options) : m_Options(std::move(options))
{
    if (s_Current)
        throw std::logic_error("An engine host is already running.");
    m_Options.AppPath = ResolveFolder(m_Options.AppPath);
    m_Options.PersistentDataPath = ResolveFolder(m_Options.PersistentDataPath);
    s_Current = this;
    RegisterBuiltInTypes();
    // Made first so that they go last: the other services use them on their way out.
    Service<World>();
    Service<Tasks>();
}

Host::~Host()
{
    // Workers first, since their jobs may use what the components own.
    Service<Tasks>().Shutdown();
    World::Get().DestroyAll();
    while (!m_Services.empty()) {
        auto [index, service] = std::move(m_Services.back());
        m_Services.pop_back();
        service.reset();
        m_ServiceByIndex[index] = nullptr;
    }
    s_Current = nullptr;
}

Host& Host::Get()
{
    if (!s_Current)
        throw std::logic_error("No engine host is running.");
    return *s_Current;
}

void Host::Step(float unscaledSeconds)
{
    World& world = World::Get();
    Time::Advance(unscaledSeconds);
    RunPhase(FramePhase::Input);
    Service<Tasks>().ResumeFinished();
    world.StartBehaviours();
    RunPhase(FramePhase::Physics);
    world.RunFrameSteps();
    RunPhase(FramePhase::Animation);
    world.RunLateFrameSteps();
    RunPhase(FramePhase::Late);
    world.DestroyDoomed();
    RunPhase(FramePhase::Present);
}

void Host::NotifyPause(bool isPaused)
{
    World::Get().Broadcast([&](Behaviour& behaviour) { behaviour.OnAppPause(isPaused); });
}

void Host::NotifyQuit()
{
    World::Get().Broadcast([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

std::size_t Host::NewServiceIndex()
{
    static std::size_t count = 0;
    return count++;
}

void Host::AddService(std::size_t index, std::shared_ptr<void> service)
{
    m_ServiceByIndex.resize(std::max(m_ServiceByIndex.size(), index + 1));
    m_ServiceByIndex[index] = service.get();
    m_Services.emplace_back(index, std::move(service));
}

void Host::RunPhase(FramePhase phase)
{
    On(phase).ForEachHandler([](const Event<>::Handler& handler) { Guarded(handler); });
}

} // namespace Trunel::Engine
