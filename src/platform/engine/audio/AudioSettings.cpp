/*
 * Forwards to the shared AudioMixer, which holds the configuration and the event; GetConfiguration
 * returns a copy, so changes take effect only through Reset.
 */
#include "platform/engine/audio/AudioSettings.h"

#include "platform/engine/audio/AudioMixer.h"

namespace Trunel::Engine {

AudioConfiguration AudioSettings::GetConfiguration()
{
    return AudioMixer::Get().GetConfiguration();
}

void AudioSettings::Reset(const AudioConfiguration& configuration)
{
    AudioMixer::Get().Reset(configuration);
}

Event<bool>& AudioSettings::ConfigurationChanged()
{
    return AudioMixer::Get().ConfigurationChanged;
}

} // namespace Trunel::Engine
