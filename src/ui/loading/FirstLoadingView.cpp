/*
 * Shows start-up progress as a bar, with tips and a version line, and destroys its own scene
 * object at the end. Events of the start-up procedure are turned into target values for the bar,
 * and OnFrame moves the bar there at a steady speed. Arriving at a target leads to the check for
 * the end of loading. The view goes once the bar has arrived after loading was done, and either
 * automatic destruction is on or TryDestroy has been called.
 */
#include "ui/loading/FirstLoadingView.h"

#include "kernel/config/ConfigComponent.h"
#include "kernel/core/GameEntry.h"
#include "kernel/util/TextUtil.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/scene/Fields.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/SceneObject.h"
#include "presentation/objects/EngineUtil.h"
#include "startup/ProcedureComponent.h"

namespace Trunel {
namespace {

constexpr float StepMoveSeconds = 0.5F;
constexpr float FinalMoveSeconds = 5;
constexpr float HurriedMoveSeconds = 0.1F;
/// How far towards its end the bar goes when a short step begins.
constexpr float StepBegunShare = 0.8F;

void HideElement(Engine::Handle<Engine::CanvasElement> element)
{
    if (element)
        element->GetSceneObject().SetActive(false);
}

} // namespace

void FirstLoadingView::TryDestroy()
{
    m_CanOuterDestroy = true;
    // A bar at rest is left alone. A moving one is sent to the end in a tenth of a second, and its
    // arrival repeats the check below, which has no effect until loading is done and the bar has
    // arrived.
    if (m_InProgress)
        ProgressTo(1, HurriedMoveSeconds);
    CheckDestroy();
}

void FirstLoadingView::CheckLoadDone()
{
    if (!m_IsLoadDone)
        return;
    m_CanInnerDestroy = true;
    CheckDestroy();
}

void FirstLoadingView::SetProgress(float value)
{
    m_CurProgressValue = value;
    if (!m_RootCanvas || !m_ProgressImage)
        return;
    Engine::RectTransform& bar = m_ProgressImage->GetRectTransform();
    // The right edge is an offset from the right side of the canvas, hence the subtraction of its
    // width. On a canvas 1280 wide, with the bar starting at 63 and 1154 wide, 0.5 gives 63 + 577
    // - 1280 = -640, and 1 gives -63, the offset from the layout.
    bar.SetOffsetMax({m_ProgressX + m_ProgressWidth * value - m_ScreenSize.x, bar.GetOffsetMax().y});
}

void FirstLoadingView::ProgressTo(float value, float duration)
{
    // Without a distance or a duration there is no speed to work out, so the bar jumps and arrives
    // within this call. That arrival may already destroy the view.
    if (m_CurProgressValue == value || duration <= 0) {
        SetProgress(value);
        Arrive();
        return;
    }
    m_InProgress = true;
    m_ProgressToValue = value;
    // The speed is signed and in shares of the bar per second: from 0.1 to 0.16 in 0.5 seconds is
    // 0.12. A target below the current value gives a negative speed, which OnFrame allows for.
    m_ProgressSpeed = (value - m_CurProgressValue) / duration;
}

void FirstLoadingView::SetTips(std::string text)
{
    if (m_LoadingText)
        m_LoadingText->SetText(std::move(text));
}

void FirstLoadingView::SetVersion(std::string text)
{
    if (m_VersionText)
        m_VersionText->SetText(std::move(text));
}

std::shared_ptr<Engine::Sprite> FirstLoadingView::GetBackgroundSprite() const
{
    return m_BackgroundImage ? m_BackgroundImage->GetSprite() : nullptr;
}

void FirstLoadingView::SetBackgroundSprite(std::shared_ptr<Engine::Sprite> sprite)
{
    if (m_BackgroundImage)
        m_BackgroundImage->SetSprite(std::move(sprite));
}

void FirstLoadingView::Describe(Engine::Fields& fields)
{
    Behaviour::Describe(fields);
    fields("RootCanvas", m_RootCanvas);
    fields("LoadingText", m_LoadingText);
    fields("VersionText", m_VersionText);
    fields("BackgroundImage", m_BackgroundImage);
    fields("ProgressImage", m_ProgressImage);
    fields("ProgressImageBg", m_ProgressImageBg);
    fields("IsAutoDestroy", m_IsAutoDestroy);
    fields("IsShowLoadingBar", m_IsShowLoadingBar);
    fields("IsShowLoadingTips", m_IsShowLoadingTips);
    fields("StartupTips", m_StartupTips);
    fields("InitConfigTips", m_InitConfigTips);
    fields("InitResourceTips", m_InitResourceTips);
}

void FirstLoadingView::OnCreate()
{
    // The bar has to be measured before SetProgress(0) below pulls its right edge back to its left
    // one, or the measured width would be zero.
    FitToScreen();
    if (!m_IsShowLoadingTips)
        HideElement(m_LoadingText);
    if (!m_IsShowLoadingBar) {
        HideElement(m_ProgressImage);
        HideElement(m_ProgressImageBg);
    }
    SetProgress(0);
    SetTips(m_StartupTips);
    SetVersion("");
}

void FirstLoadingView::OnStart()
{
    // Only the view itself ends its life, whichever scene the scripts load first.
    if (!GetTransform().GetParent())
        Engine::Scenes::KeepAcrossLoads(GetSceneObject());

    auto& procedures = GameEntry::RequireComponent<ProcedureComponent>();
    // Each subscription is given the view's lifetime, because the handlers capture this.
    const auto follow = [this](ProcedureComponent::ProgressEvent& event, auto handler) {
        event.Add(GetLifetime(), [handler](auto&, const ProcedureProgressEventArgs& e) { handler(e.Progress); });
    };
    follow(procedures.InitWebConfigProgress, [this](float p) { OnInitWebConfigProgress(p); });
    follow(procedures.InitResourceCacheProgress, [this](float p) { FollowShortStep(p, InitResourceCacheProgressEnd); });
    follow(procedures.InitResourceProgress, [this](float p) { FollowShortStep(p, InitResourceProgressEnd); });
    follow(procedures.InitLocalizeProgress, [this](float p) { FollowShortStep(p, InitLocalizeProgressEnd); });
    follow(procedures.InitProtoProgress,
           [this](float p) { FollowLongStep(p, InitLocalizeProgressEnd, InitProtoProgressEnd); });
    follow(procedures.InitLuaProgress, [this](float p) { OnInitLuaProgress(p); });
}

void FirstLoadingView::OnFrame()
{
    if (!m_InProgress)
        return;
    const float next = m_CurProgressValue + Engine::Time::GetDeltaTime() * m_ProgressSpeed;
    // The sign of the speed decides which side of the target counts as past it. An overshoot is
    // cut back to the target, so the bar ends exactly there.
    const bool hasArrived = m_ProgressSpeed > 0 ? next >= m_ProgressToValue : next <= m_ProgressToValue;
    SetProgress(hasArrived ? m_ProgressToValue : next);
    if (hasArrived)
        Arrive();
}

void FirstLoadingView::FitToScreen()
{
    if (!m_RootCanvas)
        return;
    // Whichever way the picture covers the screen. That changes the size of the canvas, so it is measured after.
    const Vector2 size = m_RootCanvas->GetSize();
    const Vector2 reference = m_RootCanvas->GetReferenceResolution();
    // A canvas narrower in proportion than its reference gets 1, any other 0. Against 1280 by 720,
    // or 1.78, a 4:3 canvas at 1.33 gets 1 and a 2:1 canvas gets 0.
    m_RootCanvas->SetMatchWidthOrHeight(size.x / size.y < reference.x / reference.y ? 1 : 0);
    m_ScreenSize = m_RootCanvas->GetSize();

    if (m_ProgressImage) {
        const Engine::RectTransform& bar = m_ProgressImage->GetRectTransform();
        m_ProgressWidth = bar.GetRect().width;
        m_ProgressX = bar.GetOffsetMin().x;
    }
}

void FirstLoadingView::FollowShortStep(float progress, float end)
{
    // Reports between 0 and 1 are ignored. For an end of 0.2 the bar heads for 0.16 at the start
    // of the step and for 0.2 at its end, so it moves even though the step tells nothing in
    // between.
    if (progress == 0) {
        SetTips(m_InitConfigTips);
        ProgressTo(StepBegunShare * end, StepMoveSeconds);
    } else if (progress >= 1) {
        ProgressTo(end, StepMoveSeconds);
    }
}

void FirstLoadingView::FollowLongStep(float progress, float begin, float end)
{
    if (progress == 0)
        SetTips(m_InitResourceTips);
    // The step's own progress is mapped onto its stretch of the bar: halfway through a step from
    // 0.4 to 0.5 the target is 0.45.
    ProgressTo(begin + (end - begin) * progress, StepMoveSeconds);
}

void FirstLoadingView::OnInitWebConfigProgress(float progress)
{
    FollowShortStep(progress, InitWebConfigProgressEnd);
    if (progress >= 1) {
        auto& config = GameEntry::RequireComponent<ConfigComponent>();
        SetVersion(TextUtil::Format("{0}.{1}.{2}", config.GetProgramVersion(), EngineUtil::GetHeadVersion(),
                                    config.GetWebPatchVersion()));
    }
}

void FirstLoadingView::OnInitLuaProgress(float progress)
{
    FollowLongStep(progress, InitProtoProgressEnd, InitLuaProgressEnd);
    if (progress == 1) {
        // Set only after the step above, whose move may arrive at once and must not count as the
        // end of loading. The last move replaces that one and starts from wherever the bar stands:
        // from 0.85 it covers 0.15 in five seconds.
        m_IsLoadDone = true;
        ProgressTo(1, FinalMoveSeconds);
    }
}

void FirstLoadingView::Arrive()
{
    // Cleared before the check, so a TryDestroy that comes later finds the bar at rest and does
    // not start another move.
    m_InProgress = false;
    CheckLoadDone();
}

void FirstLoadingView::CheckDestroy()
{
    // The first flag says that the bar has arrived after loading, the others that nobody outside
    // still needs the view. Both conditions can be met in either order, so each path that sets a
    // flag ends here.
    if (m_CanInnerDestroy && (m_IsAutoDestroy || m_CanOuterDestroy))
        Engine::Destroy(&GetSceneObject());
}

} // namespace Trunel
