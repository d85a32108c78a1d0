#pragma once

#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/Voice.h"
#include "platform/engine/core/Host.h"

#include <map>
#include <mutex>

namespace Trunel::Engine {

/// Adds up the playing sources for the sound device, which it opens when the first one plays. Without a device the
/// frame loop lets them run on silently, in real time. Mix may be called on any thread, the rest on the main thread.
class AudioMixer {
public:
    AudioMixer();
    ~AudioMixer();
    static AudioMixer& Get() { return Host::Service<AudioMixer>(); }

    Event<bool> ConfigurationChanged;

    const AudioConfiguration& GetConfiguration() const { return m_Configuration; }
    void Reset(const AudioConfiguration& configuration);

    // A source has at most one voice, which goes when it finishes.
    void Start(InstanceId source, Voice voice);
    void Adjust(InstanceId source, const VoiceSettings& settings);
    void Stop(InstanceId source);
    bool HasVoice(InstanceId source);

    /// Fills `output` with the next frames, in the configured channels and rate.
    void Mix(std::span<float> output);

private:
    void OpenDevice();
    void CloseDevice();
    void Step();

    // The configuration changes only while the device is closed.
    AudioConfiguration m_Configuration;
    std::uint32_t m_Device = 0;
    bool m_HasTriedDevice = false;

    std::mutex m_VoicesLock;
    std::map<InstanceId, Voice> m_Voices;
    Lifetime m_Lifetime;
};

} // namespace Trunel::Engine
