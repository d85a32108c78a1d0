#pragma once

#include "sdk/core/SDKEventArgs.h"
#include "sdk/morva/MorvaSDKManager.h"

namespace Trunel {

struct MorvaLoginOutcome {
    bool IsSuccess = false;
    NullableString LoginJsonResult;
};

struct MorvaADOutcome {
    /// Whether the reward was earned.
    bool IsFinish = false;
};

struct MorvaAnswer {
    NullableString Extra;
};

struct MorvaSDKInitResultEventArgs : EventArgs<MorvaSDKInitResultEventArgs, SDKInitOutcome> {};
struct MorvaSDKLoginResultEventArgs : EventArgs<MorvaSDKLoginResultEventArgs, MorvaLoginOutcome> {};
struct MorvaSDKLogoutSuccessEventArgs : EventArgs<MorvaSDKLogoutSuccessEventArgs> {};
struct MorvaSDKDoPayResultEventArgs : EventArgs<MorvaSDKDoPayResultEventArgs, SDKOutcome> {};
struct MorvaSDKADResultEventArgs : EventArgs<MorvaSDKADResultEventArgs, MorvaADOutcome> {};
struct MorvaSDKCheckWorkResultEventArgs : EventArgs<MorvaSDKCheckWorkResultEventArgs, MorvaAnswer> {};
struct MorvaSDKPhoneCodeResultEventArgs : EventArgs<MorvaSDKPhoneCodeResultEventArgs, MorvaAnswer> {};
struct MorvaSDKBindPhoneResultEventArgs : EventArgs<MorvaSDKBindPhoneResultEventArgs, MorvaAnswer> {};

/// The keys of a login's JSON text, for scripts that decode it. The runtime never does.
struct MorvaSDKLoginResultObject {
    bool state = false;
    NullableString errMsg;
    int userID = 0;
    NullableString username;
    NullableString sdkUserID;
    NullableString token;
    NullableString userChannel;
    NullableString launchOptions;
};

/// What scripts see of the publisher's SDK. Every outcome comes back as an event, in a later frame.
class MorvaSDK {
public:
    using Text = const NullableString&;

    EventHandler<MorvaSDK, MorvaSDKInitResultEventArgs> MorvaSDKInitResult;
    EventHandler<MorvaSDK, MorvaSDKLoginResultEventArgs> MorvaSDKLoginResult;
    EventHandler<MorvaSDK, MorvaSDKLogoutSuccessEventArgs> MorvaSDKLogoutSuccess;
    EventHandler<MorvaSDK, MorvaSDKDoPayResultEventArgs> MorvaSDKDoPayResult;
    EventHandler<MorvaSDK, MorvaSDKADResultEventArgs> MorvaSDKADResult;
    EventHandler<MorvaSDK, MorvaSDKCheckWorkResultEventArgs> MorvaCheckWordResult;
    EventHandler<MorvaSDK, MorvaSDKPhoneCodeResultEventArgs> MorvaSDKPhoneCodeResult;
    EventHandler<MorvaSDK, MorvaSDKBindPhoneResultEventArgs> MorvaSDKBindPhoneResult;

    MorvaSDK(Engine::SceneObject& parent, const std::string& javaPackage);

    const Lifetime& GetLifetime() const { return m_Lifetime; }
    MorvaSDKManager& GetManager() { return m_MorvaSDKManager; }

    void InitMorvaSDK() { m_MorvaSDKManager.InitSDK(); }
    void InitMorvaSDKByKey(Text /*inAppid*/, Text /*inAppkey*/, Text /*inDnActionSetID*/, Text /*inDnSecretKey*/)
    {
        m_MorvaSDKManager.InitSDKByKey();
    }

    void Login() { GetBridge().Login(); }
    void LoginByGameID(Text /*inGameID*/) { GetBridge().Login(); }
    void Logout() { GetBridge().Logout(); }
    // A value of the wrong kind throws QoException, and nothing is sent.
    void Pay(const ValueMap& payParams) { GetBridge().Pay(payParams); }
    void Log(const ValueMap& logParams) { GetBridge().Log(logParams); }
    void ShowAccountDialog() { GetBridge().ShowAccountDialog(); }
    void ShowCustomerDialog() { GetBridge().ShowCustomerDialog(); }
    void PreloadAD(Text adID) { GetBridge().PreloadAD(adID); }
    /// Shows the ad that was preloaded last.
    void ShowAD(Text /*sAD*/) { GetBridge().ShowAD(); }

    // The Android SDK has none of these.
    void CheckWord(Text /*uid*/, int /*iWordID*/, Text /*sContent*/) {}
    void Share(Text /*uid*/, Text /*cpext*/) {}
    void Kefu(Text /*uid*/, int /*handle*/) {}
    void Subscribe(Text /*key*/) {}
    void PhoneCode(Text /*phone*/) {}
    void BindPhone(Text /*phone*/, Text /*code*/) {}
    void PayFinish(Text /*orderID*/) {}

private:
    MorvaSDKInterface& GetBridge() const { return m_MorvaSDKManager.GetBridge(); }

    MorvaSDKManager m_MorvaSDKManager;
    Lifetime m_Lifetime;
};

} // namespace Trunel
