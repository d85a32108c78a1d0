/*
 * Connects the native window to the engine: PumpEvents drains the event queue into input, screen
 * size, pause and quit, and Present records the current frame and hands it to the presenter.
 * Native keeps the video subsystem, the window and the presenter together, since each depends on
 * the one before it. Pointer positions and key codes are converted to the engine's conventions
 * before they are posted.
 */
#include "platform/engine/window/Window.h"

#include "platform/engine/app/Application.h"
#include "platform/engine/app/Device.h"
#include "platform/engine/app/Screen.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/Graphics.h"
#include "platform/engine/window/Presenter.h"

#include <fmt/format.h>

namespace Trunel::Engine {
namespace {

// The video subsystem must be running, as the driver has no name before that. An offscreen driver
// is accepted when the hint asked for it, and refused when the library fell back to it.
Sdl::Owned<SDL_Window> OpenNativeWindow(const std::string& title)
{
    // Finding no display, the library would go on with a window that nobody can see.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("There is no display.");
    const Vector2Int size = Screen::GetSize();
    return Sdl::Require(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                         SDL_WINDOW_RESIZABLE));
}

KeyCode ToKeyCode(SDL_Keycode key)
{
    switch (key) {
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    // Up to SDLK_DELETE, which is 127, key codes are character codes that KeyCode shares: the A
    // key is 97 in both. Arrow codes lie far above that range and are mapped by name; other keys
    // up there become None.
    default: return key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
    }
}

void PostPointerAt(int x, int yFromTop)
{
    // SDL counts rows from the top and the engine from the bottom: on a screen 720 high, 20 from
    // the top becomes 700.
    Input::PostMouseMove(Vector2(x, Screen::GetSize().y - yFromTop));
}

void PostButton(const SDL_MouseButtonEvent& event)
{
    // SDL numbers left, middle and right 1, 2 and 3; the side buttons from 4 up are ignored.
    if (event.button > SDL_BUTTON_RIGHT)
        return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The move goes first, so that the button changes at the event's own position even if no
    // motion event came before it.
    PostPointerAt(event.x, event.y);
    Input::PostMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

} // namespace

// Members are built in this order and destroyed in reverse: the window needs the video subsystem,
// and the renderer must go before its window.
struct Window::Native {
    class VideoSystem {
    public:
        VideoSystem()
        {
            // The hints come before initialisation, which reads some of them. Click-through makes
            // the click that focuses the window count as a button press too.
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
            SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
            // New textures start with linear filtering. The backdrop keeps it, while the presenter
            // sets the filter of each texture copy itself.
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
                throw std::runtime_error(fmt::format("There is no display: {}", SDL_GetError()));
        }
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
        VideoSystem(const VideoSystem&) = delete;
        VideoSystem& operator=(const VideoSystem&) = delete;
    };

    explicit Native(const std::string& title) : Frame(OpenNativeWindow(title)), Output(*Frame) {}

    VideoSystem Video;
    Sdl::Owned<SDL_Window> Frame;
    Presenter Output;
};

Window::Window(const std::string& title) : m_Native(std::make_unique<Native>(title)) {}

Window::~Window() = default;

void Window::PumpEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event) != 0;)
        OnEvent(event);
    // Neither call does anything unless it changes the state.
    if (Screen::GetSleepTimeout() == Screen::NeverSleep)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::Present()
{
    // The presenter reads the lists by reference, so they can be emptied only after it returns.
    Graphics::Record(m_Frame);
    m_Native->Output.Present(m_Frame);
    // The lists hold on to their textures.
    m_Frame.Scene.Reset({});
    m_Frame.Overlay.Reset({});
}

void Window::OnEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Application::Quit(); break;
    case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
    // The copies are made again as they are next drawn.
    case SDL_RENDER_DEVICE_RESET: m_Native->Output.ForgetTextures(); break;
    case SDL_MOUSEMOTION: PostPointerAt(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: PostButton(event.button); break;
    case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // A held key sends further key-down events marked as repeats. Dropping them leaves one
        // press and one release.
        if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None && event.key.repeat == 0)
            Input::PostKey(key, event.type == SDL_KEYDOWN);
        break;
    default: break;
    }
}

void Window::OnWindowEvent(const SDL_WindowEvent& event)
{
    // Each side is clamped by itself, so 0x720 becomes 1x720 and the screen never has an empty
    // side.
    if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Screen::SetSize(glm::clamp(Vector2Int(event.data1, event.data2), 1, Device::MaxTextureSize));
    else if (event.event == SDL_WINDOWEVENT_MINIMIZED)
        SetPaused(true);
    else if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED)
        SetPaused(false);
}

void Window::SetPaused(bool isPaused)
{
    // Only a change is passed on: maximising a window that is already running sends no second
    // resume. The flag is up to date before the listeners run.
    if (std::exchange(m_IsPaused, isPaused) != isPaused)
        Host::Get().NotifyPause(isPaused);
}

} // namespace Trunel::Engine
