#pragma once

#include "platform/engine/core/Host.h"
#include "platform/engine/scene/SceneObject.h"
#include "support/ConsoleCapture.h"
#include "support/TempDir.h"
#include "support/Wait.h"

#include <optional>

namespace Trunel::Testing {

/// What a layer above the engine sets up before each engine starts, and clears after it has quit.
struct TestHostHooks {
    void (*BeforeStart)() = [] {};
    void (*AfterQuit)() = [] {};
};

/// The real engine, headless, in folders of its own, with its frames stepped by hand. A fixture derives from it.
class TestHost {
public:
    static constexpr float FrameSeconds = 1.0F / 60;

    /// The options' paths are replaced by AppDir and DataDir.
    explicit TestHost(Engine::HostOptions options = {}, TestHostHooks hooks = {});
    ~TestHost();

    void Step(int frames = 1, float seconds = FrameSeconds);

    /// Steps frames until the condition holds. How many that takes depends on the machine, and so does the game
    /// time that passes, unless `seconds` is 0.
    template <class Condition>
    [[nodiscard]] bool StepUntil(Condition condition, float seconds = 0)
    {
        return WaitUntil([&] {
            if (condition())
                return true;
            Step(1, seconds);
            return static_cast<bool>(condition());
        });
    }

    /// Puts a component on a new scene object.
    template <class T, class... Args>
    T& Add(Args&&... arguments)
    {
        Engine::SceneObject& object = Engine::SceneObject::Create(Engine::TypeOf<T>().GetName());
        return object.AddComponent<T>(std::forward<Args>(arguments)...);
    }

    /// Writes a packaged configuration file, such as "Game.txt".
    void WriteConfig(std::string_view name, std::string_view text) const;

    /// Takes the quit path and shuts the engine down; the folders stay.
    void Quit();
    /// Quits, and starts a new engine on the same folders.
    void Restart();

    TempDir AppDir;
    TempDir DataDir;
    ConsoleCapture Console;

private:
    void Start();

    Engine::HostOptions m_Options;
    TestHostHooks m_Hooks;
    std::optional<Engine::Host> m_Host;
};

} // namespace Trunel::Testing
