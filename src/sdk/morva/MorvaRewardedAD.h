#pragma once

#include "sdk/morva/MorvaSDKInstance.h"

namespace Trunel {

enum class MorvaAndroidADState : std::uint8_t { None, Loading, LoadDone };

/// The state of the publisher's one rewarded ad. Scripts ask on the main thread, and the SDK reports on its own.
/// Once an id has loaded, the host keeps an ad of it ready, so the state never goes back.
class MorvaRewardedAD {
public:
    using ActivityCheck = std::function<bool()>;
    using LoadFunction = std::function<void(const NullableString& adID)>;
    using ShowFunction = std::function<void()>;

    /// They are called under no lock, and all but the load on any thread.
    MorvaRewardedAD(ActivityCheck hasActivity, LoadFunction load, ShowFunction show, MorvaSDKReporter report);

    /// Another id replaces the current one, also while that is loading. Without an activity, nothing.
    void PreloadAD(const NullableString& adID);
    /// An ad that is still loading is shown when it has loaded.
    void ShowAD();

    void OnSDKADLoadSuccess();
    void OnSDKADReward();
    void OnSDKADClose();
    void OnSDKADFailed(const NullableString& code, const NullableString& message);

private:
    void DoShowAD();
    bool ExchangeCanADReward(bool canReward);
    void ReportResult(bool isSuccess) const;

    ActivityCheck m_HasActivity;
    LoadFunction m_Load;
    ShowFunction m_Show;
    MorvaSDKReporter m_Report;

    std::mutex m_Lock;
    MorvaAndroidADState m_ADState = MorvaAndroidADState::None;
    NullableString m_ADID;
    bool m_IsShowADAfterLoad = false;
    bool m_CanADReward = false;
};

} // namespace Trunel
