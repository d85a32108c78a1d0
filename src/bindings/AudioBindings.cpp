/*
 * Exposes sound to scripts in the "Engine" module. The bases Asset and Behaviour are bound in
 * BindEngine, which CreateApi calls after this, so a class may name a base that is bound later.
 */
#include "platform/engine/audio/AudioSource.h"
#include "platform/lua/Binder.h"

namespace Trunel::Bindings {

void BindAudio(Lua::Api& api)
{
    using namespace Engine;
    Lua::Module module(api, "Engine");
    module.Class<AudioClip, Asset>("AudioClip").Property("Length", &AudioClip::GetLength);
    module.Class<AudioListener, Behaviour>("AudioListener");
    // IsPlaying has no setter; scripts change it through Play, Stop, Pause and Resume.
    module.Class<AudioSource, Behaviour>("AudioSource")
        .Property("Clip", &AudioSource::GetClip, &AudioSource::SetClip)
        .Property("Volume", &AudioSource::GetVolume, &AudioSource::SetVolume)
        .Property("Pitch", &AudioSource::GetPitch, &AudioSource::SetPitch)
        .Property("Loop", &AudioSource::IsLooping, &AudioSource::SetLooping)
        .Property("IsPlaying", &AudioSource::IsPlaying)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("Resume", &AudioSource::Resume);
}

} // namespace Trunel::Bindings
