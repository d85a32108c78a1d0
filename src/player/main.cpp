#include "platform/base/File.h"
#include "platform/base/FormatError.h"
#include "platform/base/Json.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/render/Graphics.h"
#include "platform/java/VirtualMachine.h"
#include "player/ComponentCatalog.h"
#include "player/MainLoop.h"
#include "player/StartScene.h"
#include "script/LuaComponent.h"

#include <fmt/format.h>

namespace Trunel::Player {
namespace {

enum ExitStatus { Success = 0, ScriptsNeverStarted = 1, BadUsageOrApp = 2 };

void OpenApp(const std::filesystem::path& appPath)
{
    const std::filesystem::path description = appPath / "app.json";
    RegisterComponentTypes();
    try {
        CreateStartScene(Json::Parse(File::ReadAll(description).Text()));
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", description.native(), error.what()));
    }
}

/// Our own Java classes are installed beside the program.
std::string WithOwnClasses(const std::string& classPath)
{
    const std::filesystem::path jar = std::filesystem::read_symlink("/proc/self/exe").replace_filename("trunel.jar");
    return fmt::format("{}:{}", classPath, jar.native());
}

ExitStatus Play(const Options& options)
{
    CatchQuitSignals();
    Engine::Application::ReturnLargeBlocksWhenFreed();
    // Outlives the components, but starts after them: it passes real crashes on to a crash agent that came first.
    std::optional<Java::VirtualMachine> java;
    Engine::Host host(options.Host);
    OpenApp(options.Host.AppPath);
    if (!options.JavaActivity.empty())
        java.emplace(WithOwnClasses(options.JavaClasspath)).StartActivity(options.JavaActivity);
    std::optional<Engine::Window> window;
    if (!options.Host.Headless)
        window.emplace("Trunel");
    RunMainLoop(host, window ? &*window : nullptr, options);

    // Drawn before the quit path takes anything away, and saved after it, so that a bad path cannot skip it.
    const Engine::Image lastFrame = options.Screenshot.empty() ? Engine::Image() : Engine::Graphics::CaptureScreen();
    const bool hasStarted = LuaComponent::HaveScriptsStarted();
    host.NotifyQuit();
    if (!lastFrame.IsEmpty())
        File::WriteAll(options.Screenshot, lastFrame.EncodePng());
    return hasStarted ? Success : ScriptsNeverStarted;
}

} // namespace
} // namespace Trunel::Player

int main(int argc, char** argv)
{
    using namespace Trunel::Player;
    try {
        const std::optional<Options> options = ParseOptions(argc, argv);
        return options ? Play(*options) : Success;
    } catch (const std::exception& error) {
        fmt::print(stderr, "trunel: {}\n", error.what());
        return BadUsageOrApp;
    }
}
