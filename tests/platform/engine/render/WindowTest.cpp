/*
 * Feeds made-up SDL events to a window and checks what reaches behaviours, the screen, the
 * application and the input state. Send queues an event and pumps the window at once. Pausing and
 * resizing show directly after the pump, whereas input waits for the next Step.
 */
#include "platform/engine/window/Window.h"

#include "RenderFixture.h"
#include "platform/engine/app/Application.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/input/Input.h"

#include <SDL.h>

namespace Trunel::Engine {
namespace {

using namespace Testing;

class WindowTest : public RenderFixture {
protected:
    WindowTest()
    {
        // Has to be set before the window starts SDL's video, which reads it then. The dummy
        // driver needs no display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        Shown.emplace("Test");
    }

    void Send(SDL_Event event)
    {
        SDL_PushEvent(&event);
        Shown->PumpEvents();
    }

    void SendWindowEvent(Uint8 what, int width = 0, int height = 0)
    {
        Send({.window{.type = SDL_WINDOWEVENT, .event = what, .data1 = width, .data2 = height}});
    }

    // Optional because a plain member would be built before the constructor's body has set the
    // driver.
    std::optional<Window> Shown;
};

TEST_F(WindowTest, MinimisingPausesResizingResizesAndClosingQuits)
{
    struct Sleeper : Behaviour {
        void OnAppPause(bool isPaused) override { Heard.push_back(isPaused); }
        std::vector<bool> Heard;
    };
    const auto& sleeper = Add<Sleeper>();
    // Restoring a window that is not minimised and minimising it twice tell behaviours nothing
    // new, so they hear one true and later one false.
    for (const Uint8 what : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED})
        SendWindowEvent(what);
    EXPECT_TRUE(Shown->IsPaused());
    SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(sleeper.Heard, testing::ElementsAre(true, false));

    SendWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 100, 0);
    // A height of 0 is raised to 1, and presenting must still work.
    EXPECT_EQ(Screen::GetSize(), Vector2Int(100, 1));
    Shown->Present();

    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    Screen::SetSleepTimeout(Screen::NeverSleep);
    EXPECT_FALSE(Application::IsQuitRequested());
    // Quitting is only recorded as a request. The same pump also brings the sleep setting to SDL.
    Send({.type = SDL_QUIT});
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowTest, InputTakesEffectInTheNextFrameAndEdgesLastForOne)
{
    Send({.button{.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 7, .y = 10}});
    Send({.key{.type = SDL_KEYDOWN, .keysym{.sym = SDLK_LEFT}}});
    Send({.key{.type = SDL_KEYDOWN, .keysym{.sym = SDLK_w}}});
    // Down and up within one frame leave the key not held, yet both edges are seen.
    Send({.key{.type = SDL_KEYUP, .keysym{.sym = SDLK_w}}});
    Send({.wheel{.type = SDL_MOUSEWHEEL, .preciseY = -2}});
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::LeftArrow));

    Step();
    // SDL counts y from the top and Input from the bottom: 60 - 10 = 50.
    EXPECT_EQ(Input::GetMousePosition(), Vector2(7, 50));
    EXPECT_EQ(Input::GetWheelDelta(), -2);
    EXPECT_TRUE(Input::WasMouseButtonPressed(MouseButton::Right) && !Input::WasMouseButtonPressed(MouseButton::Left));
    EXPECT_TRUE(Input::WasKeyPressed(KeyCode{'w'}) && Input::WasKeyReleased(KeyCode{'w'}));
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode{'w'}));

    // A repeat from the keyboard is no new press, so the frame has no events while the key stays
    // held.
    Send({.key{.type = SDL_KEYDOWN, .repeat = 1, .keysym{.sym = SDLK_LEFT}}});
    Step();
    EXPECT_TRUE(Input::IsKeyHeld(KeyCode::LeftArrow) && Input::IsMouseButtonHeld(MouseButton::Right));
    EXPECT_TRUE(Input::GetEvents().empty());

    // Nobody asks in the frame of the release.
    Input::PostKey(KeyCode::LeftArrow, false);
    // The first frame takes in the release, and the second must no longer report it.
    Step(2);
    EXPECT_FALSE(Input::IsKeyHeld(KeyCode::LeftArrow) || Input::WasKeyReleased(KeyCode::LeftArrow));
}

} // namespace
} // namespace Trunel::Engine
