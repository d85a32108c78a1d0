/*
 * Each call looks the AudioSource up afresh and does nothing when the object has none, so no state
 * is held here between calls. PlayAudio sets the clip and the loop flag before it starts the
 * source, and StopAudio clears both again. Neither touches pitch or volume.
 */
#include "presentation/objects/AudioHelpers.h"

#include "kernel/core/QoException.h"
#include "platform/engine/audio/AudioSource.h"

namespace Trunel {

using Engine::AudioSource;
using Engine::SceneObject;

float AudioHelpers::PlayAudio(SceneObject& object, const std::shared_ptr<Engine::AudioClip>& clip, bool isLoop)
{
    auto* source = object.GetComponent<AudioSource>();
    if (!source)
        return 0;
    // The source is checked first, so a null clip on an object without a source returns 0 and
    // throws nothing.
    if (!clip)
        throw QoException("Audio clip is invalid.");
    source->SetClip(clip);
    source->SetLooping(isLoop);
    source->Play();
    return clip->GetLength();
}

void AudioHelpers::StopAudio(SceneObject& object)
{
    if (auto* source = object.GetComponent<AudioSource>()) {
        source->Stop();
        source->SetClip(nullptr);
        source->SetLooping(false);
    }
}

void AudioHelpers::PauseAudio(SceneObject& object)
{
    if (auto* source = object.GetComponent<AudioSource>())
        source->Pause();
}

void AudioHelpers::ResumeAudio(SceneObject& object)
{
    if (auto* source = object.GetComponent<AudioSource>())
        source->Resume();
}

void AudioHelpers::SetAudioPitch(SceneObject& object, float pitch)
{
    if (auto* source = object.GetComponent<AudioSource>())
        source->SetPitch(pitch);
}

void AudioHelpers::SetAudioVolume(SceneObject& object, float volume)
{
    if (auto* source = object.GetComponent<AudioSource>())
        source->SetVolume(volume);
}

} // namespace Trunel
