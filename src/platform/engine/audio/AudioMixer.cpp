/*
 * Mixes the voices of all sources into one stream. The main thread starts, adjusts and stops
 * voices, while SDL's audio thread calls Mix through the callback set in OpenDevice; m_VoicesLock
 * guards the voice map between them. Step runs in each Input phase to notice a lost device,
 * advance voices when there is none, and remove finished ones. The configuration is read by Mix
 * without the lock, so the device must be closed before it changes.
 */
#include "platform/engine/audio/AudioMixer.h"

#include "platform/engine/core/Console.h"
#include "platform/engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include <SDL.h>

namespace Trunel::Engine {

AudioMixer::AudioMixer()
{
    Host::Get().On(FramePhase::Input).Add(m_Lifetime, [this] { Step(); });
}

AudioMixer::~AudioMixer()
{
    CloseDevice();
}

void AudioMixer::Reset(const AudioConfiguration& configuration)
{
    CloseDevice();
    m_Configuration = configuration;
    const std::scoped_lock lock(m_VoicesLock);
    m_Voices.clear();
}

void AudioMixer::Start(InstanceId source, Voice voice)
{
    // The flag allows one attempt until CloseDevice clears it, so a machine without sound does not
    // try again with every source.
    if (!std::exchange(m_HasTriedDevice, true) && !Host::Get().GetOptions().Headless)
        OpenDevice();
    const std::scoped_lock lock(m_VoicesLock);
    // At the limit the voice is dropped without an error.
    if (std::ssize(m_Voices) < m_Configuration.VirtualVoiceCount)
        m_Voices.insert_or_assign(source, std::move(voice));
}

void AudioMixer::Adjust(InstanceId source, const VoiceSettings& settings)
{
    const std::scoped_lock lock(m_VoicesLock);
    if (const auto found = m_Voices.find(source); found != m_Voices.end())
        found->second.Settings = settings;
}

void AudioMixer::Stop(InstanceId source)
{
    const std::scoped_lock lock(m_VoicesLock);
    m_Voices.erase(source);
}

bool AudioMixer::HasVoice(InstanceId source)
{
    const std::scoped_lock lock(m_VoicesLock);
    const auto found = m_Voices.find(source);
    // A finished voice stays in the map until the next Step, so being found is not enough.
    return found != m_Voices.end() && !found->second.IsFinished();
}

void AudioMixer::Mix(std::span<float> output)
{
    const int channels = static_cast<int>(m_Configuration.Speakers);
    // For 1024 values in stereo at 44100 Hz this is 512 frames, or about 0.0116 seconds.
    const double seconds = static_cast<double>(output.size()) / channels / m_Configuration.SampleRate;
    std::ranges::fill(output, 0.0F);

    const std::scoped_lock lock(m_VoicesLock);
    int heard = 0;
    for (auto& [source, voice] : m_Voices) {
        const bool isAudible = !voice.IsFinished() && !voice.Settings.IsPaused && voice.Settings.Volume > 0;
        // Only audible voices are counted, in order of instance ID. With 40 audible and a limit of
        // 32, the last 8 are skipped ahead by the same time, so they are at the right place when
        // their turn comes.
        if (isAudible && ++heard <= m_Configuration.RealVoiceCount)
            voice.AddTo(output, channels, m_Configuration.SampleRate);
        else
            voice.Skip(seconds);
    }
    for (float& value : output)
        value = std::isnan(value) ? 0 : std::clamp(value, -1.0F, 1.0F);
}

void AudioMixer::OpenDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = m_Configuration.SampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = static_cast<Uint8>(m_Configuration.Speakers);
    // Counted in frames: 512 in stereo make a callback of 4096 bytes, which is 1024 floats for
    // Mix.
    wanted.samples = static_cast<Uint16>(m_Configuration.DspBufferSize);
    wanted.userdata = this;
    wanted.callback = [](void* mixer, Uint8* stream, int size) {
        static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(stream), size / sizeof(float)});
    };
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The final 0 allows no changes to the wanted format, so SDL converts where the hardware
    // differs and Mix can rely on the configuration.
    m_Device = hasAudio ? SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0) : 0;
    if (m_Device != 0) {
        // SDL opens a device paused.
        SDL_PauseAudioDevice(m_Device, 0);
        return;
    }
    Console::Info(fmt::format("There is no sound device, so the game runs silently: {}", SDL_GetError()));
    if (hasAudio)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioMixer::CloseDevice()
{
    m_HasTriedDevice = false;
    if (m_Device != 0) {
        // Closing waits for a running callback, which may itself be waiting for m_VoicesLock, so
        // this must not be called with that lock held.
        SDL_CloseAudioDevice(std::exchange(m_Device, 0));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void AudioMixer::Step()
{
    if (m_Device != 0 && SDL_GetAudioDeviceStatus(m_Device) == SDL_AUDIO_STOPPED) {
        CloseDevice();
        // Raised before the lock is taken, because a handler may call Start or Reset, which lock
        // the same non-recursive mutex.
        ConfigurationChanged.Raise(true);
    }
    // Finished voices go here, so that the device's thread never frees a clip.
    const std::scoped_lock lock(m_VoicesLock);
    // With a device open, Mix advances the voices; doing it here too would run them at double
    // speed.
    if (m_Device == 0) {
        for (auto& [source, voice] : m_Voices)
            voice.Skip(Time::GetUnscaledDeltaTime());
    }
    std::erase_if(m_Voices, [](const auto& entry) { return entry.second.IsFinished(); });
}

} // namespace Trunel::Engine
