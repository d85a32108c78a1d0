/*
 * Tests two parts of the advertising SDK bridge: the conversion of log parameters to integers, and
 * the state of a rewarded ad. The ad gets its outside world as four functions, which ask for an
 * activity, load, show and report, so a test can record each effect as text. Play turns a string
 * of letters into calls from the app and from the SDK, and a table pairs such strings with the
 * effects and last log line expected. A final test runs the SDK's calls on a second thread.
 */
#include "kernel/core/QoException.h"
#include "sdk/morva/MorvaParams.h"
#include "sdk/morva/MorvaRewardedAD.h"
#include "support/ConsoleCapture.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace Trunel::Testing {
namespace {

// Gives the argument of the named setter, or nothing when the value is refused with a QoException.
// The setter has to be in the result, since the search is dereferenced unchecked.
template <class T>
std::optional<T> ReadBack(const char* key, std::string_view setter, const Value& value)
{
    try {
        const std::vector<MorvaSetter> setters = ReadMorvaLogParams({{key, value}});
        return std::get<T>(std::ranges::find(setters, setter, &MorvaSetter::Name)->Argument);
    } catch (const QoException&) {
        return std::nullopt;
    }
}

TEST(MorvaParams, IntegersAreRoundedParsedOrRefused)
{
    constexpr auto Refused = std::nullopt;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 2147483647.4 fits 32 bits and 2147483647.5 does not. 9007199254740993 is 2^53 +
    // 1, which a double cannot hold, so text must be parsed as an integer. Text with a fraction,
    // empty text, booleans and null are refused.
    const struct {
        Value Given;
        std::optional<std::int32_t> Int;
        std::optional<std::int64_t> Long;
    } cases[] = {
        {2.5, 2, 2},
        {3.5, 4, 4},
        {-2.6, -3, -3},
        {" -12 ", -12, -12},
        {INT32_MIN, INT32_MIN, INT32_MIN},
        {2147483647.4, INT32_MAX, INT32_MAX},
        {2147483647.5, Refused, 2147483648},
        {"9007199254740993", Refused, 9007199254740993},
        {INT64_MAX, Refused, INT64_MAX},
        {0x1p63, Refused, Refused},
        {"9223372036854775808", Refused, Refused},
        {std::nan(""), Refused, Refused},
        {"1.5", Refused, Refused},
        {"", Refused, Refused},
        {true, Refused, Refused},
        {nullptr, Refused, Refused},
    };
    for (const auto& [given, asInt, asLong] : cases) {
        EXPECT_EQ(ReadBack<std::int32_t>("money", "setMoney", given), asInt) << given.ToString();
        EXPECT_EQ(ReadBack<std::int64_t>("power", "setPower", given), asLong) << given.ToString();
    }
}

/// One letter a step: a, b and e preload those ids (e the empty one), S shows, N leaves the app without an activity;
/// the SDK reports L loaded, R reward, C close and F failure.
void Play(MorvaRewardedAD& ad, bool& hasActivity, std::string_view steps)
{
    for (const char step : steps) {
        if (step == 'N')
            hasActivity = false;
        else if (step == 'S')
            ad.ShowAD();
        else if (step == 'L')
            ad.OnSDKADLoadSuccess();
        else if (step == 'R')
            ad.OnSDKADReward();
        else if (step == 'C')
            ad.OnSDKADClose();
        else if (step == 'F')
            ad.OnSDKADFailed("7", "no fill");
        else
            ad.PreloadAD(step == 'e' ? "" : std::string(1, step));
    }
}

TEST(MorvaRewardedAD, LoadsShowsAndReportsByItsState)
{
    // A show asked for during loading is remembered: "aSSLL" shows once, and "aSbL" shows when b
    // arrives. In "aSLbL" the request is used up by a, so b just loads. A reward reports true at
    // once and the close after it reports nothing more; showing again resets this, so "aLSRSC"
    // ends with false. Without an activity neither load nor show takes place, and in "aLSRNSC" the
    // refused show leaves the earlier reward in place.
    const struct {
        const char* Steps;
        const char* Effects;
        const char* LastLine;
    } cases[] = {
        {"LS", "", "Show AD Error: No Preload AD!"},
        {"eLS", "load- ", "Show AD Error: No Preload AD!"},
        {"aa", "load-a ", "AD a is Loading"},
        {"aLa", "load-a ", "AD Load Success a"},
        {"aLb", "load-a load-b ", "Load AD b"},
        {"aSSLL", "load-a show ", "Show AD"},
        {"aSbL", "load-a load-b show ", "Show AD"},
        {"aSLbL", "load-a show load-b ", "AD Load Success b"},
        {"aLSR", "load-a show true ", "AD Reward"},
        {"aLSRC", "load-a show true ", "AD Hide, bCanAdReward: True"},
        {"aLSRSC", "load-a show true show false ", "AD Hide, bCanAdReward: False"},
        {"aLSF", "load-a show false ", "AD Fail, ErrorCode: 7, ErrorMessage: no fill"},
        {"aFSL", "load-a false show ", "Show AD"},
        {"NaS", "", "Show AD Error: No Preload AD!"},
        {"aLNS", "load-a ", "AD Load Success a"},
        {"aSNL", "load-a ", "AD Load Success a"},
        {"aLSRNSC", "load-a show true ", "AD Hide, bCanAdReward: True"},
    };
    for (const auto& [steps, expected, lastLine] : cases) {
        // Made anew for each case, so the last line belongs to this case.
        const ConsoleCapture console;
        std::string effects;
        bool hasActivity = true;
        MorvaRewardedAD ad([&] { return hasActivity; },
                           [&](const NullableString& id) { effects += "load-" + *id + " "; },
                           [&] { effects += "show "; },
                           [&](const MorvaSDKReport& report) { effects += report.IsSuccess ? "true " : "false "; });
        Play(ad, hasActivity, steps);
        EXPECT_EQ(effects, expected) << steps;
        EXPECT_EQ(console.Lines().back(), std::string("[MorvaAndroidSDK] ") + lastLine) << steps;
    }
}

TEST(MorvaRewardedAD, AShowThatRacesTheLoadShowsOnce)
{
    Engine::Console::SetEcho(false);
    // The show function may run on either thread, depending on who comes second.
    std::atomic<int> shows = 0;
    bool hasActivity = true;
    MorvaRewardedAD ad([&] { return hasActivity; }, [](const NullableString&) {}, [&] { ++shows; },
                       [](const MorvaSDKReport&) {});
    for (int round = 1; round <= 200; ++round) {
        ad.PreloadAD(std::to_string(round));
        // If ShowAD comes first, the load shows the ad; if the load comes first, ShowAD does.
        // Either way the round adds one show. The steps contain no N, so hasActivity is read by
        // both threads but written by neither.
        std::thread sdk([&] { Play(ad, hasActivity, "LRC"); });
        ad.ShowAD();
        // The count is final after the join; before it, the show could still be pending on the
        // other thread.
        sdk.join();
        ASSERT_EQ(shows, round);
    }
    Engine::Console::SetEcho(true);
}

} // namespace
} // namespace Trunel::Testing
