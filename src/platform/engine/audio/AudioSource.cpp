/*
 * Plays a clip through a mixer voice filed under the source's instance ID: Play starts it with a
 * copy of the settings, and SendSettings passes on later changes to them.
 */
#include "platform/engine/audio/AudioSource.h"

#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/scene/Fields.h"

namespace Trunel::Engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip != m_Clip)
        Stop();
    m_Clip = std::move(clip);
}

void AudioSource::Play()
{
    Stop();
    // The new voice copies the settings, so a pause left from before would keep it silent.
    m_Settings.IsPaused = false;
    if (IsActiveAndEnabled() && m_Clip && m_Clip->GetLength() > 0)
        AudioMixer::Get().Start(GetInstanceID(), Voice(m_Clip->GetSamples(), m_Settings));
}

void AudioSource::Stop()
{
    AudioMixer::Get().Stop(GetInstanceID());
}

bool AudioSource::IsPlaying() const
{
    return !m_Settings.IsPaused && AudioMixer::Get().HasVoice(GetInstanceID());
}

void AudioSource::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields("Clip", m_Clip);
    fields("Loop", m_Settings.IsLooping);
    fields("Volume", m_Settings.Volume);
    fields("Pitch", m_Settings.Pitch);
}

void AudioSource::SendSettings() const
{
    AudioMixer::Get().Adjust(GetInstanceID(), m_Settings);
}

} // namespace Trunel::Engine
