#pragma once

#include "platform/base/Event.h"
#include "platform/base/Math.h"

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

namespace Trunel::Engine {

enum class RuntimePlatform { Android, IOS, Web, Desktop };

struct HostOptions {
    /// What is installed: built-in resources and streaming assets. Read only.
    std::filesystem::path AppPath;
    /// Where the game keeps its files.
    std::filesystem::path PersistentDataPath;
    /// The desktop player stands in for a phone, and reads the phone's configuration.
    RuntimePlatform Platform = RuntimePlatform::Android;
    Vector2Int ScreenSize{1280, 720};
    /// No window and no sound device.
    bool Headless = true;
};

/// The points of a frame at which the engine's systems do their work, in order.
enum class FramePhase {
    Input,
    // Finished tasks resume, and new behaviours get OnStart.
    Physics,
    // Behaviours get OnFrame.
    Animation,
    // Behaviours get OnLateFrame.
    Late,
    // Objects handed to Destroy go.
    Present,
};

/// The running engine. One exists at a time; the static classes (Time, Application, Scenes...) speak for it.
/// Destroying it joins its threads, destroys every scene and drops every service, so a new one starts clean.
class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Throws std::logic_error when there is none.
    static Host& Get();
    static bool Exists() { return s_Current != nullptr; }

    /// The host's one T, made on first use and dropped after the scenes, latest first. This is where a system keeps
    /// what would otherwise be global. Main thread only.
    template <class T>
    static T& Service()
    {
        static const std::size_t index = NewServiceIndex();
        Host& host = Get();
        if (index >= host.m_ServiceByIndex.size() || !host.m_ServiceByIndex[index])
            host.AddService(index, std::make_shared<T>());
        return *static_cast<T*>(host.m_ServiceByIndex[index]);
    }

    const HostOptions& GetOptions() const { return m_Options; }

    /// Raised once a frame. What a handler throws goes to the console, and the frame goes on.
    Event<>& On(FramePhase phase) { return m_Phases[static_cast<std::size_t>(phase)]; }

    /// Runs one frame that follows the last by so many real seconds.
    void Step(float unscaledSeconds);
    /// Tells the behaviours that the app goes to the background, or has returned.
    void NotifyPause(bool isPaused);
    /// Tells the behaviours that the app quits.
    void NotifyQuit();

private:
    static std::size_t NewServiceIndex();
    void AddService(std::size_t index, std::shared_ptr<void> service);
    void RunPhase(FramePhase phase);

    static inline Host* s_Current = nullptr;

    HostOptions m_Options;
    std::array<Event<>, static_cast<std::size_t>(FramePhase::Present) + 1> m_Phases;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> m_Services;
    std::vector<void*> m_ServiceByIndex;
};

} // namespace Trunel::Engine
