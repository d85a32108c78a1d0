#pragma once

#include "sdk/core/MainActivity.h"
#include "sdk/wbad/WbADSDKInstance.h"

namespace Trunel {

/// The host application's WbADSDKCallback. It runs on the SDK's threads.
class WbADSDKJavaCallback final : public Java::Proxy {
public:
    WbADSDKJavaCallback(const std::string& javaPackage, WbADSDKReporter report);

    void Invoke(std::string_view method, const ValueList& arguments) override;

private:
    WbADSDKReporter m_Report;
};

/// Calls the ad network's SDK through the app's activity. Until InitSDK has found one, nothing is sent.
/// What Java throws reaches the caller.
class WbADAndroidSDK final : public WbADSDKInterface {
public:
    WbADAndroidSDK(const std::string& javaPackage, WbADSDKReporter report);

    void InitSDK(const NullableString& appID, bool isDebug) override;
    void ShowAd(const NullableString& codeID, const NullableString& extra) override;

private:
    std::shared_ptr<WbADSDKJavaCallback> m_JavaCallback;
    MainActivity m_MainActivity;
};

} // namespace Trunel
