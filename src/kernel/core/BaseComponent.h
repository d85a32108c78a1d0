#pragma once

#include "kernel/core/IntervalTimer.h"
#include "kernel/core/QoComponentBase.h"
#include "kernel/pool/EventArgs.h"
#include "platform/base/Value.h"

#include <optional>
#include <tuple>

namespace Trunel {

struct BackgroundMoment {
    /// Unix seconds.
    std::int64_t CurTimeStamp = 0;
};
struct BeforeEnterBackgroundEventArgs : EventArgs<BeforeEnterBackgroundEventArgs, BackgroundMoment> {};

struct ForegroundMoment {
    std::int64_t CurTimeStamp = 0;
    /// What a host says about the return. This one says nothing.
    std::optional<ValueMap> ShowInfo;
};
struct AfterEnterForegroundEventArgs : EventArgs<AfterEnterForegroundEventArgs, ForegroundMoment> {};

/// The root component. It starts the log, turns the engine's lifecycle callbacks into events, drops the object pool
/// now and then, and tells scripts about the device.
class BaseComponent : public QoComponentBase {
public:
    EventHandler<BaseComponent, NoParamEventArgs> QuitGame;
    EventHandler<BaseComponent, BeforeEnterBackgroundEventArgs> BeforeEnterBackground;
    EventHandler<BaseComponent, AfterEnterForegroundEventArgs> AfterEnterForeground;
    EventHandler<BaseComponent, NoParamEventArgs> AudioConfigurationChanged;

    BaseComponent() : QoComponentBase(100) {}

    /// Whether the registered BaseComponent selects the editing-mode managers. Never on a device.
    static bool IsEditorResourceModeOn();
    bool IsEditorResourceMode() const { return m_EditorResourceMode; }
    /// For editing tools, between the component's creation and the initialisation of the others.
    void SetEditorResourceMode(bool isOn) { m_EditorResourceMode = isOn; }

    void InitComponent() override;
    void Describe(Engine::Fields& fields) override;
    void OnAppPause(bool isPaused) override;
    void OnAppQuit() override;

    void SetFPS(int fps);
    int GetFPS() const;
    void SetQualityLevel(int qualityLevel);
    int GetQualityLevel() const;
    ValueMap GetDeviceInfo() const;
    /// x, y, width and height, in pixels.
    std::tuple<float, float, float, float> GetScreenSafeArea() const;
    std::tuple<float, float> GetScreenSize() const;
    /// 0 not reachable, 1 through the carrier's network, 2 through a local one.
    int GetNetState() const;

    /// Runs the recycle passes of the UI and resource components at once.
    void DoGC();
    void ExitGame();

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    void OnFrame() override;
    void InitAudio();
    void OnAudioConfigurationChanged(bool deviceWasChanged);

    bool m_EditorResourceMode = false;
    IntervalTimer m_RecycleReferencePoolTimer;
    int m_WebLogCountPerFrame = 1;
    bool m_AddAudioListener = true;
    std::string m_AudioRootName = "AudioRoot";
    bool m_IsInForeground = true;
};

} // namespace Trunel
