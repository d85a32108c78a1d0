#pragma once

#include "platform/engine/window/Window.h"
#include "player/Options.h"

namespace Trunel::Player {

/// From here on SIGINT and SIGTERM end the main loop rather than the process.
void CatchQuitSignals();

/// Steps frames until the game, the window or a signal asks to quit, or the last of the options' frames has run.
/// No frame runs while the window is minimised. Without a window nothing is drawn.
void RunMainLoop(Engine::Host& host, Engine::Window* window, const Options& options);

} // namespace Trunel::Player
