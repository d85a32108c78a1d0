#pragma once

#include "platform/engine/audio/Voice.h"
#include "platform/engine/scene/Behaviour.h"

namespace Trunel::Engine {

/// Marks the player's ears. Sound has no position, so every source is heard alike wherever they are.
class AudioListener final : public Behaviour {};

/// Plays one clip at a time. Being disabled or deactivated stops it.
class AudioSource final : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& GetClip() const { return m_Clip; }
    /// Another clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    bool IsLooping() const { return m_Settings.IsLooping; }
    void SetLooping(bool isLooping) { Adjust(m_Settings.IsLooping, isLooping); }
    float GetVolume() const { return m_Settings.Volume; }
    /// Kept between 0 and 1.
    void SetVolume(float volume) { Adjust(m_Settings.Volume, volume > 0 ? std::min(volume, 1.0F) : 0); }
    float GetPitch() const { return m_Settings.Pitch; }
    /// The speed: 2 is an octave up, and a negative one plays backwards.
    void SetPitch(float pitch) { Adjust(m_Settings.Pitch, pitch); }

    /// From the start. Does nothing without a clip, or while the source is disabled or inactive.
    void Play();
    void Stop();
    void Pause() { Adjust(m_Settings.IsPaused, true); }
    void Resume() { Adjust(m_Settings.IsPaused, false); }
    bool IsPlaying() const;

    void Describe(Fields& fields) override;

private:
    void OnDisable() override { Stop(); }
    template <class T>
    void Adjust(T& setting, T value)
    {
        setting = value;
        SendSettings();
    }
    void SendSettings() const;

    std::shared_ptr<AudioClip> m_Clip;
    VoiceSettings m_Settings;
};

} // namespace Trunel::Engine
