/*
 * Creates the runtime instance and the Android bridge, and routes reports from one to the other's
 * listeners. The bridge reports through the instance's reporter, and OnReport picks the callback
 * that matches the event type. Either init call installs OnReport and then starts the bridge.
 */
#include "sdk/morva/MorvaSDKManager.h"

#include "sdk/morva/MorvaAndroidSDK.h"

namespace Trunel {

MorvaSDKManager::MorvaSDKManager(Engine::SceneObject& parent, const std::string& javaPackage)
    : m_MorvaSDKInstance(std::make_shared<MorvaSDKInstance>()),
      m_MorvaSDKInterface(std::make_unique<MorvaAndroidSDK>(javaPackage, m_MorvaSDKInstance->GetReporter()))
{
    m_MorvaSDKInstance->InitSDKSceneObject<MorvaSDKComponent>(parent, "MorvaSDK");
}

void MorvaSDKManager::InitSDK()
{
    // Installed before the bridge starts, so that a report caused by the init finds its handler.
    InitSDKCallbacks();
    Engine::Console::Info("[MorvaSDK] InitSDK");
    m_MorvaSDKInterface->InitSDK();
}

void MorvaSDKManager::InitSDKByKey()
{
    InitSDKCallbacks();
    Engine::Console::Info("[MorvaSDK] InitSDKByKey");
    m_MorvaSDKInterface->InitSDK();
}

void MorvaSDKManager::InitSDKCallbacks()
{
    // An assignment, so a repeated init replaces the handler and does not deliver a report twice.
    m_MorvaSDKInstance->ResultCallback = m_Lifetime.Bind(this, &MorvaSDKManager::OnReport);
}

void MorvaSDKManager::OnReport(const MorvaSDKReport& report) const
{
    using enum MorvaSDKEventType;
    switch (report.EventType) {
    case None: return;
    case InitSuccess: return Call(MorvaSDKInitResultCallback, true, 0);
    case InitFailure: return Call(MorvaSDKInitResultCallback, false, report.InitResultCode);
    case LoginSuccess: return Call(MorvaSDKLoginResultCallback, true, report.Result);
    // A failed login passes no text on, even if the report has one.
    case LoginFailure: return Call(MorvaSDKLoginResultCallback, false, std::nullopt);
    case Logout: return Call(MorvaSDKLogoutSuccessCallback);
    case PayResult: return Call(MorvaSDKDoPayResultCallback, report.IsSuccess);
    case ShareResult: return Call(MorvaSDKDoShareResultCallback, report.IsSuccess);
    case CheckWordResult: return Call(MorvaSDKDoCheckWordResultCallback, report.Result);
    case ADResult: return Call(MorvaSDKDoADResultCallback, report.IsSuccess);
    case PhoneCodeResult: return Call(MorvaSDKDoPhoneCodeResultCallback, report.Result);
    case BindPhoneResult: return Call(MorvaSDKDoBindPhoneResultCallback, report.Result);
    }
}

} // namespace Trunel
