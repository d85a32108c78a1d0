#pragma once

#include "platform/engine/core/Host.h"

#include <optional>
#include <string>

namespace Trunel::Player {

struct Options {
    Engine::HostOptions Host{.Headless = false};
    /// Quit after so many frames.
    std::optional<int> Frames;
    /// Every frame lasts so many seconds, and follows the last without a wait.
    std::optional<float> FixedStep;
    /// Where to save the last frame; empty for nowhere.
    std::string Screenshot;
    std::string JavaClasspath;
    std::string JavaActivity;
};

/// Null when the command line only asked for help, which has been printed. Throws std::runtime_error for bad usage.
std::optional<Options> ParseOptions(int argc, const char* const* argv);

} // namespace Trunel::Player
