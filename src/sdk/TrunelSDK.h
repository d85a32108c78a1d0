#pragma once

#include "kernel/core/BaseComponent.h"
#include "sdk/core/SDKInstance.h"

namespace Trunel {

enum class TrunelSDKEventType : std::uint8_t {
    None,
    KeyboardTextChange,
    KeyboardConfirm,
    EnterBackground,
    EnterForeground,
    QuitGame,
};

struct TrunelSDKReport {
    TrunelSDKEventType EventType = TrunelSDKEventType::None;
    NullableString KeyboardText;
};

using TrunelSDKEvent = SDKEvent<TrunelSDKReport>;

class TrunelSDKComponent final : public SDKRuntimeComponentBase {};

/// The runtime instance of a web host. On Android it has no scene object, and nothing reports to it.
class TrunelSDKInstance final : public SDKInstance<TrunelSDKReport> {
public:
    bool IsIOS() const { return false; }
    bool IsAndroid() const { return false; }
    void OpenVConsole() {}
    void CloseVConsole() {}
    void EnableNoSleep() {}
    void DisableNoSleep() {}
    void ShowKeyboard(const NullableString& /*text*/, bool /*isMultiple*/, int /*maxLength*/, bool /*isPassword*/) {}
    void HideKeyboard() {}
    NullableString GetKeyboardInputText() const { return std::nullopt; }
};

/// What scripts see of a web host. On Android its events are never raised.
class TrunelSDK {
public:
    EventHandler<TrunelSDK, AfterEnterForegroundEventArgs> TrunelSDKOnEnterForeground;
    EventHandler<TrunelSDK, BeforeEnterBackgroundEventArgs> TrunelSDKOnEnterBackground;
    EventHandler<TrunelSDK, NoParamEventArgs> TrunelSDKOnQuitGame;

    const Lifetime& GetLifetime() const { return m_Lifetime; }

    bool IsH5IOS() const { return m_TrunelSDKInstance.IsIOS(); }
    bool IsH5Android() const { return m_TrunelSDKInstance.IsAndroid(); }
    void H5OpenVConsole() { m_TrunelSDKInstance.OpenVConsole(); }
    void H5CloseVConsole() { m_TrunelSDKInstance.CloseVConsole(); }
    void H5EnableNoSleep() { m_TrunelSDKInstance.EnableNoSleep(); }
    void H5DisableNoSleep() { m_TrunelSDKInstance.DisableNoSleep(); }

private:
    TrunelSDKInstance m_TrunelSDKInstance;
    Lifetime m_Lifetime;
};

} // namespace Trunel
