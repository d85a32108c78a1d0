#include "sdk/morva/MorvaAndroidSDK.h"

namespace Trunel {

MorvaSDKJavaCallback::MorvaSDKJavaCallback(const std::string& javaPackage, MorvaSDKReporter report,
                                           std::shared_ptr<MorvaRewardedAD> ad)
    : Proxy(HostClassName(javaPackage, "MorvaSDKCallback")), m_Report(std::move(report)), m_AD(std::move(ad))
{
}

void MorvaSDKJavaCallback::Invoke(std::string_view method, const ValueList& arguments)
{
    using enum MorvaSDKEventType;
    if (method == "OnInitSDKSuccess")
        m_Report({.EventType = InitSuccess});
    else if (method == "OnInitSDKFailure")
        m_Report({.EventType = InitFailure, .InitResultCode = arguments.at(0).AsInt()});
    else if (method == "OnSDKLoginSuccess")
        m_Report({.EventType = LoginSuccess, .Result = ToNullableString(arguments.at(0))});
    else if (method == "OnSDKLoginFailure")
        m_Report({.EventType = LoginFailure});
    else if (method == "OnSDKLogout")
        m_Report({.EventType = Logout});
    else if (method == "OnSDKPayResult")
        m_Report({.EventType = PayResult, .IsSuccess = arguments.at(0).AsBool()});
    else if (method == "OnSDKADLoadSuccess")
        m_AD->OnSDKADLoadSuccess();
    else if (method == "OnSDKADReward")
        m_AD->OnSDKADReward();
    else if (method == "OnSDKADClose")
        m_AD->OnSDKADClose();
    else if (method == "OnSDKADFailed")
        m_AD->OnSDKADFailed(ToNullableString(arguments.at(0)), ToNullableString(arguments.at(1)));
}

MorvaAndroidSDK::MorvaAndroidSDK(std::string javaPackage, const MorvaSDKReporter& report)
    : m_JavaPackage(std::move(javaPackage))
{
    m_AD = std::make_shared<MorvaRewardedAD>(
        [activity = m_MainActivity] { return activity->IsSet(); },
        [activity = m_MainActivity](const NullableString& adID) { activity->Call("morvaSDKLoadAd", {adID}); },
        [activity = m_MainActivity] { activity->Call("morvaSDKShowAd"); }, report);
    m_JavaCallback = std::make_shared<MorvaSDKJavaCallback>(m_JavaPackage, report, m_AD);
}

void MorvaAndroidSDK::InitSDK()
{
    if (m_MainActivity->Refresh())
        m_MainActivity->Call("morvaSDKInit", {m_JavaCallback->GetJavaObject()});
}

void MorvaAndroidSDK::Pay(const ValueMap& payParams)
{
    if (m_MainActivity->IsSet())
        Send("morvaSDKPay", "MorvaSDKPayParam", ReadMorvaPayParams(payParams));
}

void MorvaAndroidSDK::Log(const ValueMap& userExtraData)
{
    if (m_MainActivity->IsSet())
        Send("morvaSDKLog", "MorvaSDKLogParam", ReadMorvaLogParams(userExtraData));
}

void MorvaAndroidSDK::Send(const char* method, const char* paramClass, const std::vector<MorvaSetter>& setters) const
{
    const Java::Object param = Java::Object::New(HostClassName(m_JavaPackage, paramClass));
    for (const MorvaSetter& setter : setters)
        param.Call(setter.Name, {setter.Argument});
    m_MainActivity->Call(method, {param});
}

} // namespace Trunel
