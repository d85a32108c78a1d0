#include "platform/engine/audio/AudioClip.h"

#include "platform/base/FormatError.h"
#include "platform/engine/asset/AssetFormats.h"

#include <SDL_audio.h>
#include <fmt/format.h>

#include <cstring>
#include <limits>

namespace Trunel::Engine {
namespace {

[[noreturn]] void ThrowBadWav(std::string_view reason)
{
    throw FormatError(fmt::format("The WAV file cannot be read: {}", reason));
}

} // namespace

AudioSamples AudioSamples::FromWav(const Bytes& file)
{
    // Conversion may take several times the room, which SDL counts in an int.
    constexpr std::size_t largest = std::numeric_limits<int>::max() / 16;
    if (file.empty() || file.size() > largest)
        ThrowBadWav("it is empty or too large");
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &stored, &data, &size))
        ThrowBadWav(SDL_GetError());
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(data, &SDL_FreeWAV);

    AudioSamples samples{.IsStereo = stored.channels > 1, .Rate = stored.freq};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, stored.format, stored.channels, stored.freq, AUDIO_F32SYS,
                          samples.IsStereo ? 2 : 1, stored.freq) < 0)
        ThrowBadWav(SDL_GetError());
    if (size == 0 || size > largest)
        ThrowBadWav("it has no samples or too many");

    samples.Values.resize(std::size_t{size} * conversion.len_mult / sizeof(float) + 1);
    std::memcpy(samples.Values.data(), data, size);
    conversion.buf = reinterpret_cast<Uint8*>(samples.Values.data());
    conversion.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&conversion) < 0)
        ThrowBadWav(SDL_GetError());
    samples.Values.resize(conversion.len_cvt / sizeof(float));
    samples.Values.shrink_to_fit();
    return samples;
}

void AudioClip::RegisterFormat()
{
    AssetFormats::Register(".wav", &AudioSamples::FromWav, [](AudioSamples samples, const AssetResolver&) {
        return std::make_shared<AudioClip>(std::move(samples));
    });
}

float AudioClip::GetLength() const
{
    return m_Samples ? static_cast<float>(m_Samples->GetFrameCount()) / static_cast<float>(m_Samples->Rate) : 0;
}

} // namespace Trunel::Engine
