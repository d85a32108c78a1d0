#include "platform/engine/audio/AudioSettings.h"

#include "platform/engine/core/Host.h"

namespace Trunel::Engine {
namespace {

struct AudioState {
    AudioConfiguration Configuration;
    Event<bool> ConfigurationChanged;
};

} // namespace

AudioConfiguration AudioSettings::GetConfiguration()
{
    return Host::Service<AudioState>().Configuration;
}

void AudioSettings::Reset(const AudioConfiguration& configuration)
{
    Host::Service<AudioState>().Configuration = configuration;
}

Event<bool>& AudioSettings::ConfigurationChanged()
{
    return Host::Service<AudioState>().ConfigurationChanged;
}

} // namespace Trunel::Engine
