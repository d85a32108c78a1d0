#pragma once

#include "sdk/core/MainActivity.h"
#include "sdk/morva/MorvaParams.h"
#include "sdk/morva/MorvaRewardedAD.h"

namespace Trunel {

/// The host application's MorvaSDKCallback. It runs on the SDK's threads.
class MorvaSDKJavaCallback final : public Java::Proxy {
public:
    MorvaSDKJavaCallback(const std::string& javaPackage, MorvaSDKReporter report, std::shared_ptr<MorvaRewardedAD> ad);

    void Invoke(std::string_view method, const ValueList& arguments) override;

private:
    MorvaSDKReporter m_Report;
    std::shared_ptr<MorvaRewardedAD> m_AD;
};

/// Calls the publisher's SDK through the app's activity. Until InitSDK has found one, nothing is sent.
/// What Java throws reaches the caller.
class MorvaAndroidSDK final : public MorvaSDKInterface {
public:
    MorvaAndroidSDK(std::string javaPackage, const MorvaSDKReporter& report);

    void InitSDK() override;
    void Login() override { m_MainActivity->Call("morvaSDKLogin"); }
    void Logout() override { m_MainActivity->Call("morvaSDKLogout"); }
    void Pay(const ValueMap& payParams) override;
    void Log(const ValueMap& userExtraData) override;
    void ShowAccountDialog() override { m_MainActivity->Call("morvaSDKShowAccountDialog"); }
    void ShowCustomerDialog() override { m_MainActivity->Call("morvaSDKShowCustomerDialog"); }
    void PreloadAD(const NullableString& adID) override { m_AD->PreloadAD(adID); }
    void ShowAD() override { m_AD->ShowAD(); }

private:
    void Send(const char* method, const char* paramClass, const std::vector<MorvaSetter>& setters) const;

    std::string m_JavaPackage;
    // Shared with the SDK's threads, which may be inside a report when the bridge goes.
    std::shared_ptr<MainActivity> m_MainActivity = std::make_shared<MainActivity>();
    std::shared_ptr<MorvaRewardedAD> m_AD;
    std::shared_ptr<MorvaSDKJavaCallback> m_JavaCallback;
};

} // namespace Trunel
