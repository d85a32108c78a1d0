#pragma once

#include "sdk/wbad/WbADSDKInstance.h"

namespace Trunel {

enum class WbADSDKLoadAdState : std::uint8_t { LoadSuccess, LoadFailure, CachedSuccess };
enum class WbADSDKVedioAdState : std::uint8_t {
    Show,
    Click,
    Close,
    Complete,
    Error,
    Skip,
    RewardSuccess,
    RewardFailure
};

/// Joins the ad network's bridge to its runtime instance, and turns the SDK's reports into the facade's results.
class WbADSDKManager {
public:
    template <class Outcome>
    using ResultCallback = std::function<void(Outcome outcome, int errorCode, const NullableString& errorMsg)>;

    ResultCallback<bool> WbADSDKInitResultCallback;
    ResultCallback<WbADSDKLoadAdState> WbADSDKLoadAdStateCallback;
    ResultCallback<WbADSDKVedioAdState> WbADSDKVedioAdStateCallback;

    WbADSDKManager(Engine::SceneObject& parent, const std::string& javaPackage);

    /// Reports that are dispatched before the first call are dropped.
    void InitSDK(const NullableString& appID, bool isDebug);
    void ShowAd(const NullableString& codeID, const NullableString& extra);

private:
    void OnReport(const WbADSDKReport& report) const;

    std::shared_ptr<WbADSDKInstance> m_WbADSDKInstance;
    std::unique_ptr<WbADSDKInterface> m_WbADSDKInterface;
    Lifetime m_Lifetime;
};

} // namespace Trunel
