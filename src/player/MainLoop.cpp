#include "player/MainLoop.h"

#include "platform/engine/app/Application.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace Trunel::Player {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr std::chrono::milliseconds PausedPollInterval{50};

std::atomic<bool> s_IsQuitSignalled = false;

/// Keeps the frames to the target rate, and measures them.
class FramePacer {
public:
    /// Returns the seconds since the last frame began.
    float WaitForNextFrame()
    {
        const int target = Engine::Application::GetTargetFrameRate();
        const auto period = Clock::duration(std::chrono::seconds(1)) / (target > 0 ? target : DefaultFrameRate);
        // From when the last frame was due, so that oversleeping does not add up; but a slow frame is not made up for.
        m_Due = std::max(m_Due + period, Clock::now());
        std::this_thread::sleep_until(m_Due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(m_FrameStart, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point m_FrameStart = Clock::now();
    Clock::time_point m_Due = m_FrameStart;
};

} // namespace

void CatchQuitSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { s_IsQuitSignalled = true; });
    // A console whose reader has gone is no reason to skip the quit path.
    std::signal(SIGPIPE, SIG_IGN);
}

void RunMainLoop(Engine::Host& host, Engine::Window* window, const Options& options)
{
    FramePacer pacer;
    for (std::int64_t frame = 0; !options.Frames || frame < *options.Frames;) {
        const float seconds = options.FixedStep ? *options.FixedStep : pacer.WaitForNextFrame();
        if (window)
            window->PumpEvents();
        if (s_IsQuitSignalled || Engine::Application::IsQuitRequested())
            return;
        if (window && window->IsPaused()) {
            std::this_thread::sleep_for(PausedPollInterval);
            continue;
        }
        host.Step(seconds);
        ++frame;
        if (window)
            window->Present();
    }
}

} // namespace Trunel::Player
