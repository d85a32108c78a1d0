#pragma once

#include "platform/engine/audio/AudioClip.h"

#include <span>

namespace Trunel::Engine {

struct VoiceSettings {
    float Volume = 1;
    float Pitch = 1;
    bool IsLooping = false;
    bool IsPaused = false;
};

/// One playing of a clip.
class Voice {
public:
    /// `samples` has at least one frame. With a negative pitch the voice starts from the end.
    Voice(std::shared_ptr<const AudioSamples> samples, const VoiceSettings& settings);

    VoiceSettings Settings;

    bool IsFinished() const { return m_IsFinished; }
    /// Adds the next frames to `output`, which has one or two channels at that rate.
    void AddTo(std::span<float> output, int channels, int rate);
    /// Goes on without a sound.
    void Skip(double seconds);

private:
    void Advance(double frames);
    float GetValue(std::size_t channel) const;

    std::shared_ptr<const AudioSamples> m_Samples;
    /// In frames of the clip.
    double m_Position;
    bool m_IsFinished = false;
};

} // namespace Trunel::Engine
