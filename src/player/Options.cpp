/*
 * Reads the command line into the options that the player and its engine host start from. Each
 * option is bound to its field, so parsing fills the structure directly; checks that span options
 * or need a computed default follow the parse. Bad usage leaves as an exception, which the
 * program's entry point prints and turns into an exit status.
 */
#include "player/Options.h"

#include "platform/base/Strings.h"
#include "platform/engine/app/Device.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace Trunel::Player {
namespace {

Vector2Int ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Strings::Split(text, 'x');
    // A side that is not a number becomes 0 and fails the minimum of 1 below. The count is checked
    // as well, because "640" alone would give 640 for both sides, and "1x2x3" would give 1 and 3.
    const Vector2Int size(Strings::TryParseInt(sides.front()).value_or(0),
                          Strings::TryParseInt(sides.back()).value_or(0));
    if (sides.size() != 2 || std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Engine::Device::MaxTextureSize)
        throw CLI::ValidationError("--size", "expected WxH, such as 1280x720");
    return size;
}

std::filesystem::path DefaultDataPath()
{
    // A variable that is set but empty counts as not set, here and for HOME.
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && *data)
        return std::filesystem::path(data) / "trunel";
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        throw std::runtime_error("there is no home directory; give --data");
    return std::filesystem::path(home) / ".local/share/trunel";
}

} // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv)
{
    Options options;
    CLI::App app("Runs a game that trunel-pack has packed.", "trunel");
    app.add_option("APP_DIR", options.Host.AppPath, "The installed app")->required();
    app.add_option("--data", options.Host.PersistentDataPath, "The persistent data directory (default: the user's)");
    app.add_flag("--headless", options.Host.Headless, "No window and no sound");
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { options.Host.ScreenSize = ParseSize(text); }, "The screen, as WxH");
    app.add_option("--frames", options.Frames, "Quit after so many frames")->check(CLI::Range(1, INT_MAX));
    app.add_option("--fixed-step", options.FixedStep, "Seconds that every frame lasts, with no wait between frames");
    app.add_option("--screenshot", options.Screenshot, "Save the last frame as this PNG file");
    CLI::Option* classpath =
        app.add_option("--java-classpath", options.JavaClasspath, "Start a JVM on this class path");
    CLI::Option* activity =
        app.add_option("--java-activity", options.JavaActivity, "The class of the current activity");
    // Required both ways, so that giving either Java option without the other is an error.
    classpath->needs(activity);
    activity->needs(classpath);

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        return std::nullopt;
    }
    // The finite test is needed as well, because NaN is not <= 0 and would pass the second one.
    if (options.FixedStep && (!std::isfinite(*options.FixedStep) || *options.FixedStep <= 0))
        throw CLI::ValidationError("--fixed-step", "expected a number of seconds above 0");
    // Looked up only when no directory was given, so that --data also works without a home
    // directory.
    if (options.Host.PersistentDataPath.empty())
        options.Host.PersistentDataPath = DefaultDataPath();
    return options;
}

} // namespace Trunel::Player
