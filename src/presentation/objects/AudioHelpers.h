#pragma once

#include "platform/engine/audio/AudioClip.h"
#include "presentation/objects/HelperForms.h"

namespace Trunel {

/// EngineUtil's controls for the first audio source of a scene object. Without one they do nothing.
class AudioHelpers {
public:
    /// Returns the clip's length in seconds. Throws QoException for a null clip.
    static float PlayAudio(Engine::SceneObject& object, const std::shared_ptr<Engine::AudioClip>& clip, bool isLoop);
    /// Also lets go of the clip.
    static void StopAudio(Engine::SceneObject& object);
    static void PauseAudio(Engine::SceneObject& object);
    static void ResumeAudio(Engine::SceneObject& object);
    static void SetAudioPitch(Engine::SceneObject& object, float pitch);
    static void SetAudioVolume(Engine::SceneObject& object, float volume);

    static constexpr auto PlayAudioByInstanceID = ByInstanceID<&PlayAudio>;
    static constexpr auto StopAudioByInstanceID = ByInstanceID<&StopAudio>;
    static constexpr auto PauseAudioByInstanceID = ByInstanceID<&PauseAudio>;
    static constexpr auto ResumeAudioByInstanceID = ByInstanceID<&ResumeAudio>;
    static constexpr auto SetAudioPitchByInstanceID = ByInstanceID<&SetAudioPitch>;
    static constexpr auto SetAudioVolumeByInstanceID = ByInstanceID<&SetAudioVolume>;
};

} // namespace Trunel
