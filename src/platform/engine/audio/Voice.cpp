/*
 * Resamples a clip by moving a fractional frame position along it. AddTo reads the value there for
 * each output frame and then calls Advance, while Skip advances by time alone. Advance also wraps
 * the position and ends a voice that does not loop.
 */
#include "platform/engine/audio/Voice.h"

#include <cmath>

namespace Trunel::Engine {

// The position is worked out from m_Samples, which is declared before it and so already set;
// `samples` has been moved from by then.
Voice::Voice(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings)
    : Settings(settings),
      m_Samples(std::move(samples)),
      m_Position(settings.Pitch < 0 ? static_cast<double>(m_Samples->GetFrameCount() - 1) : 0)
{
}

void Voice::AddTo(std::span<float> output, int channels, int rate)
{
    // Standing still, a voice would hold the speaker at one level.
    if (Settings.IsPaused || !std::isnormal(Settings.Pitch))
        return;
    for (std::size_t i = 0; i + channels <= output.size() && !m_IsFinished; i += channels) {
        const float left = GetValue(0) * Settings.Volume;
        const float right = m_Samples->IsStereo ? GetValue(1) * Settings.Volume : left;
        if (channels == 1) {
            output[i] += (left + right) / 2;
        } else {
            output[i] += left;
            output[i + 1] += right;
        }
        Advance(static_cast<double>(m_Samples->Rate) / rate);
    }
}

void Voice::Skip(double seconds)
{
    if (!Settings.IsPaused && std::isnormal(Settings.Pitch))
        Advance(seconds * m_Samples->Rate);
}

void Voice::Advance(double frames)
{
    const auto length = static_cast<double>(m_Samples->GetFrameCount());
    m_Position += frames * Settings.Pitch;
    if (m_Position >= 0 && m_Position < length)
        return;
    m_IsFinished |= !Settings.IsLooping;
    // The second fmod brings a negative position into range: with 100 frames, -0.5 becomes 99.5.
    m_Position = std::fmod(std::fmod(m_Position, length) + length, length);
}

/// Between the two nearest frames. After the last comes the first again, or silence.
float Voice::GetValue(std::size_t channel) const
{
    const std::vector<float>& values = m_Samples->Values;
    const std::size_t stride = m_Samples->IsStereo ? 2 : 1;
    const auto frame = static_cast<std::size_t>(m_Position);
    // Stereo values alternate between left and right: frame 3 of channel 1 is at index 7, and its
    // next value at 9.
    const std::size_t index = frame * stride + channel;
    const float afterLast = Settings.IsLooping ? values[channel] : 0;
    const float next = index + stride < values.size() ? values[index + stride] : afterLast;
    return std::lerp(values[index], next, static_cast<float>(m_Position - static_cast<double>(frame)));
}

} // namespace Trunel::Engine
