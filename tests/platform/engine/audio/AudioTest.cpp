/*
 * Checks what a playing source adds to the mix and how long it plays. The mixer tests set the
 * output to 8 samples a second, so that a handful of exact floats describes a clip, and pull the
 * mix by hand without a device. The device tests run SDL on its dummy video driver and judge the
 * sound from outside, by the bytes in a file or the announcement of a failure. The audio settings
 * are shared, which is why the first fixture resets them before its tests.
 */
#include "platform/base/ByteReader.h"
#include "platform/engine/asset/BuiltInResources.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"
#include "support/TestHost.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Trunel::Engine {
namespace {

using testing::ElementsAre;

struct AudioTest : testing::Test, Testing::TestHost {
    AudioTest() { AudioSettings::Reset({.Speakers = SpeakerMode::Mono, .SampleRate = 8}); }

    AudioSource& AddSource(std::vector<float> values, int rate = 8)
    {
        auto& source = Add<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>(AudioSamples{.Values = std::move(values), .Rate = rate}));
        return source;
    }

    static std::vector<float> Pull(std::size_t count)
    {
        // Filled with 9, which no case expects, so a sample that Mix leaves unwritten shows even
        // where silence is due.
        std::vector<float> output(count, 9);
        AudioMixer::Get().Mix(output);
        return output;
    }
};

TEST_F(AudioTest, MixedSamplesFollowVolumePitchRateAndLoop)
{
    struct Case {
        float Volume, Pitch;
        int Rate;
        bool IsLooping;
        std::vector<float> Expected;
    };
    // A source advances by pitch * clip rate / output rate: 2 * 4 / 8 is 1, so the fifth case
    // plays the clip unchanged. Half a step lands between two samples and gives their mean, (0.25
    // + 0.5) / 2 = 0.375. A volume of 7 counts as 1, a pitch of -1 starts from the last sample,
    // and NAN in either gives silence.
    for (const Case& c : std::initializer_list<Case>{
             {1, 1, 8, false, {0.25, 0.5, 1, -1, 0, 0}},
             {0.5F, 1, 8, true, {0.125, 0.25, 0.5, -0.5, 0.125, 0.25}},
             {7, 2, 8, true, {0.25, 1, 0.25, 1, 0.25, 1}},
             {1, 0.5F, 8, false, {0.25, 0.375, 0.5, 0.75, 1, 0}},
             {1, 2, 4, false, {0.25, 0.5, 1, -1, 0, 0}},
             {1, -1, 8, true, {-1, 1, 0.5, 0.25, -1, 1}},
             {1, 0x1p100F, 8, true, {0.25, 0.25}},
             {1, NAN, 8, true, {0, 0}},
             {NAN, 1, 8, true, {0, 0}},
         }) {
        AudioSource& source = AddSource({0.25, 0.5, 1, -1}, c.Rate);
        source.SetPitch(c.Pitch);
        source.Play();
        // Volume and looping are set after Play, so they have to act on a source that is already
        // playing.
        source.SetVolume(c.Volume);
        source.SetLooping(c.IsLooping);
        EXPECT_EQ(Pull(c.Expected.size()), c.Expected) << "volume " << c.Volume << ", pitch " << c.Pitch;
        // A looping source left alive would be mixed into the next case.
        DestroyImmediate(&source);
    }
}

TEST_F(AudioTest, SourcesAddUpPauseAndStop)
{
    AudioSource& tune = AddSource({0.125, 0.25, 0.75, 0.5, 0.5});
    AudioSource& drone = AddSource({0.5});
    drone.SetLooping(true);
    tune.Play();
    drone.Play();
    EXPECT_THAT(Pull(1), ElementsAre(0.625));
    tune.Pause();
    EXPECT_THAT(Pull(2), ElementsAre(0.5, 0.5));
    tune.Resume();
    // The tune goes on from its second sample: 0.25 + 0.5 = 0.75, then 0.75 + 0.5 = 1.25, which is
    // cut to 1.
    EXPECT_THAT(Pull(2), ElementsAre(0.75, 1));
    drone.GetSceneObject().SetActive(false);
    // Play on an inactive object has no effect, so the tune's fourth sample is heard alone.
    drone.Play();
    EXPECT_THAT(Pull(1), ElementsAre(0.5));
    // The tune still has its fifth sample to play, so it is the reset that ends it.
    AudioSettings::Reset(AudioSettings::GetConfiguration());
    EXPECT_FALSE(tune.IsPlaying());
}

