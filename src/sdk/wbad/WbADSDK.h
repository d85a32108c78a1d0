#pragma once

#include "sdk/core/SDKEventArgs.h"
#include "sdk/wbad/WbADSDKManager.h"

namespace Trunel {

struct WbADSDKInitResultEventArgs : EventArgs<WbADSDKInitResultEventArgs, AdInitOutcome> {};
struct WbADSDKLoadAdStateEventArgs : EventArgs<WbADSDKLoadAdStateEventArgs, AdStateChange> {};
struct WbADSDKVedioAdStateEventArgs : EventArgs<WbADSDKVedioAdStateEventArgs, AdStateChange> {};

/// What scripts see of the ad network's SDK. It keeps no state: they follow an ad through the two state events.
class WbADSDK {
public:
    EventHandler<WbADSDK, WbADSDKInitResultEventArgs> WbADSDKInitResult;
    EventHandler<WbADSDK, WbADSDKLoadAdStateEventArgs> WbADSDKLoadAdState;
    EventHandler<WbADSDK, WbADSDKVedioAdStateEventArgs> WbADSDKVedioAdState;

    WbADSDK(Engine::SceneObject& parent, const std::string& javaPackage);

    const Lifetime& GetLifetime() const { return m_Lifetime; }

    /// With the AppID and Debug of SDKConfig.txt.
    void InitWbADSDK();
    void InitWbADSDK(const NullableString& appID, bool isDebug) { m_WbADSDKManager.InitSDK(appID, isDebug); }
    /// With the CodeID of SDKConfig.txt.
    void ShowAd(const NullableString& extra);
    void ShowAd(const NullableString& codeID, const NullableString& extra) { m_WbADSDKManager.ShowAd(codeID, extra); }

private:
    WbADSDKManager m_WbADSDKManager;
    Lifetime m_Lifetime;
};

} // namespace Trunel
