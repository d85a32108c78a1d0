#include "platform/lua/Binder.h"
#include "platform/lua/Delegate.h"
#include "sdk/BuglySDKComponent.h"
#include "sdk/SDKComponent.h"
#include "sdk/SwitchedOffSDKs.h"
#include "sdk/TrunelSDK.h"
#include "sdk/core/MainActivity.h"
#include "sdk/morva/MorvaSDK.h"
#include "sdk/wbad/WbADSDK.h"

namespace Trunel::Bindings {
namespace {

using Text = const NullableString&;

template <class Args>
void BindAnswer(Lua::Module& module, const char* name)
{
    module.Class<Args>(name).Field("Extra", &Args::Extra);
}

template <class Args>
Lua::ClassBinder<Args> BindAdArgs(Lua::Module& module, const char* name)
{
    return module.Class<Args>(name).Field("ErrorCode", &Args::ErrorCode).Field("ErrorMsg", &Args::ErrorMsg);
}

void BindMorvaResults(Lua::Module& module)
{
    module.Class<MorvaSDKInitResultEventArgs>("MorvaSDKInitResultEventArgs")
        .Field("IsSuccess", &MorvaSDKInitResultEventArgs::IsSuccess)
        .Field("ErrorCode", &MorvaSDKInitResultEventArgs::ErrorCode);
    module.Class<MorvaSDKLoginResultEventArgs>("MorvaSDKLoginResultEventArgs")
        .Field("IsSuccess", &MorvaSDKLoginResultEventArgs::IsSuccess)
        .Field("LoginJsonResult", &MorvaSDKLoginResultEventArgs::LoginJsonResult);
    module.Class<MorvaSDKLogoutSuccessEventArgs>("MorvaSDKLogoutSuccessEventArgs");
    module.Class<MorvaSDKDoPayResultEventArgs>("MorvaSDKDoPayResultEventArgs")
        .Field("IsSuccess", &MorvaSDKDoPayResultEventArgs::IsSuccess);
    module.Class<MorvaSDKADResultEventArgs>("MorvaSDKADResultEventArgs")
        .Field("IsFinish", &MorvaSDKADResultEventArgs::IsFinish);
    BindAnswer<MorvaSDKCheckWorkResultEventArgs>(module, "MorvaSDKCheckWorkResultEventArgs");
    BindAnswer<MorvaSDKPhoneCodeResultEventArgs>(module, "MorvaSDKPhoneCodeResultEventArgs");
    BindAnswer<MorvaSDKBindPhoneResultEventArgs>(module, "MorvaSDKBindPhoneResultEventArgs");

    module.Class<MorvaSDKLoginResultObject>("MorvaSDKLoginResultObject")
        .Constructor<>()
        .WritableField("state", &MorvaSDKLoginResultObject::state)
        .WritableField("errMsg", &MorvaSDKLoginResultObject::errMsg)
        .WritableField("userID", &MorvaSDKLoginResultObject::userID)
        .WritableField("username", &MorvaSDKLoginResultObject::username)
        .WritableField("sdkUserID", &MorvaSDKLoginResultObject::sdkUserID)
        .WritableField("token", &MorvaSDKLoginResultObject::token)
        .WritableField("userChannel", &MorvaSDKLoginResultObject::userChannel)
        .WritableField("launchOptions", &MorvaSDKLoginResultObject::launchOptions);
}

void BindMorva(Lua::Module& module)
{
    module.Class<MorvaSDK>("MorvaSDK")
        .Method("InitMorvaSDK", &MorvaSDK::InitMorvaSDK)
        .Method("InitMorvaSDKByKey", &MorvaSDK::InitMorvaSDKByKey)
        .Method("Login", &MorvaSDK::Login)
        .Method("LoginByGameID", &MorvaSDK::LoginByGameID)
        .Method("Logout", &MorvaSDK::Logout)
        .Method("Pay", &MorvaSDK::Pay)
        .Method("Log", &MorvaSDK::Log)
        .Method("ShowAccountDialog", &MorvaSDK::ShowAccountDialog)
        .Method("ShowCustomerDialog", &MorvaSDK::ShowCustomerDialog)
        .Method("PreloadAD", &MorvaSDK::PreloadAD)
        .Method("ShowAD", &MorvaSDK::ShowAD)
        .Method("CheckWord", &MorvaSDK::CheckWord)
        .Method("Share", &MorvaSDK::Share)
        .Method("Kefu", &MorvaSDK::Kefu)
        .Method("Subscribe", &MorvaSDK::Subscribe)
        .Method("PhoneCode", &MorvaSDK::PhoneCode)
        .Method("BindPhone", &MorvaSDK::BindPhone)
        .Method("PayFinish", &MorvaSDK::PayFinish)
        .Event("MorvaSDKInitResult", &MorvaSDK::MorvaSDKInitResult)
        .Event("MorvaSDKLoginResult", &MorvaSDK::MorvaSDKLoginResult)
        .Event("MorvaSDKLogoutSuccess", &MorvaSDK::MorvaSDKLogoutSuccess)
        .Event("MorvaSDKDoPayResult", &MorvaSDK::MorvaSDKDoPayResult)
        .Event("MorvaSDKADResult", &MorvaSDK::MorvaSDKADResult)
        .Event("MorvaCheckWordResult", &MorvaSDK::MorvaCheckWordResult)
        .Event("MorvaSDKPhoneCodeResult", &MorvaSDK::MorvaSDKPhoneCodeResult)
        .Event("MorvaSDKBindPhoneResult", &MorvaSDK::MorvaSDKBindPhoneResult);
}

void BindWbAD(Lua::Module& module)
{
    using Load = WbADSDKLoadAdState;
    module.Enum<Load>("WbADSDKLoadAdState", {{"LoadSuccess", Load::LoadSuccess},
                                             {"LoadFailure", Load::LoadFailure},
                                             {"CachedSuccess", Load::CachedSuccess}});
    using Video = WbADSDKVedioAdState;
    module.Enum<Video>("WbADSDKVedioAdState", {{"Show", Video::Show},
                                               {"Click", Video::Click},
                                               {"Close", Video::Close},
                                               {"Complete", Video::Complete},
                                               {"Error", Video::Error},
                                               {"Skip", Video::Skip},
                                               {"RewardSuccess", Video::RewardSuccess},
                                               {"RewardFailure", Video::RewardFailure}});

    BindAdArgs<WbADSDKInitResultEventArgs>(module, "WbADSDKInitResultEventArgs")
        .Field("IsSuccess", &WbADSDKInitResultEventArgs::IsSuccess);
    BindAdArgs<WbADSDKLoadAdStateEventArgs>(module, "WbADSDKLoadAdStateEventArgs")
        .Field("State", &WbADSDKLoadAdStateEventArgs::State);
    BindAdArgs<WbADSDKVedioAdStateEventArgs>(module, "WbADSDKVedioAdStateEventArgs")
        .Field("State", &WbADSDKVedioAdStateEventArgs::State);

    module.Class<WbADSDK>("WbADSDK")
        .Method("InitWbADSDK", Lua::Select<>(&WbADSDK::InitWbADSDK))
        .Method("InitWbADSDK", Lua::Select<Text, bool>(&WbADSDK::InitWbADSDK))
        .Method("ShowAd", Lua::Select<Text>(&WbADSDK::ShowAd))
        .Method("ShowAd", Lua::Select<Text, Text>(&WbADSDK::ShowAd))
        .Event("WbADSDKInitResult", &WbADSDK::WbADSDKInitResult)
        .Event("WbADSDKLoadAdState", &WbADSDK::WbADSDKLoadAdState)
        .Event("WbADSDKVedioAdState", &WbADSDK::WbADSDKVedioAdState);
}

} // namespace

void BindSDK(Lua::Api& api)
{
    Lua::Module module(api, "Trunel");
    BindMorvaResults(module);
    BindMorva(module);
    BindWbAD(module);

    module.Class<TrunelSDK>("TrunelSDK")
        .Method("IsH5IOS", &TrunelSDK::IsH5IOS)
        .Method("IsH5Android", &TrunelSDK::IsH5Android)
        .Method("H5OpenVConsole", &TrunelSDK::H5OpenVConsole)
        .Method("H5CloseVConsole", &TrunelSDK::H5CloseVConsole)
        .Method("H5EnableNoSleep", &TrunelSDK::H5EnableNoSleep)
        .Method("H5DisableNoSleep", &TrunelSDK::H5DisableNoSleep)
        .Event("TrunelSDKOnEnterForeground", &TrunelSDK::TrunelSDKOnEnterForeground)
        .Event("TrunelSDKOnEnterBackground", &TrunelSDK::TrunelSDKOnEnterBackground)
        .Event("TrunelSDKOnQuitGame", &TrunelSDK::TrunelSDKOnQuitGame);

    module.Class<SDKComponent, QoComponentBase>("SDKComponent")
        .Method("GetTrunelSDK", &SDKComponent::GetTrunelSDK)
        .Method("GetMorvaSDK", &SDKComponent::GetMorvaSDK)
        .Method("GetWbADSDK", &SDKComponent::GetWbADSDK)
        .Method("GetWXSDK", &SDKComponent::GetWXSDK)
        .Method("GetDYSDK", &SDKComponent::GetDYSDK)
        .Method("GetPelkanSDK", &SDKComponent::GetPelkanSDK)
        .Method("GetHxADSDK", &SDKComponent::GetHxADSDK)
        .Method("GetCSJSDK", &SDKComponent::GetCSJSDK)
        .Method("IsMorvaSDK", &SDKComponent::IsMorvaSDK)
        .Method("IsWbADSDK", &SDKComponent::IsWbADSDK)
        .Method("IsWXSDK", &SDKComponent::IsWXSDK)
        .Method("IsDYSDK", &SDKComponent::IsDYSDK)
        .Method("IsPelkanSDK", &SDKComponent::IsPelkanSDK)
        .Method("IsHxADSDK", &SDKComponent::IsHxADSDK)
        .Method("IsCSJSDK", &SDKComponent::IsCSJSDK)
        .Method("IsH5IOS", &SDKComponent::IsH5IOS)
        .Method("IsH5Android", &SDKComponent::IsH5Android)
        .Method("H5EnableNoSleep", &SDKComponent::H5EnableNoSleep)
        .Method("H5DisableNoSleep", &SDKComponent::H5DisableNoSleep);

    module.Class<BuglySDKComponent, QoComponentBase>("BuglySDKComponent")
        .Method("SetUserId", &BuglySDKComponent::SetUserId)
        .Method("SetUserSceneTag", &BuglySDKComponent::SetUserSceneTag)
        .Method("PutUserData", &BuglySDKComponent::PutUserData)
        .Method("TestJavaCrash", &BuglySDKComponent::TestJavaCrash)
        .Method("TestANRCrash", &BuglySDKComponent::TestANRCrash)
        .Method("TestNativeCrash", &BuglySDKComponent::TestNativeCrash);
}

} // namespace Trunel::Bindings
