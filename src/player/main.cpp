#include "platform/base/File.h"
#include "platform/base/FormatError.h"
#include "platform/base/Json.h"
#include "player/ComponentCatalog.h"
#include "player/MainLoop.h"
#include "player/StartScene.h"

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

ExitStatus Play(const Options& options)
{
    CatchQuitSignals();
    Engine::Host host(options.Host);
    OpenApp(options.Host.AppPath);
    RunMainLoop(host, options);
    host.NotifyQuit();
    return ScriptsNeverStarted;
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
