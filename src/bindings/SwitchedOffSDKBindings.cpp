#include "platform/lua/Binder.h"
#include "platform/lua/Delegate.h"
#include "sdk/SwitchedOffSDKs.h"

namespace Trunel::Bindings {
namespace {

using Text = const NullableString&;

template <class Sdk, class... Args>
void Ignore(Sdk&, Args...)
{
}

template <class Sdk, class... Args>
bool Refuse(Sdk&, Args...)
{
    return false;
}

template <class Sdk>
Value Null(Sdk&)
{
    return nullptr;
}

template <class Sdk, class T>
T KeepDefault(Sdk&, Text /*key*/, T defaultValue)
{
    return defaultValue;
}

template <class Sdk>
void BindAdNetwork(Lua::Module& module, const std::string& name)
{
    module.Class<Sdk>(name.c_str())
        .template Constructor<>()
        .Method(("Init" + name).c_str(), &Ignore<Sdk>)
        .Method(("Init" + name).c_str(), &Ignore<Sdk, Text, bool>)
        .Method("ShowAd", &Ignore<Sdk, Text, Text>)
        .Event((name + "InitResult").c_str(), &Sdk::InitResult)
        .Event((name + "LoadAdState").c_str(), &Sdk::LoadAdState)
        .Event((name + "VedioAdState").c_str(), &Sdk::VedioAdState);
}

template <class Sdk>
Lua::ClassBinder<Sdk> BindMiniGame(Lua::Module& module, const std::string& name)
{
    return module.Class<Sdk>(name.c_str())
        .template Constructor<>()
        .Method("GetUserInfo", &Ignore<Sdk>)
        .Method("GetSystemInfo", &Null<Sdk>)
        .Method("ExitMiniProgram", &Ignore<Sdk>)
        .Method("SetPreferredFramesPerSecond", &Ignore<Sdk, int>)
        .Method("GetPreferredFramesPerSecond", [](Sdk&) { return -1; })
        .Method("StorageSetIntSync", &Ignore<Sdk, Text, int>)
        .Method("StorageSetStringSync", &Ignore<Sdk, Text, Text>)
        .Method("StorageSetFloatSync", &Ignore<Sdk, Text, float>)
        .Method("StorageGetIntSync", &KeepDefault<Sdk, int>)
        .Method("StorageGetStringSync", &KeepDefault<Sdk, NullableString>)
        .Method("StorageGetFloatSync", &KeepDefault<Sdk, float>)
        .Method("StorageDeleteAllSync", &Ignore<Sdk>)
        .Method("StorageDeleteKeySync", &Ignore<Sdk, Text>)
        .Method("StorageHasKeySync", &Refuse<Sdk, Text>)
        .Event((name + "OnShow").c_str(), &Sdk::OnShow)
        .Event((name + "OnHide").c_str(), &Sdk::OnHide)
        .Event((name + "QuitGame").c_str(), &Sdk::QuitGame);
}

void BindPelkanSDK(Lua::Module& module)
{
    module.Class<PelkanSDK>("PelkanSDK")
        .Constructor<>()
        .Method("InitPelkanSDK", &Ignore<PelkanSDK>)
        .Method("Login", &Ignore<PelkanSDK>)
        .Method("Logout", &Ignore<PelkanSDK>)
        .Method("Pay", &Ignore<PelkanSDK, ValueMap>)
        .Method("Log", &Ignore<PelkanSDK, ValueMap>)
        .Method("ShowAccountDialog", &Ignore<PelkanSDK>)
        .Method("ShowCustomerDialog", &Ignore<PelkanSDK>)
        .Event("PelkanSDKInitResult", &PelkanSDK::PelkanSDKInitResult)
        .Event("PelkanSDKLoginResult", &PelkanSDK::PelkanSDKLoginResult)
        .Event("PelkanSDKLogoutSuccess", &PelkanSDK::PelkanSDKLogoutSuccess)
        .Event("PelkanSDKDoPayResult", &PelkanSDK::PelkanSDKDoPayResult);
}

void BindDYSDK(Lua::Module& module)
{
    BindMiniGame<DYSDK>(module, "DYSDK")
        .Method("Init", &Ignore<DYSDK>)
        .Method("Login", &Ignore<DYSDK, bool>)
        .Method("CheckSideBarScene", &Ignore<DYSDK>)
        .Method("NavigateToSideBarScene", &Ignore<DYSDK>)
        .Method("GetScene", &Null<DYSDK>)
        .Method("GetLaunchFromStr", &Null<DYSDK>)
        .Method("GetLocation", &Null<DYSDK>)
        .Method("GetLaunchFrom", &Null<DYSDK>)
        .Method("CheckWord", &Ignore<DYSDK, Text>)
        .Method("AddShortcut", &Ignore<DYSDK, bool>)
        .Method("CheckShortcut", &Ignore<DYSDK>)
        .Event("DYSDKInitResult", &DYSDK::DYSDKInitResult)
        .Event("DYSDKLoginResult", &DYSDK::DYSDKLoginResult)
        .Event("DYSDKGetUserInfo", &DYSDK::DYSDKGetUserInfo)
        .Event("DYSDKCheckSideBarScene", &DYSDK::DYSDKCheckSideBarScene)
        .Event("DYSDKNavigateToSideBarScene", &DYSDK::DYSDKNavigateToSideBarScene)
        .Event("DYSDKCheckWordResult", &DYSDK::DYSDKCheckWordResult)
        .Event("DYSDKAddShortcutResult", &DYSDK::DYSDKAddShortcutResult)
        .Event("DYSDKCheckShortcutResult", &DYSDK::DYSDKCheckShortcutResult);
}

void BindWXSDK(Lua::Module& module)
{
    BindMiniGame<WXSDK>(module, "WXSDK")
        .Method("Login", &Ignore<WXSDK, float>)
        .Method("GetAuthSetting", &Ignore<WXSDK>)
        .Method("GetGameClubData", &Ignore<WXSDK, Lua::Table, Lua::Table>)
        .Method("CreateUserInfoButton", &Refuse<WXSDK, double, double, double, double, Text>)
        .Method("DestroyUserInfoButton", &Ignore<WXSDK>)
        .Method("OpenCustomerServiceConversation", &Ignore<WXSDK, Text, Text, Text, Text, bool>)
        .Method("SetUserCloudStorage", &Ignore<WXSDK, Text, Text>)
        .Method("SetCustomRankScore", &Ignore<WXSDK, int, int>)
        .Method("ShowCustomRank", &Ignore<WXSDK, int, Text, bool, int, int, int, int>)
        .Method("HideCustomRank", &Ignore<WXSDK>)
        .Method("DoGC", &Ignore<WXSDK>)
        .Method("CreateGameClubButton", &Refuse<WXSDK, Text, double, double, double, double>)
        .Method("DestroyGameClubButton", &Ignore<WXSDK, Text>)
        .Method("DestoryAllGameClubButton", &Ignore<WXSDK>)
        .Method("Authorize", &Ignore<WXSDK, Text>)
        .Event("WXSDKLoginResult", &WXSDK::WXSDKLoginResult)
        .Event("WXSDKUserInfo", &WXSDK::WXSDKUserInfo)
        .Event("WXSDKClickUserInfoButton", &WXSDK::WXSDKClickUserInfoButton)
        .Event("WXSDKOpenCustomerServiceConversation", &WXSDK::WXSDKOpenCustomerServiceConversation)
        .Event("WXSDKAuthSetting", &WXSDK::WXSDKAuthSetting)
        .Event("WXSDKGameClubData", &WXSDK::WXSDKGameClubData)
        .Event("WXSDKClickGameClubButton", &WXSDK::WXSDKClickGameClubButton)
        .Event("WXSDKAuthorize", &WXSDK::WXSDKAuthorize);
}

} // namespace

void BindSwitchedOffSDK(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindAdNetwork<CSJSDK>(module, "CSJSDK");
    BindAdNetwork<HxADSDK>(module, "HxADSDK");
    BindPelkanSDK(module);
    BindDYSDK(module);
    BindWXSDK(module);
}

} // namespace Trunel::Bindings
