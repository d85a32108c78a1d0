#pragma once

#include "platform/engine/render/backend/DrawList.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace Trunel::Engine {

/// The running engine's window. Minimising and restoring it are pause and resume, and closing it asks to quit.
class Window {
public:
    /// Opens at the size of the screen. Throws std::runtime_error when there is no display.
    explicit Window(const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Passes on what has happened since the last call. Call it before each frame, and while the app is paused.
    void PumpEvents();
    bool IsPaused() const { return m_IsPaused; }
    /// Draws the screen as it is now.
    void Present();

private:
    struct Native;

    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_WindowEvent& event);
    void SetPaused(bool isPaused);

    std::unique_ptr<Native> m_Native;
    FrameLists m_Frame;
    bool m_IsPaused = false;
};

} // namespace Trunel::Engine
