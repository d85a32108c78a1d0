#pragma once

#include "sdk/core/SDKInstance.h"

namespace Trunel {

enum class WbADSDKEventType : std::uint8_t {
    None,
    InitSuccess,
    InitFailure,
    LoadAdSuccess,
    LoadAdFailure,
    CachedAdSuccess,
    VedioAdShow,
    VedioAdClick,
    VedioAdClose,
    VedioAdComplete,
    VedioAdError,
    VedioAdSkip,
    VedioAdRewardSuccess,
    VedioAdRewardFailure,
};

/// Only the three kinds of failure have a code and a message.
struct WbADSDKReport {
    WbADSDKEventType EventType = WbADSDKEventType::None;
    int ErrorCode = 0;
    NullableString ErrorMsg;
};

using WbADSDKEvent = SDKEvent<WbADSDKReport>;
using WbADSDKReporter = SDKReporter<WbADSDKReport>;
using WbADSDKInstance = SDKInstance<WbADSDKReport>;

class WbADSDKComponent final : public SDKRuntimeComponentBase {};

/// What a platform's bridge does for the ad network's SDK. Outcomes come back as reports.
class WbADSDKInterface {
public:
    virtual ~WbADSDKInterface() = default;

    virtual void InitSDK(const NullableString& appID, bool isDebug) = 0;
    virtual void ShowAd(const NullableString& codeID, const NullableString& extra) = 0;
};

} // namespace Trunel
