/*
 * Carries calls to the ad network's Java SDK and brings its callbacks back as reports. InitSDK
 * hands the Java side a proxy object; when Java calls a method on it, Invoke looks the name up in
 * a table and reports the matching event type.
 */
#include "sdk/wbad/WbADAndroidSDK.h"

namespace Trunel {
namespace {

struct WbADMethod {
    std::string_view Name;
    WbADSDKEventType EventType;
};

// The names must equal the Java method names letter for letter, spelling included. A name that
// differs is not found, and its event is lost without an error.
constexpr WbADMethod WbADMethods[] = {
    {"OnInitSDKSuccess", WbADSDKEventType::InitSuccess},
    {"OnInitSDKFailure", WbADSDKEventType::InitFailure},
    {"OnLoadAdSuccess", WbADSDKEventType::LoadAdSuccess},
    {"OnLoadAdFailure", WbADSDKEventType::LoadAdFailure},
    {"OnCachedAdSuccess", WbADSDKEventType::CachedAdSuccess},
    {"OnVedioAdShow", WbADSDKEventType::VedioAdShow},
    {"OnVedioAdClick", WbADSDKEventType::VedioAdClick},
    {"OnVedioAdClose", WbADSDKEventType::VedioAdClose},
    {"OnVedioAdComplete", WbADSDKEventType::VedioAdComplete},
    {"OnVedioAdError", WbADSDKEventType::VedioAdError},
    {"OnVedioAdSkip", WbADSDKEventType::VedioAdSkip},
    {"OnVedioAdRewardSuccess", WbADSDKEventType::VedioAdRewardSuccess},
    {"OnVedioAdRewardFailure", WbADSDKEventType::VedioAdRewardFailure},
};

} // namespace

WbADSDKJavaCallback::WbADSDKJavaCallback(const std::string& javaPackage, WbADSDKReporter report)
    : Proxy(HostClassName(javaPackage, "WbADSDKCallback")), m_Report(std::move(report))
{
}

void WbADSDKJavaCallback::Invoke(std::string_view method, const ValueList& arguments)
{
    const auto* found = std::ranges::find(WbADMethods, method, &WbADMethod::Name);
    if (found == std::end(WbADMethods))
        return;
    // The argument count decides, not the event type. Without arguments the code stays 0 and the
    // message null; otherwise a code and a message are both expected, in this order.
    if (arguments.empty())
        m_Report({found->EventType});
    else
        m_Report({found->EventType, arguments.at(0).AsInt(), ToNullableString(arguments.at(1))});
}

WbADAndroidSDK::WbADAndroidSDK(const std::string& javaPackage, WbADSDKReporter report)
    : m_JavaCallback(std::make_shared<WbADSDKJavaCallback>(javaPackage, std::move(report)))
{
}

void WbADAndroidSDK::InitSDK(const NullableString& appID, bool isDebug)
{
    // Without an activity the call ends here, and no failure is reported from this method.
    if (m_MainActivity.Refresh())
        m_MainActivity.Call("WbADSDKInit", {appID, isDebug, m_JavaCallback->GetJavaObject()});
}

void WbADAndroidSDK::ShowAd(const NullableString& codeID, const NullableString& extra)
{
    // Does not look for the activity again, but uses what the last InitSDK found.
    m_MainActivity.Call("WbADSDKShowAd", {codeID, extra});
}

} // namespace Trunel
