#include "platform/engine/audio/AudioClip.h"

#include "platform/base/ByteReader.h"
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

/// Where the chunks begin: after the RIFF header, or at once after "WAVE" in a file that lacks that header, as SDL
/// allows. Nothing for what is not a WAV file, which SDL refuses itself.
std::optional<std::size_t> FindFirstChunk(ByteSpan file)
{
    if (AsText(file).starts_with("WAVE"))
        return 4;
    if (file.size() >= 12 && AsText(file.first(4)) == "RIFF" && AsText(file.subspan(8, 4)) == "WAVE")
        return 12;
    return std::nullopt;
}

/// SDL allocates the length that a chunk claims before it reads the chunk, so a file of a few bytes could ask for
/// gigabytes. It plays what there is of a chunk that is cut short, and so shall the copy that this returns, in which
/// such a chunk claims only the rest of the file. Nothing when no chunk claims more.
std::optional<ByteBuffer> ClampLastChunk(ByteSpan file)
{
    const std::optional<std::size_t> first = FindFirstChunk(file);
    if (!first)
        return std::nullopt;
    ByteReader reader(file.subspan(*first));
    while (reader.Remaining() >= 8) {
        reader.ReadBytes(4);
        const std::size_t length = reader.Read<std::uint32_t>();
        if (length > reader.Remaining()) {
            ByteBuffer clamped(file.begin(), file.end());
            const std::size_t rest = reader.Remaining();
            for (std::size_t i = 0; i < 4; ++i)
                clamped[file.size() - rest - 4 + i] = static_cast<std::uint8_t>(rest >> (8 * i));
            return clamped;
        }
        // A chunk of odd length is followed by a byte of padding.
        reader.ReadBytes(std::min(length + length % 2, reader.Remaining()));
    }
    return std::nullopt;
}

} // namespace

AudioSamples AudioSamples::FromWav(const Bytes& file)
{
    // Conversion may take several times the room, which SDL counts in an int.
    constexpr std::size_t largest = std::numeric_limits<int>::max() / 16;
    if (file.empty() || file.size() > largest)
        ThrowBadWav("it is empty or too large");
    const std::optional<ByteBuffer> clamped = ClampLastChunk(file);
    const ByteSpan bytes = clamped ? ByteSpan(*clamped) : ByteSpan(file);
    SDL_AudioSpec stored;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &stored, &data, &size))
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
