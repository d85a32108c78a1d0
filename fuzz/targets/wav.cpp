/*
 * Decodes a copy of the input as WAV audio samples.
 */
#include "fuzz/support/Fuzz.h"
#include "platform/engine/audio/AudioClip.h"

TRUNEL_FUZZ_TARGET(bytes)
{
    Trunel::Fuzzing::Refused([&] { Trunel::Engine::AudioSamples::FromWav(Trunel::Bytes::Copy(bytes)); });
}
