/*
 * Holds one clock per host, which moves only in Advance, so all readers between two calls see the
 * same values.
 */
#include "platform/engine/core/Time.h"

#include "platform/engine/core/Host.h"

#include <cmath>
#include <stdexcept>

namespace Trunel::Engine {
namespace {

struct FrameClock {
    float Scale = 1;
    float Delta = 0;
    float UnscaledDelta = 0;
    // Totals are doubles because a float would soon round away the small steps added each frame.
    double Elapsed = 0;
    double UnscaledElapsed = 0;
    std::int64_t Frames = 0;
};

FrameClock& Clock()
{
    return Host::Service<FrameClock>();
}

} // namespace

float Time::GetDeltaTime()
{
    return Clock().Delta;
}

float Time::GetUnscaledDeltaTime()
{
    return Clock().UnscaledDelta;
}

double Time::GetTime()
{
    return Clock().Elapsed;
}

double Time::GetUnscaledTime()
{
    return Clock().UnscaledElapsed;
}

std::int64_t Time::GetFrameCount()
{
    return Clock().Frames;
}

float Time::GetTimeScale()
{
    return Clock().Scale;
}

void Time::SetTimeScale(float scale)
{
    // A NaN would stay in the elapsed total for good, and a negative scale would run it backwards.
    // Zero is allowed and pauses scaled time.
    if (!std::isfinite(scale) || scale < 0)
        throw std::invalid_argument("The time scale must be finite and not negative.");
    Clock().Scale = scale;
}

void Time::Advance(float unscaledSeconds)
{
    FrameClock& clock = Clock();
    clock.UnscaledDelta = unscaledSeconds;
    // A new scale counts from the next Advance on: 0.02 seconds at scale 0.5 gives a Delta of
    // 0.01.
    clock.Delta = unscaledSeconds * clock.Scale;
    clock.Elapsed += clock.Delta;
    clock.UnscaledElapsed += unscaledSeconds;
    ++clock.Frames;
}

} // namespace Trunel::Engine
