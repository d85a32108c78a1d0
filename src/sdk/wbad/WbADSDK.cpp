/*
 * Turns the manager's callbacks into script events, and fills in the app id, debug flag and ad
 * code from the configuration when a script does not pass them.
 */
#include "sdk/wbad/WbADSDK.h"

#include "kernel/config/ConfigComponent.h"

namespace Trunel {
namespace {

NullableString LoadAdConfig(std::string_view key)
{
    return GameConfig::GetText("SDKConfig.txt", "WbADSDK", key);
}

} // namespace

WbADSDK::WbADSDK(Engine::SceneObject& parent, const std::string& javaPackage) : m_WbADSDKManager(parent, javaPackage)
{
    m_WbADSDKManager.WbADSDKInitResultCallback = [this](bool isSuccess, const auto&... error) {
        RaiseEvent(WbADSDKInitResult, *this, isSuccess, error...);
    };
    m_WbADSDKManager.WbADSDKLoadAdStateCallback = [this](auto state, const auto&... error) {
        // Scripts receive the enumerator's number, such as 1 for LoadFailure, so reordering the
        // enum changes what they see.
        RaiseEvent(WbADSDKLoadAdState, *this, static_cast<int>(state), error...);
    };
    m_WbADSDKManager.WbADSDKVedioAdStateCallback = [this](auto state, const auto&... error) {
        RaiseEvent(WbADSDKVedioAdState, *this, static_cast<int>(state), error...);
    };
}

void WbADSDK::InitWbADSDK()
{
    // Case is ignored, so "True" turns debugging on; a null value or "1" leaves it off.
    InitWbADSDK(LoadAdConfig("AppID"), Strings::ToLower(LoadAdConfig("Debug").value_or("")) == "true");
}

void WbADSDK::ShowAd(const NullableString& extra)
{
    ShowAd(LoadAdConfig("CodeID"), extra);
}

} // namespace Trunel
