#pragma once

#include "sdk/core/SDKInstance.h"

namespace Trunel {

enum class MorvaSDKEventType : std::uint8_t {
    None,
    InitSuccess,
    InitFailure,
    LoginSuccess,
    LoginFailure,
    Logout,
    PayResult,
    ShareResult,
    CheckWordResult,
    ADResult,
    PhoneCodeResult,
    BindPhoneResult,
};

struct MorvaSDKReport {
    MorvaSDKEventType EventType = MorvaSDKEventType::None;
    int InitResultCode = 0;
    /// Of a payment, a share or an ad.
    bool IsSuccess = false;
    /// Of a login, a word check, a phone code or a phone binding. That of a login holds the token: never log it.
    NullableString Result;
};

using MorvaSDKEvent = SDKEvent<MorvaSDKReport>;
using MorvaSDKReporter = SDKReporter<MorvaSDKReport>;
using MorvaSDKInstance = SDKInstance<MorvaSDKReport>;

class MorvaSDKComponent final : public SDKRuntimeComponentBase {};

/// What a platform's bridge does for the publisher's SDK. Outcomes come back as reports.
class MorvaSDKInterface {
public:
    virtual ~MorvaSDKInterface() = default;

    virtual void InitSDK() = 0;
    virtual void Login() = 0;
    virtual void Logout() = 0;
    virtual void Pay(const ValueMap& payParams) = 0;
    virtual void Log(const ValueMap& userExtraData) = 0;
    virtual void ShowAccountDialog() = 0;
    virtual void ShowCustomerDialog() = 0;
    virtual void PreloadAD(const NullableString& adID) = 0;
    virtual void ShowAD() = 0;
};

} // namespace Trunel
