/*
 * Connects the manager's callbacks to the events that scripts subscribe to. The constructor does
 * this before InitMorvaSDK can be called, so the handlers are in place when the first report is
 * passed on.
 */
#include "sdk/morva/MorvaSDK.h"

namespace Trunel {

MorvaSDK::MorvaSDK(Engine::SceneObject& parent, const std::string& javaPackage) : m_MorvaSDKManager(parent, javaPackage)
{
    // The parameter pack lets one lambda serve callbacks with no value, one or two. It keeps a
    // reference to the event and the facade's address, so the facade must stay where it was
    // constructed.
    const auto raise = [this](const auto& event) {
        return [this, &event](const auto&... values) { RaiseEvent(event, *this, values...); };
    };
    // A share has no event.
    m_MorvaSDKManager.MorvaSDKInitResultCallback = raise(MorvaSDKInitResult);
    m_MorvaSDKManager.MorvaSDKLoginResultCallback = raise(MorvaSDKLoginResult);
    m_MorvaSDKManager.MorvaSDKLogoutSuccessCallback = raise(MorvaSDKLogoutSuccess);
    m_MorvaSDKManager.MorvaSDKDoPayResultCallback = raise(MorvaSDKDoPayResult);
    m_MorvaSDKManager.MorvaSDKDoADResultCallback = raise(MorvaSDKADResult);
    m_MorvaSDKManager.MorvaSDKDoCheckWordResultCallback = raise(MorvaCheckWordResult);
    m_MorvaSDKManager.MorvaSDKDoPhoneCodeResultCallback = raise(MorvaSDKPhoneCodeResult);
    m_MorvaSDKManager.MorvaSDKDoBindPhoneResultCallback = raise(MorvaSDKBindPhoneResult);
}

} // namespace Trunel
