/*
 * Tracks one rewarded ad from preload to result. PreloadAD starts a load, ShowAD shows the ad or
 * notes the wish until OnSDKADLoadSuccess fulfils it, and the reward, close and failure reports
 * become results for the script. Script calls and SDK reports share the state under m_Lock, which
 * is released before any of the injected functions is called.
 */
#include "sdk/morva/MorvaRewardedAD.h"

namespace Trunel {
namespace {

void LogAD(const std::string& message)
{
    Engine::Console::Info("[MorvaAndroidSDK] " + message);
}

} // namespace

MorvaRewardedAD::MorvaRewardedAD(ActivityCheck hasActivity, LoadFunction load, ShowFunction show,
                                 MorvaSDKReporter report)
    : m_HasActivity(std::move(hasActivity)),
      m_Load(std::move(load)),
      m_Show(std::move(show)),
      m_Report(std::move(report))
{
}

void MorvaRewardedAD::PreloadAD(const NullableString& adID)
{
    if (!m_HasActivity())
        return;
    std::unique_lock lock(m_Lock);
    // A different id counts as None whatever the current state is, so it starts its own load.
    const MorvaAndroidADState state = m_ADID == adID ? m_ADState : MorvaAndroidADState::None;
    if (state == MorvaAndroidADState::None) {
        m_ADID = adID;
        // Set before the lock is released, so a second call with the same id finds Loading and
        // does not load again.
        m_ADState = MorvaAndroidADState::Loading;
    }
    lock.unlock();

    if (state == MorvaAndroidADState::Loading)
        LogAD("AD " + adID.value_or("") + " is Loading");
    if (state != MorvaAndroidADState::None)
        return;
    LogAD("Load AD " + adID.value_or(""));
    try {
        m_Load(adID);
    } catch (...) {
        // No load has begun, so no report would ever end the wait.
        lock.lock();
        m_ADState = MorvaAndroidADState::None;
        throw;
    }
}

void MorvaRewardedAD::ShowAD()
{
    std::unique_lock lock(m_Lock);
    const MorvaAndroidADState state = Strings::IsNullOrEmpty(m_ADID) ? MorvaAndroidADState::None : m_ADState;
    // Set under the lock that OnSDKADLoadSuccess takes: either this call already sees LoadDone, or
    // the success sees the flag. The wish cannot fall between the two.
    if (state == MorvaAndroidADState::Loading)
        m_IsShowADAfterLoad = true;
    lock.unlock();

    if (state == MorvaAndroidADState::None)
        LogAD("Show AD Error: No Preload AD!");
    else if (state == MorvaAndroidADState::LoadDone)
        DoShowAD();
}

void MorvaRewardedAD::OnSDKADLoadSuccess()
{
    std::unique_lock lock(m_Lock);
    // A further success after LoadDone stops here, so it shows nothing.
    if (m_ADState != MorvaAndroidADState::Loading)
        return;
    m_ADState = MorvaAndroidADState::LoadDone;
    const std::string adID = m_ADID.value_or("");
    // Reading and clearing in one step makes one wish lead to one show, however often ShowAD was
    // called while loading.
    const bool isWanted = std::exchange(m_IsShowADAfterLoad, false);
    lock.unlock();

    LogAD("AD Load Success " + adID);
    if (!isWanted || adID.empty())
        return;
    try {
        DoShowAD();
    } catch (...) {
        // The script that asked has long returned, and waits for a result.
        ReportResult(false);
        throw;
    }
}

void MorvaRewardedAD::OnSDKADReward()
{
    ExchangeCanADReward(true);
    LogAD("AD Reward");
    ReportResult(true);
}

void MorvaRewardedAD::OnSDKADClose()
{
    // A reward has already reported true, so its close stays silent: reward then close gives one
    // true, close alone gives one false.
    const bool wasRewarded = ExchangeCanADReward(false);
    LogAD("AD Hide, bCanAdReward: " + Value(wasRewarded).ToString());
    if (!wasRewarded)
        ReportResult(false);
}

void MorvaRewardedAD::OnSDKADFailed(const NullableString& code, const NullableString& message)
{
    ExchangeCanADReward(false);
    LogAD("AD Fail, ErrorCode: " + code.value_or("") + ", ErrorMessage: " + message.value_or(""));
    ReportResult(false);
}

void MorvaRewardedAD::DoShowAD()
{
    // An ad that cannot be shown must not cost the reward of the one that is showing.
    if (!m_HasActivity())
        return;
    // Must come before m_Show. A mark left by an earlier ad that was rewarded but not closed would
    // silence the close of this one.
    ExchangeCanADReward(false);
    LogAD("Show AD");
    m_Show();
}

bool MorvaRewardedAD::ExchangeCanADReward(bool canReward)
{
    const std::scoped_lock lock(m_Lock);
    return std::exchange(m_CanADReward, canReward);
}

void MorvaRewardedAD::ReportResult(bool isSuccess) const
{
    m_Report({.EventType = MorvaSDKEventType::ADResult, .IsSuccess = isSuccess});
}

} // namespace Trunel
