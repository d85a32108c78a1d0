#pragma once

#include "platform/base/Bytes.h"
#include "platform/engine/asset/Asset.h"

#include <vector>

namespace Trunel::Engine {

struct AudioSamples {
    /// From -1 to 1. A frame holds one for each channel, left first.
    std::vector<float> Values;
    bool IsStereo = false;
    /// Frames a second.
    int Rate = 44100;

    /// More than two channels are mixed down. Any thread may call it. Throws FormatError.
    static AudioSamples FromWav(const Bytes& file);

    std::size_t GetFrameCount() const { return Values.size() / (IsStereo ? 2 : 1); }
};

/// A sound, loaded from a ".wav" file.
class AudioClip final : public Asset {
public:
    explicit AudioClip(AudioSamples samples) : m_Samples(std::make_shared<AudioSamples>(std::move(samples))) {}
    static void RegisterFormat();

    /// In seconds.
    float GetLength() const;
    /// For the sound device's thread, which must hold no engine object. Null once the clip is destroyed.
    const std::shared_ptr<const AudioSamples>& GetSamples() const { return m_Samples; }

private:
    void Dispose() override { m_Samples.reset(); }

    std::shared_ptr<const AudioSamples> m_Samples;
};

} // namespace Trunel::Engine
