#pragma once

#include <cstdint>

namespace Trunel::Engine {

/// The clock of the frame loop, in seconds. It stands still during a frame.
class Time {
public:
    /// The duration of the frame, multiplied by the time scale.
    static float GetDeltaTime();
    static float GetUnscaledDeltaTime();
    /// Since the start.
    static double GetTime();
    static double GetUnscaledTime();
    static std::int64_t GetFrameCount();

    static float GetTimeScale();
    /// Throws std::invalid_argument for a scale that is negative or not finite.
    static void SetTimeScale(float scale);

private:
    friend class Host;
    static void Advance(float unscaledSeconds);
};

} // namespace Trunel::Engine
