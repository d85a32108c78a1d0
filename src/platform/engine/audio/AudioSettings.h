#pragma once

#include "platform/base/Event.h"

namespace Trunel::Engine {

enum class SpeakerMode { Mono = 1, Stereo = 2 };

struct AudioConfiguration {
    SpeakerMode Speakers = SpeakerMode::Stereo;
    int DspBufferSize = 512;
    int SampleRate = 44100;
    /// How many sources are heard at once, and how many may play, heard or not.
    int RealVoiceCount = 32;
    int VirtualVoiceCount = 512;
};

class AudioSettings {
public:
    static AudioConfiguration GetConfiguration();
    /// Restarts the audio system with that configuration, which stops every source.
    static void Reset(const AudioConfiguration& configuration);

    /// Raised on the main thread. The argument tells whether the output device has changed.
    static Event<bool>& ConfigurationChanged();
};

} // namespace Trunel::Engine
