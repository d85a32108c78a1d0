#pragma once

#include "platform/engine/canvas/Canvas.h"
#include "platform/engine/canvas/CanvasImage.h"
#include "platform/engine/canvas/CanvasText.h"

namespace Trunel {

/// The screen from the start of the app until the scripts are up. It is made of the engine's own UI, since UI packages
/// cannot be loaded before start-up has ended. Any of the elements that it refers to may be missing.
class FirstLoadingView : public Engine::Behaviour {
public:
    // Where the bar stands at the end of each step.
    static constexpr float InitWebConfigProgressEnd = 0.1F;
    static constexpr float InitResourceCacheProgressEnd = 0.2F;
    static constexpr float InitResourceProgressEnd = 0.3F;
    static constexpr float InitLocalizeProgressEnd = 0.4F;
    static constexpr float InitProtoProgressEnd = 0.5F;
    static constexpr float InitLuaProgressEnd = 0.9F;

    /// Lets the view go as soon as loading is done, and hurries the bar along.
    void TryDestroy();
    /// Counts the bar as arrived if loading is done.
    void CheckLoadDone();

    float GetProgress() const { return m_CurProgressValue; }
    void SetProgress(float value);
    /// Replaces the move that is running.
    void ProgressTo(float value, float duration);

    void SetTips(std::string text);
    void SetVersion(std::string text);
    std::shared_ptr<Engine::Sprite> GetBackgroundSprite() const;
    void SetBackgroundSprite(std::shared_ptr<Engine::Sprite> sprite);

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void FitToScreen();
    /// For a step that reports only its beginning and its end.
    void FollowShortStep(float progress, float end);
    void FollowLongStep(float progress, float begin, float end);
    void OnInitWebConfigProgress(float progress);
    void OnInitLuaProgress(float progress);
    void Arrive();
    void CheckDestroy();

    Engine::Handle<Engine::Canvas> m_RootCanvas;
    Engine::Handle<Engine::CanvasText> m_LoadingText;
    Engine::Handle<Engine::CanvasText> m_VersionText;
    Engine::Handle<Engine::CanvasImage> m_BackgroundImage;
    /// Anchored to both sides of the canvas.
    Engine::Handle<Engine::CanvasImage> m_ProgressImage;
    Engine::Handle<Engine::CanvasImage> m_ProgressImageBg;
    bool m_IsAutoDestroy = false;
    bool m_IsShowLoadingBar = true;
    bool m_IsShowLoadingTips = true;
    std::string m_StartupTips = "启动中...";
    std::string m_InitConfigTips = "初始化配置...";
    std::string m_InitResourceTips = "初始化资源...";

    Vector2 m_ScreenSize{0};
    float m_ProgressWidth = 0;
    float m_ProgressX = 0;

    float m_CurProgressValue = 0;
    float m_ProgressToValue = 0;
    float m_ProgressSpeed = 0;
    bool m_InProgress = false;
    bool m_IsLoadDone = false;
    bool m_CanInnerDestroy = false;
    bool m_CanOuterDestroy = false;
};

} // namespace Trunel
