#pragma once

#include "e2e/Game.h"
#include "platform/engine/render/Image.h"

#include <gmock/gmock.h>

namespace Trunel::Testing {

/// Plays the sample by a tour: a Lua text that runs as a coroutine beside the game, from the moment the menu is up.
/// The game quits when it ends. Besides the scripting API it has:
///
///     wait(condition)   frames(count)   -- let the game run
///     find(name)                        -- an element of a view on the screen
///     click(name)                       -- touches the middle of that element
///     open(screen)                      -- from the menu or back to it, by its button
class SampleTest : public ::testing::Test, public Game {
public:
    SampleTest() { UseSample(); }

    /// Returns the console, in which an error fails the test.
    std::string Tour(std::string_view tour, Arguments arguments = {});
    /// What was on the screen at the end of the last tour.
    Engine::Image LastFrame() const;
};

} // namespace Trunel::Testing
