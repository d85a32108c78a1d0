#pragma once

#include "sdk/morva/MorvaSDKInstance.h"

namespace Trunel {

/// Joins the publisher's bridge to its runtime instance, and turns the SDK's reports into the facade's results.
class MorvaSDKManager {
public:
    std::function<void(bool isSuccess, int errorCode)> MorvaSDKInitResultCallback;
    std::function<void(bool isSuccess, const NullableString& loginJsonResult)> MorvaSDKLoginResultCallback;
    std::function<void()> MorvaSDKLogoutSuccessCallback;
    std::function<void(bool isSuccess)> MorvaSDKDoPayResultCallback;
    std::function<void(bool isSuccess)> MorvaSDKDoShareResultCallback;
    std::function<void(const NullableString& msg)> MorvaSDKDoCheckWordResultCallback;
    std::function<void(bool isSuccess)> MorvaSDKDoADResultCallback;
    std::function<void(const NullableString& msg)> MorvaSDKDoPhoneCodeResultCallback;
    std::function<void(const NullableString& msg)> MorvaSDKDoBindPhoneResultCallback;

    MorvaSDKManager(Engine::SceneObject& parent, const std::string& javaPackage);

    // Reports that are dispatched before the first of these are dropped.
    void InitSDK();
    /// The Android SDK has its keys built in, so none is passed on.
    void InitSDKByKey();

    MorvaSDKInstance& GetInstance() const { return *m_MorvaSDKInstance; }
    MorvaSDKInterface& GetBridge() const { return *m_MorvaSDKInterface; }

private:
    void InitSDKCallbacks();
    void OnReport(const MorvaSDKReport& report) const;

    std::shared_ptr<MorvaSDKInstance> m_MorvaSDKInstance;
    std::unique_ptr<MorvaSDKInterface> m_MorvaSDKInterface;
    Lifetime m_Lifetime;
};

} // namespace Trunel