TEST_F(AudioTest, WithoutADeviceASourceEndsOnTime)
{
    // 16 samples at 8 a second last 2 seconds, or 1 at double pitch: four steps of 0.25. Nothing
    // pulls the mix here, so the steps alone must move the source on.
    AudioSource& source = AddSource(std::vector<float>(16));
    source.SetPitch(2);
    source.Play();
    Step(3, 0.25F);
    EXPECT_TRUE(source.IsPlaying());
    Step(1, 0.25F);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, LoadsAWavFileAndRefusesABrokenOne)
{
    using namespace std::string_literals;
    // 16-bit stereo at 8 frames a second: (0.5, -0.5), (0.25, 0).
    const std::string wav = "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\1\0\2\0\x08\0\0\0\x20\0\0\0\4\0\x10\0"
                            "data\x08\0\0\0\0\x40\0\xc0\0\x20\0\0"s;
    AppDir.Write("Resources/Chime.wav", wav);
    AudioSettings::Reset({.SampleRate = 8});
    auto& source = Add<AudioSource>();
    source.SetClip(BuiltInResources::Load<AudioClip>("Chime"));
    ASSERT_TRUE(source.GetClip());
    EXPECT_EQ(source.GetClip()->GetLength(), 0.25F);
    source.Play();
    // Left and right alternate, so the six values are three frames: the two in the file, then
    // silence.
    EXPECT_THAT(Pull(6), testing::Pointwise(testing::FloatNear(1e-4F), {0.5F, -0.5F, 0.25F, 0.0F, 0.0F, 0.0F}));
    // The two headers and the format take 44 bytes, so even the longest of these pieces has no
    // sample in it.
    for (std::size_t length = 0; length <= 44; ++length)
        EXPECT_THROW(AudioSamples::FromWav(Bytes::Copy(wav.substr(0, length))), FormatError) << length;

    // Samples that claim 256 MiB, and are cut short, play as far as they go, with or without the RIFF header.
    std::string greedy = wav;
    // Bytes 40 to 43 hold the size of the data, lowest byte first.
    greedy.replace(40, 4, "\0\0\0\x10"s);
    for (const std::string& file : {greedy, greedy.substr(8)})
        EXPECT_EQ(AudioSamples::FromWav(Bytes::Copy(file)).Values, AudioSamples::FromWav(Bytes::Copy(wav)).Values);
}

/// SDL's "disk" driver plays into a file.
struct AudioDeviceTest : testing::Test, Testing::TestHost {
    AudioDeviceTest() : TestHost({.Headless = false}) { setenv("SDL_VIDEODRIVER", "dummy", 1); }
    ~AudioDeviceTest() override
    {
        // Quits while the variables still name the drivers, and before the base class is torn
        // down. A test may have quit already.
        Quit();
        for (const char* name : {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE"})
            unsetenv(name);
    }

    AudioSource& PlayInto(const std::filesystem::path& file, bool isLooping)
    {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        auto& source = Add<AudioSource>();
        source.SetClip(std::make_shared<AudioClip>(AudioSamples{.Values = std::vector(2000, 0.25F)}));
        source.SetLooping(isLooping);
        source.Play();
        return source;
    }
};

TEST_F(AudioDeviceTest, TheDeviceGetsEverySample)
{
    const AudioSource& source = PlayInto(DataDir / "heard.raw", false);
    ASSERT_TRUE(StepUntil([&] { return !source.IsPlaying(); }));
    // Quits before reading, so that the file is looked at as the device left it.
    Quit();
    const std::string heard = DataDir.Read("heard.raw");
    int count = 0;
    for (ByteReader reader(AsBytes(heard)); !reader.AtEnd();)
        count += reader.ReadFloat() == 0.25F;
    // Each sample of the one-channel clip is written once for the left and once for the right.
    // Silence around them is not counted.
    EXPECT_EQ(count, 2 * 2000);
}

TEST_F(AudioDeviceTest, LosingTheDeviceIsAnnounced)
{
    std::vector<bool> announced;
    AudioSettings::ConfigurationChanged().Add([&](bool deviceWasChanged) { announced.push_back(deviceWasChanged); });
    // Linux fails every write to /dev/full for want of space. The clip loops, so it cannot end
    // before the failure is noticed.
    PlayInto("/dev/full", true);
    ASSERT_TRUE(StepUntil([&] { return !announced.empty(); }));
    // Further frames would bring out a second announcement of the same loss.
    Step(3);
    EXPECT_THAT(announced, ElementsAre(true));
}

} // namespace
} // namespace Trunel::Engine
