/*
 * Builds the ad network's instance and bridge, starts the bridge, and sorts its reports into three
 * callbacks: init, loading and playback. InitSDK must run before reports can get through, because
 * it installs OnReport. The manager remembers nothing about an ad; each report is translated on
 * its own.
 */
#include "sdk/wbad/WbADSDKManager.h"

#include "sdk/wbad/WbADAndroidSDK.h"

namespace Trunel {

WbADSDKManager::WbADSDKManager(Engine::SceneObject& parent, const std::string& javaPackage)
    : m_WbADSDKInstance(std::make_shared<WbADSDKInstance>()),
      m_WbADSDKInterface(std::make_unique<WbADAndroidSDK>(javaPackage, m_WbADSDKInstance->GetReporter()))
{
    m_WbADSDKInstance->InitSDKSceneObject<WbADSDKComponent>(parent, "WbADSDK");
}

void WbADSDKManager::InitSDK(const NullableString& appID, bool isDebug)
{
    // Comes before the bridge's init, so that its outcome finds a handler.
    m_WbADSDKInstance->ResultCallback = m_Lifetime.Bind(this, &WbADSDKManager::OnReport);
    m_WbADSDKInterface->InitSDK(appID, isDebug);
}

void WbADSDKManager::ShowAd(const NullableString& codeID, const NullableString& extra)
{
    m_WbADSDKInterface->ShowAd(codeID, extra);
}

void WbADSDKManager::OnReport(const WbADSDKReport& report) const
{
    // Generic because the state is a bool for init and one of two enums otherwise. The code and
    // message go along with successes too, where a report made without arguments gives 0 and null.
    const auto tell = [&](const auto& callback, auto state) {
        Call(callback, state, report.ErrorCode, report.ErrorMsg);
    };
    using enum WbADSDKEventType;
    switch (report.EventType) {
    case None: return;
    case InitSuccess: return tell(WbADSDKInitResultCallback, true);
    case InitFailure: return tell(WbADSDKInitResultCallback, false);
    case LoadAdSuccess: return tell(WbADSDKLoadAdStateCallback, WbADSDKLoadAdState::LoadSuccess);
    case LoadAdFailure: return tell(WbADSDKLoadAdStateCallback, WbADSDKLoadAdState::LoadFailure);
    // A cached ad is a state of its own beside LoadSuccess, so listeners can get both for one ad.
    case CachedAdSuccess: return tell(WbADSDKLoadAdStateCallback, WbADSDKLoadAdState::CachedSuccess);
    case VedioAdShow: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Show);
    case VedioAdClick: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Click);
    case VedioAdClose: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Close);
    case VedioAdComplete: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Complete);
    case VedioAdError: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Error);
    case VedioAdSkip: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::Skip);
    // The reward is passed on separately from Complete and Close; neither of those is turned into
    // a reward here.
    case VedioAdRewardSuccess: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::RewardSuccess);
    case VedioAdRewardFailure: return tell(WbADSDKVedioAdStateCallback, WbADSDKVedioAdState::RewardFailure);
    }
}

} // namespace Trunel
